/*
 * Builds a TControlsForm through CreateForm and checks that it yields real Windows controls,
 * menus, tooltips and timers, driven by genuine window messages. TControlsForm's handlers only
 * record what reaches them, in flags, counters and the clicked list, and the tests read those
 * records afterwards. Each handler is registered by name in StaticClassInfo, next to TForm's class
 * info. Every test gets a fresh form in SetUp and deletes it in TearDown, so the counters always
 * start at zero.
 */
#include "framework/portable/AnsiText.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Buttons.h"
#include "framework/win32/ComCtrls.h"
#include "framework/win32/ExtCtrls.h"
#include "framework/win32/Forms.h"
#include "framework/win32/Hints.h"
#include "framework/win32/Menus.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace vx {
namespace {

// The public fields are the form's record of its events; tests compare them after sending
// messages.
class TControlsForm : public TForm {
    VX_CLASS(TControlsForm, TForm)
    using TForm::TForm;

    void FormCreate(TObject*) { created = true; }
    void Edit1Change(TObject*) { ++changes; }
    void SpeedClick(TObject* sender) { clicked.push_back(sender); }
    void ToolClick(TObject* sender) { clicked.push_back(sender); }
    void MenuClick(TObject* sender) { clicked.push_back(sender); }
    void OKClick(TObject*) {
        // With failOnOk set, the OK button's click throws, so the default handler test can read
        // this text in the message box.
        if (failOnOk) throw Exception("The table PinCode.DB is in use");
    }
    void TimerTick(TObject*) { ++ticks; }

    template <class T>
    T* Find(const char* name) {
        // The dynamic_cast yields null when the named component is of another type, so a wrong
        // type argument fails the ASSERT_TRUE checks rather than crashing later.
        return dynamic_cast<T*>(FindComponent(name));
    }

    bool created = false;
    bool failOnOk = false;
    int changes = 0;
    int ticks = 0;
    std::vector<TObject*> clicked;
};

const TClassInfo& TControlsForm::StaticClassInfo() {
    // Each handler is registered under the name a component's event refers to, with TForm's class
    // info as the parent.
    static const TClassInfo info = TClassBuilder<TControlsForm>("TControlsForm", TForm::StaticClassInfo())
                                       .Method("FormCreate", &TControlsForm::FormCreate)
                                       .Method("Edit1Change", &TControlsForm::Edit1Change)
                                       .Method("SpeedClick", &TControlsForm::SpeedClick)
                                       .Method("ToolClick", &TControlsForm::ToolClick)
                                       .Method("MenuClick", &TControlsForm::MenuClick)
                                       .Method("OKClick", &TControlsForm::OKClick)
                                       .Method("TimerTick", &TControlsForm::TimerTick)
                                       .Build();
    return info;
}

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Initialize runs before CreateForm, so the form is made under an initialized Application.
        Application->Initialize();
        form = CreateForm<TControlsForm>(Application);
    }
    void TearDown() override { delete form; }
    // Handles what is waiting, as the message loop would.
    static void Pump() { Application->ProcessMessages(); }
    TControlsForm* form = nullptr;
};

TEST_F(ControlsTest, DescriptionLaysOutRealControls) {
    EXPECT_TRUE(form->created);
    auto* bar = form->Find<TToolBar>("ToolBar1");
    auto* panel = form->Find<TPanel>("Panel1");
    ASSERT_TRUE(bar && panel);
    // Aligned to the top one below the other, over the whole width.
    EXPECT_EQ(bar->Top(), 0);
    EXPECT_EQ(bar->Width(), 400);
    // Both bars align to the top, so the panel starts exactly where the toolbar ends.
    EXPECT_EQ(panel->Top(), bar->Height());
    EXPECT_EQ(panel->Width(), 400);

    auto* edit = form->Find<TEdit>("Edit1");
    EXPECT_EQ(SendMessageW(edit->Handle(), EM_GETPASSWORDCHAR, 0, 0), L'*');
    EXPECT_EQ(SendMessageW(edit->Handle(), EM_GETLIMITTEXT, 0, 0), 10);
    EXPECT_EQ(GetParent(edit->Handle()), panel->Handle());
    auto* memo = form->Find<TMemo>("Memo1");
    // The memo's two lines come back joined by CRLF.
    EXPECT_EQ(memo->Text(), "first line\r\nsecond line");
    EXPECT_TRUE(GetWindowLongPtrW(memo->Handle(), GWL_STYLE) & WS_VSCROLL);
    memo->Lines()->Add("third");
    EXPECT_EQ(memo->Lines()->Count(), 3);
    EXPECT_EQ(memo->Lines()->Get(2), "third");

    // The menu bar is a real menu with the captions, shortcut text and check marks.
    HMENU bar0 = GetMenu(form->Handle());
    ASSERT_NE(bar0, nullptr);
    wchar_t text[64];
    GetMenuStringW(bar0, 0, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"Funktioner");
    HMENU sub = GetSubMenu(bar0, 0);
    GetMenuStringW(sub, 0, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"Luk\tCtrl+L");
    // The submenu holds Luk1 at position 0, a separator at 1 and the checked Dansk item at 2.
    EXPECT_EQ(GetMenuState(sub, 2, MF_BYPOSITION) & MF_CHECKED, UINT(MF_CHECKED));
    EXPECT_EQ(GetMenuState(sub, 1, MF_BYPOSITION) & MF_SEPARATOR, UINT(MF_SEPARATOR));
    // A change of a property reaches the menu.
    form->Find<TMenuItem>("Dansk")->SetChecked(false);
    EXPECT_EQ(GetMenuState(sub, 2, MF_BYPOSITION) & MF_CHECKED, 0u);
    form->Find<TMenuItem>("Luk1")->SetCaption("&Close");
    GetMenuStringW(sub, 0, text, 64, MF_BYPOSITION);
    // Only the caption changes; the shortcut text after the tab is kept.
    EXPECT_STREQ(text, L"&Close\tCtrl+L");

    // The hinted speed button has a tip on its parent.
    EXPECT_GE(SendMessageW(HWND(Hints().Handle()), TTM_GETTOOLCOUNT, 0, 0), 1);
}

