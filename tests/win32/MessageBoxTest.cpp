// The framework's message boxes carry the framework's button captions, set
// as each box opens, whatever the system's language; the box still answers
// with the button's own result.
#include "framework/portable/AnsiText.h"
#include "framework/portable/FrameworkTexts.h"
#include "framework/win32/Dialogs.h"
#include "framework/win32/Forms.h"
#include "tests/win32/ModalWatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vx {
namespace {

using namespace literals;
using T = TFrameworkText;

// One button found on a box: its left screen edge for ordering, its control id to post back as the
// command, and its caption in ANSI so that it compares with the framework texts.
struct ButtonSeen {
    int left;
    int id;
    String text;
};

// EnumChildWindows callback; data is the vector passed by ButtonsOf. Hidden controls and other
// classes are skipped, and returning TRUE keeps the enumeration going over every child.
BOOL CALLBACK NoteButton(HWND window, LPARAM data) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (IsWindowVisible(window) && _wcsicmp(className, L"Button") == 0) {
        RECT r;
        GetWindowRect(window, &r);
        wchar_t text[64] = {};
        GetWindowTextW(window, text, 64);
        reinterpret_cast<std::vector<ButtonSeen>*>(data)->push_back({r.left, GetDlgCtrlID(window), WideToAnsi(text)});
    }
    return TRUE;
}

// The box's visible buttons from left to right.
std::vector<ButtonSeen> ButtonsOf(HWND box) {
    std::vector<ButtonSeen> buttons;
    EnumChildWindows(box, NoteButton, reinterpret_cast<LPARAM>(&buttons));
    // Enumeration order says nothing about position, so sorting by left edge gives the captions as
    // the user reads them.
    std::sort(buttons.begin(), buttons.end(), [](const ButtonSeen& a, const ButtonSeen& b) { return a.left < b.left; });
    return buttons;
}

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        const std::pair<T, const char*> danish[] = {
            {T::ButtonOK, "Godkend"},        {T::ButtonCancel, "Fortryd"}, {T::ButtonAbort, "&Afbryd"},
            {T::ButtonRetry, "&Prøv igen"},  {T::ButtonIgnore, "&Ignorer"}, {T::ButtonYes, "&Ja"},
            {T::ButtonNo, "&Nej"},           {T::ButtonHelp, "Hjælp"},     {T::ButtonTryAgain, "Prøv &igen"},
            {T::ButtonContinue, "&Fortsæt"}};
        // The literals are UTF-8, so each is converted before the framework stores it; TearDown
        // puts the framework texts back.
        for (const auto& [id, text] : danish) SetFrameworkText(id, Utf8ToAnsi(text));
    }
    void TearDown() override { ResetFrameworkTexts(); }
};

TEST_F(MessageBoxTest, TheButtonsCarryTheFrameworkCaptions) {
    const struct {
        UINT flags;
        std::vector<const char*> captions;  // left to right
        const char* answer;                 // the button to press
        int result;
    } cases[] = {
        {MB_OK, {"Godkend"}, "Godkend", IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION, {"Godkend", "Fortryd"}, "Fortryd", IDCANCEL},
        {MB_YESNOCANCEL | MB_HELP, {"&Ja", "&Nej", "Fortryd", "Hjælp"}, "&Nej", IDNO},
        {MB_YESNO, {"&Ja", "&Nej"}, "&Ja", IDYES},
        {MB_ABORTRETRYIGNORE, {"&Afbryd", "&Prøv igen", "&Ignorer"}, "&Ignorer", IDIGNORE},
        {MB_RETRYCANCEL, {"&Prøv igen", "Fortryd"}, "&Prøv igen", IDRETRY},
        {MB_CANCELTRYCONTINUE, {"Fortryd", "Prøv &igen", "&Fortsæt"}, "&Fortsæt", IDCONTINUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        std::vector<String> seen;
        // The watcher's timer fires inside the modal loop of ShowMessageBox, so the box is
        // inspected and answered while it is open.
        const test::TModalWatcher watcher(test::FindMessageBox, [&](HWND box) {
            int answer = 0;
            for (const ButtonSeen& button : ButtonsOf(box)) {
                seen.push_back(button.text);
                if (button.text == Utf8ToAnsi(c.answer)) answer = button.id;
            }
            // When no caption matches, answer stays 0 and IDCANCEL is posted, so the box still
            // closes and the case fails on its captions or result rather than leaving the loop
            // waiting.
            PostMessageW(box, WM_COMMAND, WPARAM(answer ? answer : IDCANCEL), 0);
        });
        const int result = ShowMessageBox("Spørgsmål"_cp, c.flags);
        // False when no message box was found while the modal loop ran; seen is then empty.
        EXPECT_TRUE(watcher.Acted());
        std::vector<String> expected;
        for (const char* caption : c.captions) expected.push_back(Utf8ToAnsi(caption));
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(result, c.result);
    }
}

}  // namespace
}  // namespace vx
