// The language menu on the running program: every text of the main window,
// of its dialogs, of the grid's titles and of the about window's warning
// follows the installed language files and comes back when Danish is chosen;
// the last choice is the language of the next start.
#include "framework/portable/AnsiText.h"
#include "framework/portable/StringList.h"
#include "framework/portable/SysUtils.h"
#include "localization/QLanguageFile.h"
#include "tables/ParadoxTable.h"
#include "tests/program/ProgramDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vx::test {
namespace {

using namespace vx::literals;

enum { liDansk = -1, liEnglish = 0, liNorsk = 1, liSvensk = 2, liDeutsch = 3 };
const char* const kFiles[] = {"English.lng", "Norsk.lng", "Svensk.lng", "Deutsch.lng"};
// The language menu's items, by language index + 1.
const char* const kLanguageNames[] = {"Dansk", "English", "Norsk", "Svensk", "Deutsch"};

// A translatable text that shows in a window of its own: its key in the
// form's section and the form's own Danish text.
struct Text {
    const char* key;
    const char* danish;
};

// Menu items, tool-button and navigator hints and speed buttons (the login
// dialog's "Hjælp") have no window of their own to read back.
const std::vector<Text> kMainTexts = {{"Label1.Caption", "Firma"},      {"Label2.Caption", "Adgang til"},
                                      {"Label3.Caption", "BrugerID"},   {"Label4.Caption", "Kode"},
                                      {"Label5.Caption", "Hjemmeside"}, {"Label6.Caption", "Notater"},
                                      {"Label7.Caption", "Find firma"}};
const std::vector<Text> kLoginTexts = {{"Label1.Caption", "Skriv password:"}, {"CancelBtn.Caption", "Fortryd"}};
const std::vector<Text> kChangeTexts = {{"Caption", "Opret/skift password"},
                                        {"Label1.Caption", "Skriv nuværende password:"},
                                        {"Label2.Caption", "Skriv nyt password:"},
                                        {"Button1.Caption", "Hjælp"},
                                        {"CancelBtn.Caption", "Fortryd"}};

// The grid's columns as the main window lays them out, after the indicator.
constexpr int kIndicatorWidth = 11;
constexpr int kColumnWidths[] = {206, 177, 99, 75};
constexpr int kTitleHeight = 14;

// The texts of a language: its installed file's, or the forms' own for Danish.
String Expected(int language, const char* section, const Text& text) {
    const String danish = Utf8ToAnsi(text.danish);
    if (language == liDansk) return danish;
    return TQLanguageFile(BinFolder() + kFiles[language]).ReadString(section, text.key, danish);
}

String ExpectedEntry(int language, const char* section, const char* key) {
    return TQLanguageFile(BinFolder() + kFiles[language]).ReadString(section, key, String());
}

std::vector<String> GridTitles(int language) {
    TStringList titles;
    titles.SetCommaText(language == liDansk ? String("Firma,\"Adgang til\",BrugerID,Kode")
                                            : ExpectedEntry(language, "Form1", "DBGrid1.Columns"));
    std::vector<String> result;
    for (int i = 0; i < titles.Count(); ++i) result.push_back(titles[i]);
    return result;
}

// Each text of the table shows in the form as the language has it, and the
// Danish one no longer shows where the language says otherwise.
void ExpectTexts(HWND form, const char* section, const std::vector<Text>& texts, int language) {
    for (const Text& text : texts) {
        SCOPED_TRACE(text.key);
        const String expected = Expected(language, section, text);
        const String danish = Expected(liDansk, section, text);
        if (String(text.key) == "Caption") {
            EXPECT_EQ(WaitForText(form, expected), expected);
            continue;
        }
        EXPECT_TRUE(WaitUntil([&] { return FindChild(form, expected) != nullptr; })) << expected;
        if (expected != danish) {
            EXPECT_EQ(FindChild(form, danish), nullptr) << danish;
        }
    }
}

// Enumeration callbacks are stdcall on 32-bit Windows, which a lambda cannot be.
BOOL CALLBACK NoteChildText(HWND window, LPARAM data) {
    reinterpret_cast<std::vector<String>*>(data)->push_back(WindowText(window));
    return TRUE;
}

// The texts of the form's child windows, in window order.
std::vector<String> ChildTexts(HWND form) {
    std::vector<String> texts;
    EnumChildWindows(form, NoteChildText, reinterpret_cast<LPARAM>(&texts));
    return texts;
}

int StoredLanguage() {
    paradox::Table settings(ProgramDataFolder() + "Config.DB");
    return int(settings.Number(0, 0));
}

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ResetDataFolder()); }

    // Logs in to the empty register, past its important information.
    static HWND LogIn(const TProgram& program) {
        String information;
        return test::LogIn(program, "kiwi", &information);
    }

    static void Choose(HWND main, int language) { EXPECT_TRUE(ChooseMenuItem(main, 1, language + 1)); }

    // Opens the change-password dialog from the menu (it does not block the
    // main window), checks its texts and closes it with its cancel button.
    static void ExpectChangeDialog(const TProgram& program, HWND main, int language) {
        ASSERT_TRUE(ChooseMenuItem(main, 0, 0));
        HWND dialog = program.WaitForWindow(Expected(language, "PasswordDlg1", kChangeTexts[0]));
        ASSERT_NE(dialog, nullptr);
        ExpectTexts(dialog, "PasswordDlg1", kChangeTexts, language);
        SaveScreenshot(dialog, Format("language-%s-dialog", kLanguageNames[language + 1]));
        Click(FindChild(dialog, Expected(language, "PasswordDlg1", kChangeTexts[4])));
        WaitUntil([dialog] { return !IsWindowVisible(dialog); });
    }

    // The about window's texts, read while it is open from the menu.
    // The about window's caption and the texts of its controls.
    static std::vector<String> AboutTexts(const TProgram& program, HWND main, String* caption = nullptr) {
        if (!ChooseMenuItem(main, 2, 2)) return {};
        HWND about = nullptr;
        if (!WaitUntil([&] {
                about = program.ActiveWindow();
                return about && about != main && FindChild(about, "OK");
            }))
            return {};
        if (caption) *caption = WindowText(about);
        std::vector<String> texts = ChildTexts(about);
        Click(FindChild(about, "OK"));
        WaitUntil([about] { return !IsWindow(about); });
        return texts;
    }

    // The pixels of each column title of the grid, which fills the window below the panel.
    static std::vector<std::vector<COLORREF>> TitlePixels(HWND main) {
        HWND grid = ChildWindowFromPointEx(main, POINT{300, 28 + 213 + 100}, CWP_SKIPINVISIBLE);
        std::vector<std::vector<COLORREF>> columns;
        int left = kIndicatorWidth;
        for (int width : kColumnWidths) {
            columns.push_back(ClientPixels(grid, RECT{left + 2, 1, left + width - 2, 1 + kTitleHeight}));
            left += width;
        }
        return columns;
    }

    // A column's title looks as it did in Danish exactly when its text is the Danish one.
    static void ExpectTitles(HWND main, const std::vector<std::vector<COLORREF>>& danishPixels, int language) {
        const std::vector<String> titles = GridTitles(language), danish = GridTitles(liDansk);
        ASSERT_EQ(titles.size(), danish.size());
        // The titles are drawn when the grid repaints after the switch.
        std::vector<std::vector<COLORREF>> pixels;
        WaitUntil([&] {
            pixels = TitlePixels(main);
            for (std::size_t c = 0; c < titles.size(); ++c)
                if ((pixels[c] == danishPixels[c]) != (titles[c] == danish[c])) return false;
            return true;
        });
        for (std::size_t c = 0; c < titles.size(); ++c)
            EXPECT_EQ(pixels[c] == danishPixels[c], titles[c] == danish[c]) << "column " << c << ": " << titles[c];
    }

    // Adds a record through the navigator.
    static void AddRecord(HWND main, const String& firma, const String& homepage) {
        PressNavigator(main, nbInsert);
        TypeInto(MainControl(main, mcFirma), firma);
        TypeInto(MainControl(main, mcHjemmeside), homepage);
        PressNavigator(main, nbPost);
    }

    static void Close(TProgram& program, HWND main) {
        PressAltF4(main);
        EXPECT_EQ(program.WaitForExit(), 0u);
    }
};

