// Changing the password on the running program, typed as a user types it:
// the current password is checked whatever leads to OK, and a new one is
// taken whole or refused, so the user can always log in with what they typed.
#include "framework/portable/AnsiText.h"
#include "tests/program/ProgramFixture.h"

namespace vx::test {
namespace {

// Opens "Skift Password" from the menu; the dialog, or nullptr.
HWND OpenChangeDialog(const TProgram& program, HWND main) {
    if (!ChooseMenuItem(main, 0, 0)) return nullptr;
    return program.WaitForWindow("Opret/skift password");
}

// Answers the message box that should be showing; its text.
String AnswerMessage(const TProgram& program, int button = IDOK) {
    HWND box = nullptr;
    const String text = program.WaitForMessageBox(&box);
    if (box) TProgram::Answer(box, button);
    return text;
}

TEST_F(ProgramTest, TheCurrentPasswordIsCheckedWhateverLeadsToOK) {
    {
        TProgram program;
        HWND main = LogIn(program, "kiwi", true);
        ASSERT_NE(main, nullptr);
        HWND dialog = OpenChangeDialog(program, main);
        ASSERT_NE(dialog, nullptr);
        HWND current = FindChild(dialog, "", L"Edit", 0), fresh = FindChild(dialog, "", L"Edit", 1);
        SaveScreenshot(dialog, "change-password");
        ASSERT_TRUE(program.WaitForFocus(current));

        // Leaving the field with a wrong password: said, emptied, and the focus comes back.
        TypeText("kiwo");
        PressKey(VK_TAB);
        EXPECT_EQ(AnswerMessage(program), "Forkert Password!");
        EXPECT_EQ(WaitForText(current, ""), "");
        EXPECT_TRUE(program.WaitForFocus(current));

        // A wrong password and OK: one message, nothing changed, and the
        // new field stays out of reach until the current password is right.
        TypeText("kiwo");
        Click(FindChild(dialog, "OK"));
        EXPECT_EQ(AnswerMessage(program), "Forkert Password!");
        EXPECT_TRUE(program.WaitForFocus(current));
        Click(fresh);
        EXPECT_EQ(AnswerMessage(program), "Forkert Password!");

        // Enter in the first field with a wrong password.
        ASSERT_TRUE(program.WaitForFocus(current));
        TypeText("kiwo");
        PressKey(VK_RETURN);
        EXPECT_EQ(AnswerMessage(program), "Forkert Password!");

        // The right one and Enter, with the new field emptied: an empty
        // password is asked about, and No stores nothing.
        ASSERT_TRUE(program.WaitForFocus(current));
        TypeText("kiwi");
        PressKey(VK_TAB);
        ASSERT_TRUE(program.WaitForFocus(fresh));
        ClearFocusedEdit();
        PressKey(VK_RETURN);
        EXPECT_NE(AnswerMessage(program, IDNO).find("tomt"), String::npos);
        EXPECT_TRUE(program.WaitForFocus(fresh));

        // Esc closes the dialog and the main window has the keyboard again.
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(WaitUntil([dialog] { return !IsWindowVisible(dialog); }));
        EXPECT_TRUE(WaitUntil([&] { return program.ActiveWindow() == main; }));

        // Fortryd with a wrong password typed: the dialog closes without a word.
        ASSERT_EQ(OpenChangeDialog(program, main), dialog);
        ASSERT_TRUE(program.WaitForFocus(current));
        TypeText("kiwo");
        Click(FindChild(dialog, "Fortryd"));
        EXPECT_TRUE(WaitUntil([dialog] { return !IsWindowVisible(dialog); }));
        EXPECT_EQ(program.WaitForMessageBox(nullptr, 1000), "");
        Close(main);
        ExpectEndedEnciphered(program);
    }
    TProgram program;
    HWND main = LogIn(program, "kiwi", true);
    ASSERT_NE(main, nullptr);
    Close(main);
    ExpectEndedEnciphered(program);
}

TEST_F(ProgramTest, ANewPasswordIsTakenWholeOrRefused) {
    {
        TProgram program;
        HWND main = LogIn(program, "kiwi", true);
        ASSERT_NE(main, nullptr);
        HWND dialog = OpenChangeDialog(program, main);
        ASSERT_NE(dialog, nullptr);
        HWND fresh = FindChild(dialog, "", L"Edit", 1);
        TypeText("kiwi");
        PressKey(VK_TAB);  // right: no message, the focus moves on
        ASSERT_TRUE(program.WaitForFocus(fresh));

        // More than the table keeps is refused, not cut.
        TypeText(String(41, 'x'));
        PressKey(VK_RETURN);
        EXPECT_NE(AnswerMessage(program).find("for langt"), String::npos);
        EXPECT_EQ(WaitForText(fresh, String(41, 'x')), String(41, 'x'));
        ASSERT_TRUE(program.WaitForFocus(fresh));

        // Eleven characters are taken whole.
        ClearFocusedEdit();
        TypeText("Vinter20245");
        PressKey(VK_RETURN);
        EXPECT_EQ(AnswerMessage(program), "Password er \xE6ndret.");
        EXPECT_TRUE(WaitUntil([dialog] { return !IsWindowVisible(dialog); }));
        Close(main);
        ExpectEndedEnciphered(program);
    }
    TProgram program;
    HWND main = LogIn(program, "Vinter20245", true);
    ASSERT_NE(main, nullptr);
    Close(main);
    ExpectEndedEnciphered(program);
}

}  // namespace
}  // namespace vx::test
