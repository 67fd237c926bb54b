/*
 * Tests how a language source chooses, opens and reports language files, using LanguageFixture's
 * `source`, `owner`, language indices and file helpers (WriteLanguage, File, ReadText). A
 * recording localizer shows the order of the change notifications. A source that throws while
 * opening one chosen index shows how the source falls back after a failed open. The cases cover
 * bounds checks, the changing/changed protocol, settings kept in the "General Settings" section,
 * entry reads and writes within the current section, read-only refusals, and loading a source from
 * a form description.
 */
#include "framework/portable/FormReader.h"
#include "localization/Localization.h"
#include "localization/QFormLocal.h"
#include "localization/QLocalRConsts.h"
#include "tests/localization/LanguageFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace vx::test {
namespace {

// A localizer that only writes down what its source asks of it.
class TRecordingLocalizer : public TQCustomLocalizer {
public:
    // Each log line starts with the name set here. The log is held by reference and is only
    // written during notifications.
    TRecordingLocalizer(TComponent* owner, const char* name, std::vector<String>& log)
        : TQCustomLocalizer(owner), log_(log) {
        SetName(name);
    }
    void Localize() override { log_.push_back(Name() + ".Localize"); }
    void DoLanguageChanging(int index, bool& allowChange) override {
        log_.push_back(Name() + ".Changing " + IntToStr(index));
        allowChange = false;  // a localizer cannot refuse: this is ignored
    }
    void DoLanguageChanged() override { log_.push_back(Name() + ".Changed"); }

private:
    std::vector<String>& log_;
};

// A source whose file for one language exists but cannot be read.
class TUnreadableSource : public TQLanguageSource {
public:
    using TQLanguageSource::TQLanguageSource;
    int Unreadable = -2;
    void OpenLanguage() override {
        if (ActiveLanguage() == Unreadable) {
            CloseLanguage();
            throw EFOpenError(Format("Cannot open file \"%s\". Access is denied", GetFileName(ActiveLanguage())));
        }
        TQLanguageSource::OpenLanguage();
    }
};

// Returns the message of an EQLocalError, or a fixed marker if nothing was thrown; any other
// exception escapes and fails the test.
String MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EQLocalError& e) {
        return e.Message();
    }
    return "no EQLocalError";
}

using LanguageSource = LanguageFixture;

TEST_F(LanguageSource, IndexOutsideTheLanguagesIsRefusedWithItsNumber) {
    WriteLanguage("Norsk", "[Form1]\r\nCaption=Norsk\r\n");
    source->SetActiveLanguage(Norsk);
    for (int index : {4, -2, 1000}) {
        EXPECT_EQ(MessageOf([&] { source->SetActiveLanguage(index); }), Format("Index out of bounds (%d)", index));
        EXPECT_EQ(MessageOf([&] { source->GetFileName(index); }), Format("Index out of bounds (%d)", index));
    }
    EXPECT_EQ(source->ActiveLanguage(), Norsk);
    ASSERT_NE(source->LanguageFile(), nullptr);
    EXPECT_EQ(source->GetFileName(Norsk), File("Norsk"));
    // Dansk has no file: GetFileName returns empty instead of refusing.
    EXPECT_EQ(source->GetFileName(Dansk), "");
}

// The new entry reuses the name English, so index 4 resolves by name to the first English entry's
// file, not to "Other.lng".
TEST_F(LanguageSource, FileNameIsTakenFromTheFirstEntryOfThatName) {
    source->Languages()->Add("English=Other.lng");
    EXPECT_EQ(source->GetFileName(4), File("English"));
}

// Each localizer gets Changing before OnLanguageChanging. Then all localizers get Localize, then
// all get Changed, and OnLanguageChanged comes last.
TEST_F(LanguageSource, TellsLocalizersAndEventsInOrder) {
    std::vector<String> log;
    auto* first = new TRecordingLocalizer(owner.get(), "First", log);
    auto* second = new TRecordingLocalizer(owner.get(), "Second", log);
    source->AddLocalizer(first);
    source->AddLocalizer(second);
    source->AddLocalizer(first);  // at most once
    source->OnLanguageChanging = [&](TObject* sender, int index, bool& allow) {
        EXPECT_EQ(sender, source);
        EXPECT_TRUE(allow);  // whatever the localizers said
        log.push_back("OnLanguageChanging " + IntToStr(index));
    };
    source->OnLanguageChanged = [&](TObject*) { log.push_back("OnLanguageChanged"); };

    // A fresh source is not initialised: its first change tells nobody but Localize.
    source->SetActiveLanguage(English);
    EXPECT_EQ(log, (std::vector<String>{"First.Localize", "Second.Localize"}));
    log.clear();
    source->SetActiveLanguage(English);  // the same index again: nothing
    EXPECT_TRUE(log.empty());
    source->SetActiveLanguage(Deutsch);
    EXPECT_EQ(log, (std::vector<String>{"First.Changing 3", "Second.Changing 3", "OnLanguageChanging 3",
                                        "First.Localize", "Second.Localize", "First.Changed", "Second.Changed",
                                        "OnLanguageChanged"}));
    log.clear();
    // Once removed, a localizer no longer appears in the log.
    source->RemoveLocalizer(second);
    source->SetActiveLanguage(Dansk);
    EXPECT_EQ(log, (std::vector<String>{"First.Changing -1", "OnLanguageChanging -1", "First.Localize",
                                        "First.Changed", "OnLanguageChanged"}));
}