TEST_F(LanguageTest, SwitchingChangesAndRestoresEveryText) {
    TProgram program;
    HWND main = LogIn(program);
    ASSERT_NE(main, nullptr);

    // Every text of the main window's own windows is one the test follows.
    for (const String& text : ChildTexts(main)) {
        if (text.empty()) continue;
        bool known = false;
        for (const Text& t : kMainTexts) known = known || text == Expected(liDansk, "Form1", t);
        EXPECT_TRUE(known) << "untranslated: " << text;
    }
    const std::vector<std::vector<COLORREF>> danishTitles = TitlePixels(main);
    const std::vector<String> danishAbout = AboutTexts(program, main);
    ASSERT_FALSE(danishAbout.empty());

    for (int language : {liEnglish, liDeutsch, liDansk}) {
        SCOPED_TRACE(language);
        Choose(main, language);
        ExpectTexts(main, "Form1", kMainTexts, language);
        ExpectTitles(main, danishTitles, language);
        SaveScreenshot(main, Format("language-%s-main", kLanguageNames[language + 1]));

        // The about window's caption, warning and copyright follow the language.
        String caption;
        const std::vector<String> about = AboutTexts(program, main, &caption);
        ASSERT_EQ(about.size(), danishAbout.size());
        const String captionTemplate =
            language == liDansk ? "Om %s \xAE" : ExpectedEntry(language, "Form1", "AboutBox1.Caption");
        EXPECT_EQ(caption, StringReplace(captionTemplate, "%s", "Vaultrix"));
        std::vector<String> expected;
        if (language != liDansk)
            for (const char* key : {"AboutBox1.Warning", "AboutBox1.Copyright"})
                expected.push_back(ExpectedEntry(language, "Form1", key));
        int translated = 0;
        for (std::size_t i = 0; i < about.size(); ++i)
            if (about[i] != danishAbout[i]) {
                ++translated;
                EXPECT_NE(std::find(expected.begin(), expected.end(), about[i]), expected.end()) << about[i];
            }
        EXPECT_EQ(translated, int(expected.size()));

        ExpectChangeDialog(program, main, language);
    }
    Close(program, main);
    EXPECT_EQ(StoredLanguage(), liDansk);
}

