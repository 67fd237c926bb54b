// The main window at the keyboard alone: Tab walks every control and comes
// back, Shift+Tab walks back, and the keys a user expects do their work.
#include "framework/portable/AnsiText.h"
#include "tests/program/ProgramFixture.h"

namespace vx::test {
namespace {

void AddRecord(HWND main, const String& firma) {
    PressNavigator(main, nbInsert);
    TypeInto(MainControl(main, mcFirma), firma);
    PressNavigator(main, nbPost);
}

TEST_F(ProgramTest, TabWalksTheMainWindowAndComesBack) {
    TProgram program;
    HWND main = LogIn(program, "kiwi", true);
    ASSERT_NE(main, nullptr);
    // After the login the search field has the focus, ready for typing.
    HWND search = MainControl(main, mcSearch);
    ASSERT_TRUE(program.WaitForFocus(search));
    const TMainControl order[] = {mcGrid,       mcFirma,   mcAdgang,    mcBrugerID, mcKode,
                                  mcHjemmeside, mcNotater, mcNavigator, mcSearch};
    for (TMainControl control : order) {
        PressKey(VK_TAB);
        EXPECT_TRUE(program.WaitForFocus(MainControl(main, control), 3000)) << "forward to " << control;
    }
    for (int i = int(std::size(order)) - 2; i >= -1; --i) {
        const TMainControl control = i >= 0 ? order[i] : mcSearch;
        PressKey(VK_TAB, {VK_SHIFT});
        EXPECT_TRUE(program.WaitForFocus(MainControl(main, control), 3000)) << "back to " << control;
    }
    // The notes memo lets Tab go too (not only Shift+Tab).
    Click(MainControl(main, mcNotater));
    PressKey(VK_TAB);
    EXPECT_TRUE(program.WaitForFocus(MainControl(main, mcNavigator), 3000));
    Close(main);
    ExpectEndedEnciphered(program);
}

TEST_F(ProgramTest, EnterAndF3FindTheNextMatchAndEscUndoesAnEdit) {
    TProgram program;
    HWND main = LogIn(program, "kiwi", true);
    ASSERT_NE(main, nullptr);
    for (const char* firma : {"Netbank", "Mobilbank", "Skattebank"}) AddRecord(main, firma);
    HWND firma = MainControl(main, mcFirma);

    TypeInto(MainControl(main, mcSearch), "bank");
    EXPECT_EQ(WaitForText(firma, "Netbank"), "Netbank");
    PressKey(VK_RETURN);
    EXPECT_EQ(WaitForText(firma, "Mobilbank"), "Mobilbank");
    PressKey(VK_F3);
    EXPECT_EQ(WaitForText(firma, "Skattebank"), "Skattebank");

    // Esc in the editor gives the field back its stored text.
    TypeInto(firma, "X");
    EXPECT_EQ(WaitForText(firma, "SkattebankX"), "SkattebankX");
    PressKey(VK_ESCAPE);
    EXPECT_EQ(WaitForText(firma, "Skattebank"), "Skattebank");
    // Esc where nothing was typed undoes the record's pending edit.
    HWND kode = MainControl(main, mcKode);
    TypeInto(kode, "77");
    PressKey(VK_TAB);
    ASSERT_TRUE(program.WaitForFocus(MainControl(main, mcHjemmeside)));
    PressKey(VK_ESCAPE);
    EXPECT_EQ(WaitForText(kode, ""), "");

    // An empty search and "..." are no error.
    Click(MainControl(main, mcSearch));
    ClearFocusedEdit();
    PressKey(VK_F3);
    EXPECT_EQ(program.WaitForMessageBox(nullptr, 1000), "");
    Close(main);
    ExpectEndedEnciphered(program);
}

TEST_F(ProgramTest, F1AndTheHelpMenuOpenThePageOfTheActiveLanguage) {
    TOpenedPages opened;
    TProgram program;
    HWND main = LogIn(program, "kiwi", true);
    ASSERT_NE(main, nullptr);
    PressKey(VK_F1);
    EXPECT_NE(opened.Wait().find("Help\\Dansk\\index.html"), String::npos);
    ASSERT_TRUE(ChooseMenuItem(main, 1, 1));  // Sprog, English
    ASSERT_TRUE(ChooseMenuItem(main, 2, 1));  // the help menu's page item
    EXPECT_NE(opened.Wait().find("Help\\Engelsk\\index.html"), String::npos);
    Close(main);
    ExpectEndedEnciphered(program);
}

TEST_F(ProgramTest, AltAndAnAccessKeyOpenTheMenus) {
    TProgram program;
    HWND main = LogIn(program, "kiwi", true);
    ASSERT_NE(main, nullptr);
    for (WORD key : {'F', 'P', 'H'}) {
        SCOPED_TRACE(char(key));
        PressKey(key, {VK_MENU});
        EXPECT_TRUE(WaitUntil([&] { return program.PopupMenuShown(); }, 5000));
        PressKey(VK_ESCAPE);
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(WaitUntil([&] { return !program.PopupMenuShown() && !program.InMenu(); }, 5000));
    }
    // Alt+F, D: the data location, then the keyboard is the main window's again.
    PressKey('F', {VK_MENU});
    ASSERT_TRUE(WaitUntil([&] { return program.PopupMenuShown(); }, 5000));
    PressKey('D');
    HWND box = nullptr;
    EXPECT_NE(program.WaitForMessageBox(&box).find("Meridon\\Vaultrix\\Data"), String::npos);
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return program.ActiveWindow() == main; }));
    Close(main);
    ExpectEndedEnciphered(program);
}

}  // namespace
}  // namespace vx::test