// The veto keeps the index at English but closes the English file. Settings reads then fall back
// to their defaults even though the file sets BiDiMode=1.
TEST_F(LanguageSource, RefusedChangeKeepsTheOldIndexWithoutItsFile) {
    WriteLanguage("English", "[General Settings]\r\nBiDiMode=1\r\n");
    source->SetActiveLanguage(English);
    source->OnLanguageChanging = [](TObject*, int, bool& allow) { allow = false; };
    source->SetActiveLanguage(Norsk);
    EXPECT_EQ(source->ActiveLanguage(), English);
    EXPECT_EQ(source->LanguageFile(), nullptr);
    EXPECT_EQ(source->ActiveSettings()->BiDiMode(), bdLeftToRight);  // reads answer their defaults
}

// The open error reaches the caller. English stays active with its file reopened, which reading
// BiDiMode=1 proves. Changing was already logged because notification comes before the open.
TEST_F(LanguageSource, UnreadableFileLeavesThePreviousLanguageActive) {
    auto* unreadable = new TUnreadableSource(owner.get());
    unreadable->Languages()->Assign(source->Languages());
    WriteLanguage("English", "[General Settings]\r\nBiDiMode=1\r\n");
    std::vector<String> log;
    auto* localizer = new TRecordingLocalizer(owner.get(), "Localizer", log);
    unreadable->AddLocalizer(localizer);
    unreadable->SetActiveLanguage(English);
    unreadable->Unreadable = Deutsch;
    log.clear();

    try {
        unreadable->SetActiveLanguage(Deutsch);
        FAIL() << "the file error was swallowed";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file \"" + File("Deutsch") + "\". Access is denied");
    }
    EXPECT_EQ(unreadable->ActiveLanguage(), English);
    ASSERT_NE(unreadable->LanguageFile(), nullptr);  // the English file is open again
    EXPECT_EQ(unreadable->ActiveSettings()->BiDiMode(), bdRightToLeft);
    EXPECT_EQ(log, (std::vector<String>{"Localizer.Changing 3"}));  // no localizer applied anything
    // Going back to -2 means no index throws any more.
    unreadable->Unreadable = -2;
    unreadable->SetActiveLanguage(Deutsch);  // the source still works
    EXPECT_EQ(unreadable->ActiveLanguage(), Deutsch);
}

// Svensk has no file written, yet it opens as an empty language: defaults for settings and
// entries. Choosing Dansk afterwards closes it.
TEST_F(LanguageSource, MissingFileIsAnEmptyLanguage) {
    source->SetActiveLanguage(Svensk);
    EXPECT_EQ(source->ActiveLanguage(), Svensk);
    ASSERT_NE(source->LanguageFile(), nullptr);
    EXPECT_EQ(source->ActiveSettings()->BiDiMode(), bdLeftToRight);
    EXPECT_EQ(source->ActiveSettings()->FontCharSet(), 1);
    source->SetSection("Form1");
    EXPECT_EQ(source->ReadEntry("Caption", "default"), "default");
    source->SetActiveLanguage(Dansk);
    EXPECT_EQ(source->LanguageFile(), nullptr);
}

// One row per content of "General Settings" and the values expected back.
struct SettingCase {
    const char* stored;  // the line in "General Settings"; "" for none
    int biDiMode;
    int fontCharSet;
};