TEST_F(ControlsTest, EventsArriveFromRealMessages) {
    auto* edit = form->Find<TEdit>("Edit1");
    SetWindowTextW(edit->Handle(), L"kiwi");
    EXPECT_EQ(form->changes, 1);
    EXPECT_EQ(edit->Text(), "kiwi");

    // A click on the speed button, which has no window: the panel routes it.
    auto* speed = form->Find<TSpeedButton>("SpeedButton1");
    auto* panel = form->Find<TPanel>("Panel1");
    // The point is in the panel's client coordinates, because the speed button lies on the panel
    // and has no window of its own; the offset of 5 falls inside the button.
    LPARAM at = MAKELPARAM(speed->Left() + 5, speed->Top() + 5);
    SendMessageW(panel->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(panel->Handle(), WM_LBUTTONUP, 0, at);

    // The tool button and the menu item through their commands.
    auto* bar = form->Find<TToolBar>("ToolBar1");
    auto* tool = form->Find<TToolButton>("Button1Tool");
    // A tool button's command arrives with the toolbar's handle as lParam, a menu command with 0.
    SendMessageW(form->Handle(), WM_COMMAND, WPARAM(tool->Command()), reinterpret_cast<LPARAM>(bar->Handle()));
    auto* luk = form->Find<TMenuItem>("Luk1");
    SendMessageW(form->Handle(), WM_COMMAND, WPARAM(luk->Command()), 0);
    // IsShortCut with Ctrl+L fires Luk1 a second time, which is why four clicks are expected:
    // speed, tool, Luk1 by command, Luk1 by shortcut.
    EXPECT_TRUE(form->Menu()->IsShortCut('L', ssCtrl));
    ASSERT_EQ(form->clicked.size(), 4u);
    EXPECT_EQ(form->clicked[0], speed);
    EXPECT_EQ(form->clicked[1], tool);
    EXPECT_EQ(form->clicked[2], luk);
    EXPECT_EQ(form->clicked[3], luk);

    auto* timer = form->Find<TTimer>("Timer1");
    timer->SetEnabled(true);
    // The loop waits at most 100 rounds of 10 ms and stops at the first tick.
    for (int i = 0; i < 100 && form->ticks == 0; ++i) {
        Sleep(10);
        Pump();
    }
    timer->SetEnabled(false);
    EXPECT_GT(form->ticks, 0);
}

TEST_F(ControlsTest, ModalFormEndsWithTheButtonsResult) {
    // Each message is posted before ShowModal, so the modal loop finds it waiting and ends at once
    // with the matching result.
    form->Hide();
    struct Case {
        UINT Msg;
        WPARAM Command;
        TModalResult Expected;
    } cases[] = {{WM_COMMAND, IDOK, mrOk}, {WM_COMMAND, IDCANCEL, mrCancel}, {WM_CLOSE, 0, mrCancel}};
    for (const Case& c : cases) {
        // Enter and Esc reach the form as IDOK and IDCANCEL; the close box as WM_CLOSE.
        PostMessageW(form->Handle(), c.Msg, c.Command, 0);
        EXPECT_EQ(form->ShowModal(), c.Expected);
        EXPECT_FALSE(IsWindowVisible(form->Handle()));
    }
}

// While the message box of the default handler runs its own loop, this
// timer reads the box and presses its button, as a person would.
std::wstring boxText;
void CALLBACK CloseMessageBox(HWND, UINT, UINT_PTR id, DWORD) {
    // The thread timer polls every 50 ms until a dialog-class window exists, then kills itself so
    // the text is read only once.
    HWND box = FindWindowW(L"#32770", nullptr);
    if (!box) return;
    KillTimer(nullptr, id);
    wchar_t text[256] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 256);
    boxText = text;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST_F(ControlsTest, DefaultHandlerShowsTheMessageAndTheProgramGoesOn) {
    Application->SetTitle("Vaultrix");
    form->failOnOk = true;
    boxText.clear();
    // BM_CLICK is sent synchronously, so the message box opens inside that call, and this timer
    // fires from the box's own loop.
    UINT_PTR timer = SetTimer(nullptr, 0, 50, CloseMessageBox);
    SendMessageW(form->Find<TButton>("OKBtn")->Handle(), BM_CLICK, 0, 0);
    KillTimer(nullptr, timer);
    EXPECT_EQ(boxText, L"The table PinCode.DB is in use");
    // The form still works afterwards.
    SetWindowTextW(form->Find<TEdit>("Edit1")->Handle(), L"x");
    // One change proves the form still handles messages after the exception; the count started at
    // zero with this form.
    EXPECT_EQ(form->changes, 1);
}

}  // namespace
}  // namespace vx
