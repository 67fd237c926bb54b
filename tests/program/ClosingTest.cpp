// Ending the program the ways a user ends it: each one runs the normal end,
// which keeps the user's last edit and enciphers the register, and nothing
// leaves the program running without a window.
#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"
#include "tables/ParadoxTable.h"
#include "tables/VaultrixTables.h"
#include "tests/program/ProgramFixture.h"

namespace vx::test {
namespace {

// Opens the menu with Alt and its access key, then chooses an item by its own.
bool ChooseByAccessKeys(const TProgram& program, WORD menuKey, WORD itemKey) {
    // Alt with the menu key opens the menu; the helper waits up to 5000 ms for the popup before
    // pressing the item key.
    PressKey(menuKey, {VK_MENU});
    if (!WaitUntil([&] { return program.PopupMenuShown(); }, 5000)) return false;
    PressKey(itemKey);
    // Success means the popup closed and the program left menu mode, so the item was taken.
    return WaitUntil([&] { return !program.PopupMenuShown() && !program.InMenu(); }, 5000);
}

TEST_F(ProgramTest, EveryWayToCloseEndsTheProgramAndEnciphers) {
    enum How { menuLuk, toolButtonLuk, closeBox, altF4, afterDialogEsc, afterMessage, afterAboutBox };
    const struct {
        How how;
        const char* name;
    } cases[] = {{menuLuk, "Funktioner, Luk"},
                 {toolButtonLuk, "tool button Luk"},
                 {closeBox, "close box"},
                 {altF4, "Alt+F4"},
                 {afterDialogEsc, "Alt+F4 after the change dialog was closed with Esc"},
                 {afterMessage, "Alt+F4 after a message was answered"},
                 {afterAboutBox, "Alt+F4 after the about box was closed with Esc"}};
    // Each way gets a fresh program and login, so one case cannot leave state behind for the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TProgram program;
        HWND main = LogIn(program, "kiwi", true);
        ASSERT_NE(main, nullptr);
        switch (c.how) {
        case menuLuk:
            EXPECT_TRUE(ChooseByAccessKeys(program, 'F', 'L'));
            break;
        case toolButtonLuk:
            // Separator, Password, separator, Information, Help, separator, Luk.
            ClickAt(At(main, 129, 14), 129, 14);
            break;
        case closeBox:
            ClickCloseBox(main);
            break;
        case altF4:
            PressAltF4(main);
            break;
        case afterDialogEsc: {
            ASSERT_TRUE(ChooseByAccessKeys(program, 'F', 'S'));
            HWND dialog = program.WaitForWindow("Opret/skift password");
            ASSERT_NE(dialog, nullptr);
            PressKey(VK_ESCAPE);
            // Waits until the dialog is hidden so that Alt+F4 arrives just after the dialog
            // closed.
            ASSERT_TRUE(WaitUntil([dialog] { return !IsWindowVisible(dialog); }));
            // Straight away, without bringing any window forward.
            PressKey(VK_F4, {VK_MENU});
            break;
        }
        case afterMessage: {
            ASSERT_TRUE(ChooseByAccessKeys(program, 'H', 'V'));
            HWND box = nullptr;
            // Only the first 18 characters are compared, the length of the expected heading.
            EXPECT_EQ(program.WaitForMessageBox(&box).substr(0, 18), "VIGTIG INFORMATION");
            PressKey(VK_RETURN);
            // IsWindow rather than visibility: the message box must be gone.
            ASSERT_TRUE(WaitUntil([box] { return !IsWindow(box); }));
            PressKey(VK_F4, {VK_MENU});
            break;
        }
        case afterAboutBox: {
            ASSERT_TRUE(ChooseByAccessKeys(program, 'H', 'I'));
            HWND about = nullptr;
            // The about box is taken to be the active window that is not the main window and has
            // an OK child.
            ASSERT_TRUE(WaitUntil([&] {
                about = program.ActiveWindow();
                return about && about != main && FindChild(about, "OK");
            }));
            PressKey(VK_ESCAPE);
            ASSERT_TRUE(WaitUntil([about] { return !IsWindow(about); }));
            PressKey(VK_F4, {VK_MENU});
            break;
        }
        }
        ExpectEndedEnciphered(program);
    }
}

// Three runs on the same data: an unposted new record, then an unposted edit of it, then an insert
// left empty. The table must end up holding that record with the edited code.
TEST_F(ProgramTest, AnEditNotYetPostedIsKeptAtTheEnd) {
    {
        TProgram program;
        HWND main = LogIn(program, "kiwi", true);
        ASSERT_NE(main, nullptr);
        PressNavigator(main, nbInsert);
        TypeInto(Firma(main), "Netbank");
        TypeInto(Kode(main), "1234");
        Close(main);  // the new record was never posted
        ExpectEndedEnciphered(program);
    }
    {
        TProgram program;
        HWND main = LogIn(program, "kiwi", false);
        ASSERT_NE(main, nullptr);
        // The second run starts with the record that the first run kept.
        EXPECT_EQ(WaitForText(Firma(main), "Netbank"), "Netbank");
        TypeInto(Kode(main), "9");
        ClickCloseBox(main);  // the change was never posted
        ExpectEndedEnciphered(program);
    }
    {
        TProgram program;
        HWND main = LogIn(program, "kiwi", false);
        ASSERT_NE(main, nullptr);
        // The appended 9 from run two shows the unposted edit was kept.
        EXPECT_EQ(WaitForText(Kode(main), "12349"), "12349");
        PressNavigator(main, nbInsert);  // a new record left empty is no record
        Close(main);
        ExpectEndedEnciphered(program);
    }
    // The record files are deciphered before the table is read directly.
    DecipherRecordFiles();
    paradox::Table records(ProgramDataFolder() + kRecordTableFile);
    // Exactly one record remains, so the empty insert of run three added none.
    ASSERT_EQ(records.RecordCount(), 1);
    EXPECT_EQ(records.Text(0, 1), "Netbank");
    EXPECT_EQ(records.Text(0, 4), "12349");
}

TEST_F(ProgramTest, AStartWithoutItsSettingsSaysWhyAndEnds) {
    // Without Config.DB the program must show a message and exit with code 1.
    ASSERT_TRUE(DeleteFileW(AnsiToWide(ProgramDataFolder() + "Config.DB").c_str()));
    TProgram program;
    HWND box = nullptr;
    EXPECT_FALSE(program.WaitForMessageBox(&box).empty());
    ASSERT_NE(box, nullptr);
    TProgram::Answer(box, IDOK);
    EXPECT_EQ(program.WaitForExit(), 1u);
    EXPECT_EQ(StoredFiles(), stored);
}

}  // namespace
}  // namespace vx::test