// Per the rows, BiDiMode takes 0 to 3, with or without quotes; 7, -1 and non-numbers give 0.
// Charset names match without regard to case, with blanks outside quotes trimmed. A bare number
// such as 204 and unknown names give 1.
TEST_F(LanguageSource, SettingsAreReadFromTheLanguageFile) {
    const SettingCase cases[] = {
        {"", 0, 1},
        {"BiDiMode=1\r\nFontCharSet=russian_charset", 1, 204},
        {"BiDiMode=3\r\nFontCharSet=   OEM_CHARSET   ", 3, 255},
        {"BiDiMode=7\r\nFontCharSet=204", 0, 1},
        {"BiDiMode=abc\r\nFontCharSet=\" OEM_CHARSET \"", 0, 1},  // quoted blanks stay and match nothing
        {"BiDiMode=-1\r\nFontCharSet=ANSI_CHARSET", 0, 0},
        {"BiDiMode=\"2\"\r\nFontCharSet=Mac_Charset", 2, 77},
    };
    for (const SettingCase& c : cases) {
        WriteLanguage("English", String("[General Settings]\r\n") + c.stored + "\r\n");
        source->SetActiveLanguage(Dansk);
        source->SetActiveLanguage(English);
        source->SetSection("Form1");
        EXPECT_EQ(source->ActiveSettings()->BiDiMode(), c.biDiMode) << c.stored;
        EXPECT_EQ(source->ActiveSettings()->FontCharSet(), c.fontCharSet) << c.stored;
        EXPECT_EQ(source->GetSection(), "Form1");  // the section is put back
    }
}

// Unknown names give 1 and unknown codes give "DEFAULT_CHARSET".
TEST_F(LanguageSource, CharacterSetTableBothWays) {
    EXPECT_EQ(FontCharSetFromName("hebrew_charset"), 177);
    EXPECT_EQ(FontCharSetFromName("EASTEUROPE_CHARSET"), 238);
    EXPECT_EQ(FontCharSetFromName("NO_CHARSET"), 1);
    EXPECT_EQ(FontCharSetName(222), "THAI_CHARSET");
    EXPECT_EQ(FontCharSetName(99), "DEFAULT_CHARSET");
}

// With no language active, the setters keep their values in the settings object. With one active,
// they write quoted values to the file, an unknown charset code is written as DEFAULT_CHARSET, and
// the current section is restored.
TEST_F(LanguageSource, SettingsAreStoredWithoutALanguageAndWrittenWithOne) {
    TQLanguageSettings* settings = source->ActiveSettings();
    settings->SetBiDiMode(bdRightToLeft);
    settings->SetFontCharSet(238);
    EXPECT_EQ(settings->BiDiMode(), bdRightToLeft);
    EXPECT_EQ(settings->FontCharSet(), 238);

    source->SetActiveLanguage(Norsk);
    source->SetSection("Form1");
    settings->SetBiDiMode(bdRightToLeftReadingOnly);
    settings->SetFontCharSet(99);  // not in the table
    EXPECT_EQ(source->GetSection(), "Form1");
    EXPECT_EQ(ReadText(File("Norsk")),
              "[General Settings]\r\nBiDiMode=\"3\"\r\nFontCharSet=\"DEFAULT_CHARSET\"\r\n\r\n");
    source->SetActiveLanguage(Dansk);
    EXPECT_EQ(settings->BiDiMode(), bdRightToLeft);  // the stored values are untouched
    EXPECT_EQ(settings->FontCharSet(), 238);
}

// Settings without a source throw. A separate settings object can be made active, and assigning a
// string list into settings raises EConvertError.
TEST_F(LanguageSource, SettingsNeedTheirSource) {
    EXPECT_EQ(MessageOf([] { TQLanguageSettings settings(nullptr); }), "Language source must be specified!");
    TQLanguageSettings other(source);
    other.SetFontCharSet(161);
    source->SetActiveSettings(&other);
    EXPECT_EQ(source->ActiveSettings()->FontCharSet(), 161);
    EXPECT_THROW(source->ActiveSettings()->Assign(source->Languages()), EConvertError);
}

// Every write method gives the same refusal, while reads still return their defaults.
TEST_F(LanguageSource, ReadOnlySourceRefusesEveryWrite) {
    TQCustomLanguageSource readOnly(nullptr);
    readOnly.Languages()->Add("English=" + File("English"));
    const String message = "Cannot write to source file (ReadOnly = True)!";
    TStringList list;
    EXPECT_EQ(MessageOf([&] { readOnly.WriteEntry("Caption", "x"); }), message);
    EXPECT_EQ(MessageOf([&] { readOnly.WriteEntries(&list); }), message);
    EXPECT_EQ(MessageOf([&] { readOnly.EraseEntries(); }), message);
    EXPECT_EQ(MessageOf([&] { readOnly.ClearEntries(); }), message);
    readOnly.SetActiveLanguage(English);
    EXPECT_EQ(readOnly.ReadEntry("Caption", "default"), "default");
    // A read-only source keeps its settings itself even with a language active.
    readOnly.ActiveSettings()->SetFontCharSet(204);
    readOnly.SetActiveLanguage(Dansk);
    EXPECT_EQ(readOnly.ActiveSettings()->FontCharSet(), 204);
}