TEST_F(LanguageTest, TheLanguageChosenLastIsTheOneAtTheNextStart) {
    {
        TProgram program;
        HWND main = LogIn(program);
        ASSERT_NE(main, nullptr);
        Choose(main, liEnglish);
        Close(program, main);
    }
    EXPECT_EQ(StoredLanguage(), liEnglish);

    // Both dialogs are made while English is active, and go back to Danish with the rest.
    TProgram program;
    HWND login = WaitForLogin(program);
    ASSERT_NE(login, nullptr);
    ExpectTexts(login, "PasswordDlg", kLoginTexts, liEnglish);
    SaveScreenshot(login, "language-English-login");
    HWND main = LogIn(program);
    ASSERT_NE(main, nullptr);
    ExpectTexts(main, "Form1", kMainTexts, liEnglish);
    for (int language : {liEnglish, liDansk}) {
        SCOPED_TRACE(language);
        Choose(main, language);
        ExpectChangeDialog(program, main, language);
    }
    Close(program, main);
    EXPECT_EQ(StoredLanguage(), liDansk);
}

// The record editors, the search field and the link show data, not texts of
// the form: Danish coming back must not put back what they showed when it was left.
TEST_F(LanguageTest, SwitchingBackToDanishLeavesTheCurrentRecordShown) {
    TProgram program;
    HWND main = LogIn(program);
    ASSERT_NE(main, nullptr);
    AddRecord(main, "Netbank", "www.netbank.dk");
    Choose(main, liEnglish);
    AddRecord(main, "Mobilbank", "www.mobilbank.dk");
    Choose(main, liDansk);
    EXPECT_TRUE(WaitUntil([main] { return FindChild(main, "Find firma") != nullptr; }));  // Danish again
    EXPECT_NE(FindChild(main, "www.mobilbank.dk", L"Static"), nullptr);
    EXPECT_EQ(WindowText(MainControl(main, mcFirma)), "Mobilbank");
    EXPECT_EQ(WindowText(MainControl(main, mcHjemmeside)), "www.mobilbank.dk");
    Close(program, main);
}

TEST_F(LanguageTest, AMissingLanguageFileLeavesTheTextsAsTheyAre) {
    // The Swedish file is away while the program runs, and back afterwards whatever happens.
    const std::wstring file = AnsiToWide(BinFolder() + kFiles[liSvensk]), away = file + L".away";
    ASSERT_TRUE(MoveFileW(file.c_str(), away.c_str()));
    struct PutBack {
        const std::wstring &from, &to;
        ~PutBack() { MoveFileW(from.c_str(), to.c_str()); }
    } putBack{away, file};

    TProgram program;
    HWND main = LogIn(program);
    ASSERT_NE(main, nullptr);
    for (int language : {liEnglish, liSvensk, liDansk}) {
        SCOPED_TRACE(language);
        Choose(main, language);
        ExpectTexts(main, "Form1", kMainTexts, language == liSvensk ? liEnglish : language);
    }
    Close(program, main);
}

}  // namespace
}  // namespace vx::test
