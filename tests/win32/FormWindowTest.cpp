/*
 * Builds a form from its description and checks the real Windows objects behind it. It covers the
 * form window's visibility, client size and title, and the label as a child window of class Static
 * whose Caption property reads and writes the window text. It also checks that the charset set on
 * the label's Font sub-object reaches the font the window draws with, and that the window is
 * destroyed along with the form.
 */
#include "framework/portable/AnsiText.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Forms.h"
#include "framework/win32/StdCtrls.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

// A form class with no members of its own; the class information below registers it under its own
// name, with TForm's as the base.
class TLabelForm : public TForm {
    VX_CLASS(TLabelForm, TForm)
    using TForm::TForm;
};

const TClassInfo& TLabelForm::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TLabelForm>("TLabelForm", TForm::StaticClassInfo()).Build();
    return info;
}

std::wstring WindowText(HWND hwnd) {
    // Zero-filled so that a failed call leaves an empty string; a longer title is cut to 255
    // characters.
    wchar_t buffer[256] = {};
    GetWindowTextW(hwnd, buffer, 256);
    return buffer;
}

TEST(FormWindow, DescriptionMakesARealWindowWithALabel) {
    Application->Initialize();
    TLabelForm* form = CreateForm<TLabelForm>(Application);
    auto* label = dynamic_cast<TLabel*>(form->FindComponent("Label1"));
    ASSERT_NE(label, nullptr);

    // Visible by definition: shown the moment it was created, at its client size.
    ASSERT_TRUE(form->HandleAllocated());
    EXPECT_TRUE(IsWindowVisible(form->Handle()));
    RECT client;
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, 233);
    EXPECT_EQ(client.bottom, 93);
    EXPECT_EQ(WindowText(form->Handle()), L"Form read from its description");

    // The label is a real child window whose text reflection reads and writes.
    ASSERT_TRUE(label->HandleAllocated());
    EXPECT_EQ(GetParent(label->Handle()), form->Handle());
    wchar_t cls[32];
    GetClassNameW(label->Handle(), cls, 32);
    EXPECT_EQ(_wcsicmp(cls, L"Static"), 0);
    const TPropInfo* caption = GetPropInfo(label, "Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(GetStrProp(label, caption), "Skriv password:");
    // The narrow caption holds the single byte 0xE6, which the window text must show as U+00E6.
    SetStrProp(label, caption, "Skriv nuv\xE6rende password:");
    EXPECT_EQ(WindowText(label->Handle()), L"Skriv nuv\u00E6rende password:");

    // A sub-object property set by the description reached the font the window uses.
    auto* font = dynamic_cast<TFont*>(GetObjectProp(label, GetPropInfo(label, "Font")));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Charset(), ANSI_CHARSET);
    LOGFONTW lf{};
    // WM_GETFONT answers the font the label window is drawing with, and GetObjectW fills its
    // LOGFONTW.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(label->Handle(), WM_GETFONT, 0, 0)), sizeof lf, &lf);
    EXPECT_EQ(lf.lfCharSet, ANSI_CHARSET);

    HWND formHandle = form->Handle();
    delete form;
    EXPECT_FALSE(IsWindow(formHandle));
}

}  // namespace
}  // namespace vx
