// The real program, started as Vaultrix.exe over a data folder made by the
// data tool, driven through its windows as a user would drive it.
#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"
#include "tables/ParadoxTable.h"
#include "tables/TableDetection.h"
#include "tables/VaultrixTables.h"
#include "tests/program/ProgramFixture.h"

namespace vx::test {
namespace {

TEST_F(ProgramTest, EndingWithoutALoginLeavesTheFilesAsStored) {
    const struct {
        const char* how;
        const char* message;  // the message shown before the end, if any
    } cases[] = {{"wrong password", "Forkert Password!"}, {"Fortryd", nullptr}, {"close box", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TProgram program;
        HWND login = Start(program);
        ASSERT_NE(login, nullptr);
        // The splash window went away when the main window took the activation.
        EXPECT_EQ(program.WaitForWindow("Meridon", nullptr, 0), nullptr);
        const String how = c.how;
        if (how == "wrong password") {
            SaveScreenshot(login, "login");
            TypeText("Kiwi");  // case counts
            Click(FindChild(login, "OK"));
            HWND box = nullptr;
            EXPECT_EQ(program.WaitForMessageBox(&box), c.message);
            TProgram::Answer(box, IDOK);
        } else if (how == "Fortryd") {
            Click(FindChild(login, "Fortryd"));
        } else {
            ClickCloseBox(login);
        }
        EXPECT_EQ(program.WaitForExit(), 0u);
        EXPECT_EQ(StoredFiles(), stored);
        EXPECT_TRUE(PlainTableFile("Config.DB"));
    }
}

TEST_F(ProgramTest, ARegisterIsKeptEncipheredBetweenRuns) {
    {
        TProgram program;
        HWND main = LogIn(program, "kiwi", true);
        ASSERT_NE(main, nullptr);
        RECT r;
        GetWindowRect(main, &r);
        EXPECT_EQ(r.right - r.left, 612);
        EXPECT_EQ(r.bottom - r.top, 700);

        for (const char* firma : {"Netbank", "Mobilbank", "Skattekontoret"}) {
            PressNavigator(main, nbInsert);
            TypeInto(Firma(main), firma);
            TypeInto(Kode(main), "1234");
            PressNavigator(main, nbPost);
        }
        SaveScreenshot(main, "main-window");
        Close(main);
        EXPECT_EQ(program.WaitForExit(), 0u);
    }
    for (const String& name : EncipheredTableFiles()) EXPECT_FALSE(PlainTableFile(name)) << name;
    EXPECT_TRUE(PlainTableFile("Config.DB"));

    TProgram program;
    HWND main = LogIn(program, "kiwi", false);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(program.WaitForMessageBox(nullptr, 500), "");  // the register is not empty
    // Each keystroke of the search moves to the first company holding the text.
    HWND search = SearchField(main);
    TypeInto(search, "b");
    EXPECT_EQ(WaitForText(Firma(main), "Netbank"), "Netbank");
    TypeInto(search, "il");
    EXPECT_EQ(WaitForText(Firma(main), "Mobilbank"), "Mobilbank");
    PressNavigator(main, nbDelete);
    HWND box = nullptr;
    EXPECT_FALSE(program.WaitForMessageBox(&box).empty());
    TProgram::Answer(box, IDOK);
    Close(main);
    EXPECT_EQ(program.WaitForExit(), 0u);

    DecipherRecordFiles();
    paradox::Table records(ProgramDataFolder() + kRecordTableFile);
    ASSERT_EQ(records.RecordCount(), 2);
    EXPECT_EQ(records.Text(0, 1), "Netbank");
    EXPECT_EQ(records.Text(1, 1), "Skattekontoret");
    EXPECT_EQ(records.Text(1, 4), "1234");
}

TEST_F(ProgramTest, TheSplashStandsUntilTheMainWindowShows) {
    TProgram program;
    // The splash stands only while the main window is made, and the program
    // answers no message then: its caption is read from the system's copy.
    HWND splash = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (HWND window : program.Windows()) {
                wchar_t caption[16] = L"";
                GetWindowTextW(window, caption, 16);
                if (std::wstring_view(caption) == L"Meridon") splash = window;
            }
            return splash != nullptr;
        },
        20000, 1));
    // Its outline is the stored shape, not the rectangle of the window.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(splash, region), COMPLEXREGION);
    DeleteObject(region);
    SaveScreenshot(splash, "splash");
    HWND login = Start(program);
    ASSERT_NE(login, nullptr);
    EXPECT_FALSE(IsWindow(splash));
    Click(FindChild(login, "Fortryd"));
    EXPECT_EQ(program.WaitForExit(), 0u);
}

TEST_F(ProgramTest, ASecondCopyTouchesNothing) {
    TProgram first;
    HWND login = Start(first);
    ASSERT_NE(login, nullptr);
    {
        TProgram second;
        HWND box = nullptr;
        EXPECT_NE(second.WaitForMessageBox(&box).find("already running"), String::npos);
        EXPECT_EQ(WindowText(box), "Vaultrix");
        TProgram::Answer(box, IDOK);
        EXPECT_EQ(second.WaitForExit(), 1u);
    }
    // The copy that runs comes to the front, where the user wanted the program.
    EXPECT_TRUE(WaitUntil([login] { return GetForegroundWindow() == login; }));
    EXPECT_EQ(StoredFiles(), stored);
    Click(FindChild(login, "Fortryd"));
    EXPECT_EQ(first.WaitForExit(), 0u);
}

TEST_F(ProgramTest, TheDataLocationFollowsTheStoredLanguage) {
    const struct {
        int language;
        const char* heading;
    } cases[] = {{-1, "Data for dette program er placeret i: "},
                 {0, "This program stores its data in:"},
                 {2, "Data for dette program er placeret i: "},
                 {3, "Dieses Programm speichert seine Daten in:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        {
            paradox::Table settings(ProgramDataFolder() + "Config.DB");
            paradox::FieldChanges language(1);
            language[0] = paradox::Value::Of(int64_t(c.language));
            settings.Update(0, language);
        }
        TProgram program;
        HWND main = LogIn(program, "kiwi", true);
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(ChooseMenuItem(main, 0, 1));  // Funktioner, Dataplacering
        HWND box = nullptr;
        const String text = program.WaitForMessageBox(&box);
        EXPECT_EQ(text.substr(0, std::string_view(c.heading).size()), c.heading);
        EXPECT_NE(text.find("\\Meridon\\Vaultrix\\Data\n\r\n\r"), String::npos);
        TProgram::Answer(box, IDOK);
        Close(main);
        EXPECT_EQ(program.WaitForExit(), 0u);
    }
}

}  // namespace
}  // namespace vx::test