// ReadEntry matches keys without case, and an empty key gives the default. ReadEntries replaces
// the list, strips quotes and leaves out empty values; SetSortSections sorts the result.
// WriteEntries sorts and quotes, and EraseEntries drops the current section from the file.
TEST_F(LanguageSource, EntriesOfTheCurrentSection) {
    WriteLanguage("English", "[Form1]\r\nZeta=\"z\"\r\nAlpha=a\r\nEmpty=\"\"\r\n[Other]\r\nKey=o\r\n");
    source->SetActiveLanguage(English);
    source->SetSection("Form1");
    EXPECT_EQ(source->ReadEntry("alpha", "?"), "a");
    EXPECT_EQ(source->ReadEntry("", "?"), "?");

    TStringList entries;
    entries.Add("stale=removed");
    source->ReadEntries(&entries);
    // "stale" is gone and "Empty", whose value is "", is left out.
    EXPECT_EQ(entries.Text(), "Zeta=z\r\nAlpha=a\r\n");
    source->SetSortSections(true);
    source->ReadEntries(&entries);
    EXPECT_EQ(entries.Text(), "Alpha=a\r\nZeta=z\r\n");

    TStringList written;
    written.Add("b=2");
    written.Add("a=1");
    source->SetSection("New");
    source->WriteEntries(&written);  // sorted first
    source->SetSection("Other");
    source->EraseEntries();
    EXPECT_EQ(ReadText(File("English")),
              "[Form1]\r\nZeta=\"z\"\r\nAlpha=a\r\nEmpty=\"\"\r\n\r\n[New]\r\na=\"1\"\r\nb=\"2\"\r\n\r\n");
    source->ClearEntries();  // the disk keeps its content until the next write
    source->SetSection("New");
    EXPECT_EQ(source->ReadEntry("a", "gone"), "gone");
    EXPECT_NE(ReadText(File("English")), "");
    source->WriteEntry("Only", "this");
    // After ClearEntries, one write rewrites the whole file with only the new entry.
    EXPECT_EQ(ReadText(File("English")), "[New]\r\nOnly=\"this\"\r\n\r\n");
}

// Replacing the list returns to Dansk, and with two entries index 2 is now out of bounds.
TEST_F(LanguageSource, AssigningLanguagesReturnsToTheBaseLanguage) {
    source->SetActiveLanguage(Deutsch);
    TStringList two;
    two.Add("English=" + File("English"));
    two.Add("Deutsch=" + File("Deutsch"));
    source->SetLanguages(&two);
    EXPECT_EQ(source->ActiveLanguage(), Dansk);
    EXPECT_EQ(source->Languages()->Count(), 2);
    EXPECT_THROW(source->SetActiveLanguage(2), EQLocalError);
}

// Registration lets the reader create TQLanguageSource by class name. The description is a format
// string filled with the stored index and three file paths.
TEST_F(LanguageSource, FromAFormTheStoredLanguageIsAppliedWhenLoaded) {
    RegisterLocalizationClasses();
    WriteLanguage("Svensk", "[General Settings]\r\nBiDiMode=1\r\n");
    const String description =
        "object Form1: TComponent\n"
        "  object Source1: TQLanguageSource\n"
        "    ActiveLanguage = %d\n"
        "    ActiveSettings.BiDiMode = bdRightToLeftReadingOnly\n"
        "    ActiveSettings.FontCharSet = 204\n"
        "    Languages.Strings = ('English=%s' 'Norsk=%s' 'Svensk=%s')\n"
        "    OriginalName = 'Dansk'\n"
        "    DefaultFileExt = 'lng'\n"
        "    About = 'ignored'\n"
        "  end\n"
        "end\n";
    // 7 lies beyond the three entries, so the reader drops it and Dansk stays active. Svensk opens
    // its file, so BiDiMode comes from that file.
    for (int stored : {int(Svensk), 7}) {
        TComponent form(nullptr);
        ReadForm(&form, Format(description, stored, File("English"), File("Norsk"), File("Svensk")));
        auto* loaded = static_cast<TQLanguageSource*>(form.FindComponent("Source1"));
        // An index beyond the list is dropped; the settings written with the
        // form never reach the settings.
        EXPECT_EQ(loaded->ActiveLanguage(), stored == 7 ? Dansk : Svensk);
        EXPECT_EQ(loaded->ActiveSettings()->BiDiMode(), stored == 7 ? bdLeftToRight : bdRightToLeft);
        EXPECT_EQ(loaded->ActiveSettings()->FontCharSet(), 1);
        EXPECT_EQ(loaded->About(), "");
    }
}

}  // namespace
}  // namespace vx::test
