/*
 * Exercises the form localizer against fake controls. The fixture reads a Danish main window from
 * a text description and attaches its localizer to the language source. Each test then switches
 * the source's active language and checks the resulting texts, fonts and reading order. Leaving
 * the base language records the form's own texts in Originals and applies the language file's
 * section named after the form. Returning restores from Originals and empties it. Further groups
 * check how keys resolve to objects, how comma lists reach string lists and grid titles, and how a
 * form that carries its own source behaves once read.
 */
#include "localization/QFormLocal.h"
#include "localization/QLocalUtils.h"
#include "tests/localization/FakeControls.h"
#include "tests/localization/LanguageFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace vx::test {
namespace {

// The main window as far as the localizer is concerned.
const char* const kMainForm = R"(object Form1: TFakeForm
  Caption = 'Vaultrix'
  object Label1: TFakeControl
    Caption = 'Firma'
    Hint = 'Firmaets navn'
  end
  object Label2: TFakeControl
    Caption = 'Adgang til'
  end
  object EmptyLabel: TFakeControl
  end
  object BlankLabel: TFakeControl
    Caption = '   '
  end
  object PaddedLabel: TFakeControl
    Caption = ' med blanke '
  end
  object Memo1: TFakeControl
    Lines.Strings = ('en' 'to' 'tre')
  end
  object DBGrid1: TFakeGrid
    Columns = <
      item
        Title.Caption = 'Firma'
      end
      item
        Title.Caption = 'Adgang til'
      end
      item
        Title.Caption = 'BrugerID'
      end
      item
        Title.Caption = 'Kode'
      end>
  end
  object AboutBox1: TFakeAbout
    Warning = 'Advarsel'
  end
  object QFormLocalizer1: TQFormLocalizer
    PropNames.Strings = ('Caption' 'Hint' 'Columns' 'Warning')
  end
end
)";

// English file for the main window. General Settings sets the reading order and character set that
// the character set test checks. Keys in [Form1] are paths below the form, so Form1.Caption and
// Nobody.Caption address nothing. [PasswordDlg] serves the dialog test, and EmptyLabel's entry
// shows that a caption that was empty stays empty.
const char* const kEnglish =
    "[General Settings]\r\n"
    "BiDiMode=1\r\n"
    "FontCharSet=RUSSIAN_CHARSET\r\n"
    "[Form1]\r\n"
    "Caption=Vaultrix EN\r\n"
    "Label1.Caption=Company\r\n"
    "Label1.Hint=The company's name\r\n"
    "Label2.Caption=Access to\r\n"
    "EmptyLabel.Caption=Never shown\r\n"
    "Memo1.Lines=one\r\n"
    "DBGrid1.Columns=Company,\"Access to\",UserID,Code\r\n"
    "AboutBox1.Warning=\"Warning\"#13#10\"text\"\r\n"
    "Form1.Caption=Not addressed so\r\n"
    "Nobody.Caption=No such component\r\n"
    "[PasswordDlg]\r\n"
    "Caption=Password\r\n"
    "OKBtn.Caption=Okay\r\n";

// Fixture in which the main window is read and its localizer is attached while Danish is active,
// so each test starts from the form as read, with Originals empty.
class FormLocalizer : public LanguageFixture {
protected:
    // The English file is written before any test can switch to it, and the localizer joins last,
    // once the form and the screen are in place.
    void SetUp() override {
        LanguageFixture::SetUp();
        // What the end of reading the main window does: the source is
        // initialised from then on, so switches record and notify.
        source->SetActiveLanguage(Dansk);
        // The hint, menu and icon fonts of this fake screen follow the language; TearDown clears
        // it so that no later test reaches a screen that went with this fixture.
        SetLocalizationScreen(&screen);
        WriteLanguage("English", kEnglish);
        form = ReadFakeForm(kMainForm);
        // The form description also gives this localizer its PropNames: Caption, Hint, Columns and
        // Warning. Lines is not among them, so Memo1 stays untranslated.
        localizer = static_cast<TQFormLocalizer*>(form->FindComponent("QFormLocalizer1"));
        localizer->SetSource(source);
    }
    void TearDown() override { SetLocalizationScreen(nullptr); }

    TFakeControl* Control(const char* name) const { return static_cast<TFakeControl*>(form->FindComponent(name)); }
    String Caption(const char* name) const { return Control(name)->Caption; }
    TFakeGridColumns* Columns() const { return static_cast<TFakeGrid*>(Control("DBGrid1"))->Columns(); }
    // The grid titles as one comma text, where a title holding a blank is quoted, as in "Adgang
    // til".
    String Titles() const { return GridTitlesText(*Columns()); }
    String Warning() const { return static_cast<TFakeAbout*>(form->FindComponent("AboutBox1"))->Warning; }

    TFakeScreen screen;
    std::unique_ptr<TFakeForm> form;
    TQFormLocalizer* localizer = nullptr;
};

// Repaints is read before the switch so the test can show that applying the titles repaints the
// grid exactly once.
TEST_F(FormLocalizer, DanishToEnglishAndBack) {
    const int repaints = Columns()->Repaints;
    // The switch records Originals, then applies [Form1]. Each stored value is quoted, and the
    // grid's comma text is quoted once more with its inner quotes doubled.
    source->SetActiveLanguage(English);

    // The form's own texts, recorded before the switch: no entry for an
    // empty or blank caption, blanks kept where there is text.
    EXPECT_EQ(localizer->Originals()->Text(),
              "Caption=\"Vaultrix\"\r\n"
              "Label1.Caption=\"Firma\"\r\n"
              "Label1.Hint=\"Firmaets navn\"\r\n"
              "Label2.Caption=\"Adgang til\"\r\n"
              "PaddedLabel.Caption=\" med blanke \"\r\n"
              "DBGrid1.Columns=\"Firma,\"\"Adgang til\"\",BrugerID,Kode\"\r\n"
              "AboutBox1.Warning=\"Advarsel\"\r\n");

    EXPECT_EQ(form->Caption, "Vaultrix EN");
    EXPECT_EQ(Caption("Label1"), "Company");
    EXPECT_EQ(Control("Label1")->Hint, "The company's name");
    EXPECT_EQ(Caption("Label2"), "Access to");
    EXPECT_EQ(Caption("EmptyLabel"), "");  // showed nothing, so gets nothing
    EXPECT_EQ(Control("Memo1")->Lines()->CommaText(), "en,to,tre");  // Lines is not translated here
    EXPECT_EQ(Titles(), "Company,\"Access to\",UserID,Code");
    EXPECT_EQ(Columns()->Repaints, repaints + 1);
    // The file's quoted parts, joined by the #13#10 code run, decode to a carriage return and a
    // line feed.
    EXPECT_EQ(Warning(), "Warning\r\ntext");

    // Back to the base language: every recorded text is written back and Originals is emptied, so
    // the next switch records afresh.
    source->SetActiveLanguage(Dansk);
    EXPECT_EQ(form->Caption, "Vaultrix");
    EXPECT_EQ(Caption("Label1"), "Firma");
    EXPECT_EQ(Control("Label1")->Hint, "Firmaets navn");
    EXPECT_EQ(Caption("PaddedLabel"), " med blanke ");
    EXPECT_EQ(Titles(), "Firma,\"Adgang til\",BrugerID,Kode");
    EXPECT_EQ(Warning(), "Advarsel");
    EXPECT_EQ(localizer->Originals()->Count(), 0);
}

// Going straight from one translation to another does not restore the originals in between, so
// only the keys present in the German file change.
TEST_F(FormLocalizer, TranslationToTranslationOverwritesOnlyWhatTheFileNames) {
    WriteLanguage("Deutsch", "[Form1]\r\nLabel2.Caption=Zugang zu\r\nDBGrid1.Columns=Firma,Zugang,Benutzer\r\n");
    source->SetActiveLanguage(English);
    source->SetActiveLanguage(Deutsch);
    EXPECT_EQ(Caption("Label1"), "Company");  // German lacks it: the English text stays
    EXPECT_EQ(Caption("Label2"), "Zugang zu");
    // Three items on four columns rename the first three; the fourth keeps Code from English.
    EXPECT_EQ(Titles(), "Firma,Zugang,Benutzer,Code");  // three items on four columns
    // Label1 returns to Firma, so Originals still holds what was recorded before English; the
    // English-to-German switch did not record again.
    source->SetActiveLanguage(Dansk);
    EXPECT_EQ(Caption("Label1"), "Firma");
    EXPECT_EQ(Titles(), "Firma,\"Adgang til\",BrugerID,Kode");
}

// BiDiMode=1 and FontCharSet from the English file reach the form, its controls and the screen
// fonts, and each control stops following its parent's font and reading order.
TEST_F(FormLocalizer, CharacterSetAndReadingOrderFollowTheLanguage) {
    source->SetActiveLanguage(English);
    for (TFakeControl* c : {static_cast<TFakeControl*>(form.get()), Control("Label1"), Control("DBGrid1")}) {
        EXPECT_EQ(c->Font()->Charset, 204) << c->Name();
        EXPECT_FALSE(c->ParentFont) << c->Name();
        EXPECT_EQ(c->BiDiMode, bdRightToLeft) << c->Name();
        EXPECT_FALSE(c->ParentBiDiMode) << c->Name();
    }
    for (TFakeFont* font : {screen.HintFont(), screen.MenuFont(), screen.IconFont()}) EXPECT_EQ(font->Charset, 204);

    // Returning to Danish sets character set 1 and left-to-right again, but ParentFont is not
    // given back.
    source->SetActiveLanguage(Dansk);
    EXPECT_EQ(Control("Label1")->Font()->Charset, 1);
    EXPECT_EQ(Control("Label1")->BiDiMode, bdLeftToRight);
    EXPECT_FALSE(Control("Label1")->ParentFont);  // each control keeps its own font from now on
    EXPECT_EQ(screen.MenuFont()->Charset, 1);
}

// A form joining a source that is already on English is recorded and translated within SetSource,
// from the section named after its own form, PasswordDlg.
TEST_F(FormLocalizer, DialogJoiningATranslatedSourceIsTranslatedAtOnce) {
    source->SetActiveLanguage(English);
    const auto dialog = ReadFakeForm(R"(object PasswordDlg: TFakeForm
  Caption = 'Vaultrix'
  object OKBtn: TFakeControl
    Caption = 'OK'
  end
  object QFormLocalizer1: TQFormLocalizer
  end
end
)");
    auto* dialogLocalizer = static_cast<TQFormLocalizer*>(dialog->FindComponent("QFormLocalizer1"));
    dialogLocalizer->SetSource(source);
    EXPECT_EQ(dialog->Caption, "Password");
    EXPECT_EQ(static_cast<TFakeControl*>(dialog->FindComponent("OKBtn"))->Caption, "Okay");
    EXPECT_EQ(dialog->Font()->Charset, 204);

    // The main window goes, and its source with it: the dialog returns to
    // its own texts and the default character set.
    form.reset();
    // Freeing the owner frees the source. The checks below show that in doing so the dialog's
    // localizer was detached and its form restored.
    owner.reset();
    EXPECT_EQ(dialogLocalizer->Source(), nullptr);
    EXPECT_EQ(dialog->Caption, "Vaultrix");
    EXPECT_EQ(static_cast<TFakeControl*>(dialog->FindComponent("OKBtn"))->Caption, "OK");
    EXPECT_EQ(dialog->Font()->Charset, 1);
    EXPECT_EQ(dialog->BiDiMode, bdLeftToRight);
}

// Detaching restores the form and removes the localizer from the source's list, so later switches
// leave the form alone.
TEST_F(FormLocalizer, DetachingFromATranslatedSourceRestoresTheForm) {
    source->SetActiveLanguage(English);
    localizer->SetSource(nullptr);
    EXPECT_EQ(Caption("Label1"), "Firma");
    EXPECT_TRUE(source->Localizers().empty());
    source->SetActiveLanguage(Dansk);
    source->SetActiveLanguage(English);
    EXPECT_EQ(Caption("Label1"), "Firma");  // no longer follows
}

// A localizer needs an owner, and a form may hold only one. Each refusal raises EQLocalError,
// whose message the lambda returns instead of "created".
TEST_F(FormLocalizer, OneLocalizerPerOwnerAndNoneWithoutOwner) {
    auto message = [](auto&& create) -> String {
        try {
            create();
        } catch (const EQLocalError& e) {
            return e.Message();
        }
        return "created";
    };
    EXPECT_EQ(message([] { TQFormLocalizer orphan(nullptr); }), "Owner is not specified!");
    // The count is taken first to show that the refused localizer does not stay among the form's
    // components.
    const int count = form->ComponentCount();
    EXPECT_EQ(message([&] { new TQFormLocalizer(form.get()); }),
              "'Form1' already contains instance of TQFormLocalizer class!");
    EXPECT_EQ(form->ComponentCount(), count);  // the refused one left its owner
}

// Label1's key blocks its translation, yet its original is still recorded. Label2's path keeps it
// out of Originals, yet its translation still applies, so going back to Danish cannot undo it.
TEST_F(FormLocalizer, ExcludedMeansWholeKeysWhenApplyingAndPathsWhenRecording) {
    TStringList excluded;
    excluded.Add("label1.caption");  // a key
    excluded.Add("Label2");          // a component path
    localizer->SetExcluded(&excluded);
    source->SetActiveLanguage(English);
    EXPECT_EQ(Caption("Label1"), "Firma");      // its key is excluded
    EXPECT_EQ(Caption("Label2"), "Access to");  // a path does not match the key
    EXPECT_EQ(localizer->Originals()->Values("Label1.Caption"), "\"Firma\"");
    EXPECT_EQ(localizer->Originals()->IndexOfName("Label2.Caption"), -1);
    source->SetActiveLanguage(Dansk);
    EXPECT_EQ(Caption("Label2"), "Access to");  // nothing was recorded to restore it
}

// A new PropNames while translated restores dropped properties at once and records added ones, but
// applies nothing new until Localize is called.
TEST_F(FormLocalizer, ChangingPropNamesWhileTranslated) {
    source->SetActiveLanguage(English);
    TStringList names;
    names.Add("Caption");
    names.Add("Warning");
    names.Add("Columns");
    names.Add("Lines");
    localizer->SetPropNames(&names);
    EXPECT_EQ(Control("Label1")->Hint, "Firmaets navn");  // Hint dropped: its own text is back
    EXPECT_EQ(localizer->Originals()->IndexOfName("Label1.Hint"), -1);
    EXPECT_EQ(localizer->Originals()->Values("Memo1.Lines"), "\"en,to,tre\"");  // Lines added: recorded
    EXPECT_EQ(Control("Memo1")->Lines()->CommaText(), "en,to,tre");          // but not yet translated
    // Localize applies the active language again with the new names. Memo1.Lines=one replaces the
    // whole list, whereas grid titles keep columns beyond the text.
    localizer->Localize();
    EXPECT_EQ(Control("Memo1")->Lines()->CommaText(), "one");  // the shorter list loses lines from the end
    source->SetActiveLanguage(Dansk);
    EXPECT_EQ(Control("Memo1")->Lines()->CommaText(), "en,to,tre");
}

// Each capture starts from an empty Originals, so an entry whose text has since become empty
// vanishes instead of keeping its first value.
TEST_F(FormLocalizer, CaptureTwiceKeepsOnlyTheSecondRecording) {
    localizer->CaptureOriginals();
    Control("Label1")->Caption = "";
    Control("Label2")->Caption = "Changed";
    localizer->CaptureOriginals();
    EXPECT_EQ(localizer->Originals()->IndexOfName("Label1.Caption"), -1);
    EXPECT_EQ(localizer->Originals()->Values("Label2.Caption"), "\"Changed\"");
}

// With soSaveEmpty, empty and blank captions are recorded as quoted empty or blank values.
// Applying still leaves EmptyLabel empty, as its original was empty.
TEST_F(FormLocalizer, SaveEmptyRecordsEmptyTextsThatApplyingNeverSets) {
    // SaveOptions is a bit set, with each option naming a bit position.
    localizer->SetSaveOptions(1u << soSaveEmpty);
    source->SetActiveLanguage(English);
    EXPECT_EQ(localizer->Originals()->Values("EmptyLabel.Caption"), "\"\"");
    EXPECT_EQ(localizer->Originals()->Values("BlankLabel.Caption"), "\"   \"");
    EXPECT_EQ(Caption("EmptyLabel"), "");
    source->SetActiveLanguage(Dansk);
    EXPECT_EQ(Caption("BlankLabel"), "   ");
    EXPECT_EQ(localizer->Originals()->Count(), 0);
}

// OnPropertyLocalizing sees each text before it is set and may rewrite it or veto it.
// OnPropertyLocalized is told the property name and the text from the file.
TEST_F(FormLocalizer, PropertyEventsMayChangeOrVetoAText) {
    localizer->OnPropertyLocalizing = [&](TObject* sender, TPersistent* obj, const String& prop, String& text,
                                          bool& allow) {
        EXPECT_EQ(sender, localizer);
        if (obj == Control("Label2")) allow = false;
        if (obj == Control("Label1") && prop == "Caption") text = "<" + text + ">";
    };
    std::vector<String> localized;
    localizer->OnPropertyLocalized = [&](TObject*, TPersistent*, const String& prop, const String& text) {
        localized.push_back(prop + "=" + text);
    };
    source->SetActiveLanguage(English);
    EXPECT_EQ(Caption("Label1"), "<Company>");
    EXPECT_EQ(Caption("Label2"), "Adgang til");
    // Told for every property it reached, whatever the kind and even when left empty.
    EXPECT_NE(std::find(localized.begin(), localized.end(), "Caption=Never shown"), localized.end());
    EXPECT_NE(std::find(localized.begin(), localized.end(), "Columns=Company,\"Access to\",UserID,Code"),
              localized.end());
}

// ClearBeforeSave erases the form's section first, so Stale.Caption goes while [Other] stays; the
// form's section is then written after it.
TEST_F(FormLocalizer, SavesTheFormIntoTheActiveLanguageFile) {
    WriteLanguage("Norsk", "[Form1]\r\nStale.Caption=gone after the clear\r\n[Other]\r\nKey=kept\r\n");
    source->SetActiveLanguage(Norsk);
    localizer->SetClearBeforeSave(true);
    localizer->OnPropertySaving = [&](TObject*, TPersistent* obj, const String& prop, String& text, bool& allow) {
        if (obj == Control("Label1") && prop == "Caption") allow = false;  // and Label1's hint with it
        if (obj == form.get()) text = "Lagret";
    };
    // Norsk's file has no entries for these controls, so the form still shows its Danish texts.
    // Those are what Save writes, each quoted, with the event's changes.
    localizer->Save();
    EXPECT_EQ(ReadText(File("Norsk")),
              "[Other]\r\n"
              "Key=kept\r\n"
              "\r\n"
              "[Form1]\r\n"
              "Caption=\"Lagret\"\r\n"
              "Label2.Caption=\"Adgang til\"\r\n"
              "PaddedLabel.Caption=\" med blanke \"\r\n"
              "DBGrid1.Columns=\"Firma,\"\"Adgang til\"\",BrugerID,Kode\"\r\n"
              "AboutBox1.Warning=\"Advarsel\"\r\n"
              "\r\n");
    // With the base language active, Save is expected to return without writing or throwing.
    source->SetActiveLanguage(Dansk);
    localizer->Save();  // the base language has no file to save into
}

// ---- keys ---------------------------------------------------------------------------

class PropertyKeys : public ::testing::Test {
protected:
    // A form built in code in which Label1 appears twice, on the form and inside Panel1, so keys
    // must be told apart by their path. The tabs and the one-column grid give collection items to
    // address.
    void SetUp() override {
        RegisterFakeControls();
        form.SetName("Form1");
        localizer = new TQFormLocalizer(&form);
        panel = new TFakeControl(&form);
        panel->SetName("Panel1");
        inner = new TFakeControl(panel);
        inner->SetName("Label1");  // the same name as a label of the form itself
        label = new TFakeControl(&form);
        label->SetName("Label1");
        tabs = new TFakeTabs(&form);
        tabs->SetName("Tabs1");
        for (const char* caption : {"Oversigt", "Detaljer"})
            static_cast<TFakeItem*>(tabs->Tabs()->Add())->Caption = caption;
        grid = new TFakeGrid(&form);
        grid->SetName("DBGrid1");
        grid->Columns()->Add();
        // Tabs and Columns must be among the names for ResolveKey to enter those collections, as
        // the last check of the resolve test shows for Tabs.
        for (const char* name : {"Caption", "Hint", "Tabs", "Columns", "Title"}) names.Add(name);
        localizer->SetPropNames(&names);
    }

    // ResolveKey consumes the key: when it succeeds, rest holds the property name left after the
    // object path.
    TObject* Resolve(const char* key, String& rest) const {
        rest = key;
        return localizer->ResolveKey(rest);
    }

    TFakeForm form{nullptr};
    TStringList names;
    TQFormLocalizer* localizer = nullptr;
    TFakeControl* panel = nullptr;
    TFakeControl* inner = nullptr;
    TFakeControl* label = nullptr;
    TFakeTabs* tabs = nullptr;
    TFakeGrid* grid = nullptr;
};

// A path is the chain of names from the component up to the form, leaving the form out. Any
// unnamed link gives an empty path, while the form itself or a non-component gives the form's
// name. A key for the form has no path, and a blank property gives no key.
TEST_F(PropertyKeys, PathsRunThroughNamedOwners) {
    EXPECT_EQ(ComponentPath(inner, &form), "Panel1.Label1");
    EXPECT_EQ(ComponentPath(label, &form), "Label1");
    EXPECT_EQ(ComponentPath(&form, &form), "Form1");
    EXPECT_EQ(ComponentPath(tabs->Tabs()->Items(0), &form), "Form1");  // no component
    EXPECT_EQ(ComponentPath(nullptr, &form), "");
    EXPECT_EQ(PropertyKey(inner, &form, "Caption"), "Panel1.Label1.Caption");
    EXPECT_EQ(PropertyKey(&form, &form, "Caption"), "Caption");
    EXPECT_EQ(PropertyKey(label, &form, "  "), "");

    auto* unnamedOwner = new TFakeControl(&form);
    auto* below = new TFakeControl(unnamedOwner);
    below->SetName("Below");
    auto* unnamed = new TFakeControl(panel);
    EXPECT_EQ(ComponentPath(below, &form), "");
    EXPECT_EQ(ComponentPath(unnamed, &form), "");
    EXPECT_EQ(PropertyKey(unnamed, &form, "Hint"), "");
}

// One key, the object it should reach (named as in the map below), and the property left over, or
// null where resolving fails.
struct ResolveCase {
    const char* key;
    const char* target;  // which object: form, inner, label, tab1, title0, none
    const char* property;
};

TEST_F(PropertyKeys, ResolveKeyFindsComponentsItemsAndSubObjects) {
    const ResolveCase cases[] = {
        {"Caption", "form", "Caption"},
        {"Label1.Caption", "label", "Caption"},
        {"panel1.label1.Hint", "inner", "Hint"},
        {"Tabs1.Tabs[1].Caption", "tab1", "Caption"},
        {"DBGrid1.Columns[0].Title.Caption", "title0", "Caption"},
        {"Tabs1.Tabs[2].Caption", "none", nullptr},   // out of range
        {"Tabs1.Tabs[x].Caption", "none", nullptr},   // not an integer
        {"Tabs1.Tabs.Caption", "none", nullptr},      // a collection needs an index
        {"Form1.Caption", "none", nullptr},           // the form is addressed without a prefix
        {"Nobody.Caption", "none", nullptr},
        {"Panel1.Nobody.Caption", "none", nullptr},
    };
    // The column's Title is a sub-object reached through Columns[0].Title, one step beyond the
    // collection item.
    const std::map<String, TObject*> objects = {
        {"form", &form},
        {"inner", inner},
        {"label", label},
        {"tab1", tabs->Tabs()->Items(1)},
        {"title0", static_cast<TFakeColumn*>(grid->Columns()->Items(0))->Title()},
        {"none", nullptr}};
    for (const ResolveCase& c : cases) {
        String rest;
        EXPECT_EQ(Resolve(c.key, rest), objects.at(c.target)) << c.key;
        if (c.property) {
            EXPECT_EQ(rest, c.property) << c.key;
        }
    }
    // A collection is entered only when its property is one of PropNames.
    names.Delete(names.IndexOf("Tabs"));
    // The list is passed again after the edit. Tabs is no longer a property to enter, so the key
    // that reached tab 1 now fails.
    localizer->SetPropNames(&names);
    String rest;
    EXPECT_EQ(Resolve("Tabs1.Tabs[1].Caption", rest), nullptr);
}

// Collection items are recorded under indexed keys and restored by that index, and restoring
// empties Originals.
TEST_F(PropertyKeys, CollectionItemsAreRecordedAndAppliedByIndex) {
    localizer->CaptureOriginals();
    EXPECT_EQ(localizer->Originals()->Values("Tabs1.Tabs[0].Caption"), "\"Oversigt\"");
    EXPECT_EQ(localizer->Originals()->Values("Tabs1.Tabs[1].Caption"), "\"Detaljer\"");
    static_cast<TFakeItem*>(tabs->Tabs()->Items(1))->Caption = "Details";
    localizer->RestoreOriginals();
    EXPECT_EQ(static_cast<TFakeItem*>(tabs->Tabs()->Items(1))->Caption, "Detaljer");
    EXPECT_EQ(localizer->Originals()->Count(), 0);
}

// The dependency Caption=Buddy.Hint makes an object that has a Buddy record the buddy's Hint,
// under the buddy's own path, in place of its own Caption. An object without a Buddy records its
// Caption as usual.
TEST_F(PropertyKeys, DependenciesRecordAnotherPropertyInstead) {
    auto* buddy = new TFakeControl(&form);
    buddy->SetName("Buddy1");
    buddy->Hint = "Vennens hint";
    tabs->Caption = "Faner";
    tabs->Buddy = buddy;
    label->Caption = "Etiket";
    names.Clear();
    names.Add("Caption");
    localizer->SetPropNames(&names);
    TStringList dependencies;
    dependencies.Add("Caption=Buddy.Hint");
    localizer->SetDependencies(&dependencies);

    TStringList recorded;
    localizer->SaveProps(tabs, &recorded, &names, String(), "Form1");
    EXPECT_EQ(recorded.Text(), "Buddy1.Hint=\"Vennens hint\"\r\n");

    recorded.Clear();
    localizer->SaveProps(label, &recorded, &names, String(), "Form1");  // no Buddy: its own caption
    EXPECT_EQ(recorded.Text(), "Label1.Caption=\"Etiket\"\r\n");

    recorded.Clear();
    // With the buddy's hint empty nothing is recorded, unless soIgnoreDependencyIfEmpty is set,
    // which falls back to the object's own Caption.
    buddy->Hint = "";
    localizer->SaveProps(tabs, &recorded, &names, String(), "Form1");
    EXPECT_EQ(recorded.Text(), "");
    localizer->SetSaveOptions(1u << soIgnoreDependencyIfEmpty);
    localizer->SaveProps(tabs, &recorded, &names, String(), "Form1");
    EXPECT_EQ(recorded.Text(), "Tabs1.Caption=\"Faner\"\r\n");
}

// ---- applying lists ----------------------------------------------------------------

TEST(ApplyText, StringsAreReplacedInPlaceWithinOneUpdate) {
    TStringList lines;
    TObject marker;
    lines.AddObject("one", &marker);
    lines.Add("two");
    lines.Add("three");
    int changes = 0;
    lines.OnChange = [&](TObject*) { ++changes; };
    ApplyStringsText(lines, "\"en, to\" tre");
    EXPECT_EQ(lines.Text(), "en, to\r\ntre\r\n");
    EXPECT_EQ(lines.Objects(0), &marker);  // the line's object stays
    EXPECT_EQ(changes, 1);
    // Four items on two lines: the list grows to hold them all.
    ApplyStringsText(lines, "a,b,c,d");
    EXPECT_EQ(lines.CommaText(), "a,b,c,d");
}

// Titles are set position by position up to the shorter of the list and the columns. Extra columns
// keep their titles, extra items are dropped, and each call repaints once and ends its update.
TEST(ApplyText, GridTitlesStopAtTheShorterOfBoth) {
    TFakeGrid grid(nullptr);
    for (const char* title : {"Firma", "Adgang til", "BrugerID", "Kode"})
        static_cast<TFakeColumn*>(grid.Columns()->Add())->Title()->Caption = title;
    const int repaints = grid.Columns()->Repaints;
    ApplyGridTitlesText(*grid.Columns(), "A,B,C");
    EXPECT_EQ(GridTitlesText(*grid.Columns()), "A,B,C,Kode");
    ApplyGridTitlesText(*grid.Columns(), "1,2,3,4,5,6");
    EXPECT_EQ(GridTitlesText(*grid.Columns()), "1,2,3,4");
    EXPECT_EQ(grid.Columns()->Repaints, repaints + 2);  // once per text
    EXPECT_EQ(grid.Columns()->UpdateCount(), 0);
}

// ---- loading ------------------------------------------------------------------------

TEST(LoadedForm, WithItsSourceAndAStoredLanguageIsTranslatedOnceRead) {
    const TestFolder folder;
    // A form read with its source in the same description, a language
    // stored: the localizer records and translates once loading ends.
    const String file = folder.File("loc_loaded_English.lng");
    // The path is built into the description so the source reads this test's own file.
    WriteText(file, "[Form1]\r\nCaption=Loaded\r\nLabel1.Caption=Label\r\n");
    const auto form = ReadFakeForm(R"(object Form1: TFakeForm
  Caption = 'Indlæst'
  object Label1: TFakeControl
    Caption = 'Etiket'
  end
  object QLanguageSource1: TQLanguageSource
    ActiveLanguage = 0
    Languages.Strings = ('English=)" + file + R"(')
  end
  object QFormLocalizer1: TQFormLocalizer
    Source = QLanguageSource1
  end
end
)");
    auto* source = static_cast<TQLanguageSource*>(form->FindComponent("QLanguageSource1"));
    auto* localizer = static_cast<TQFormLocalizer*>(form->FindComponent("QFormLocalizer1"));
    EXPECT_EQ(localizer->Source(), source);
    EXPECT_EQ(form->Caption, "Loaded");
    EXPECT_EQ(static_cast<TFakeControl*>(form->FindComponent("Label1"))->Caption, "Label");
    // Switching to -1, the base language, restores the texts recorded when loading ended.
    source->SetActiveLanguage(-1);
    EXPECT_EQ(static_cast<TFakeControl*>(form->FindComponent("Label1"))->Caption, "Etiket");
}

TEST(LoadedForm, FormOwningItsLocalizerBeforeItsSourceGoesCleanly) {
    const TestFolder folder;
    // Newest first: the source goes while the older localizer still stands.
    auto form = std::make_unique<TFakeForm>(nullptr);
    form->SetName("Form1");
    auto* localizer = new TQFormLocalizer(form.get());
    auto* label = new TFakeControl(form.get());
    label->SetName("Label1");
    label->Caption = "Etiket";
    auto* source = new TQLanguageSource(form.get());
    // This file is never written, so English is an empty language here.
    source->Languages()->Add("English=" + folder.File("loc_no_such_file.lng"));
    localizer->SetSource(source);
    source->SetActiveLanguage(0);
    // Only the order of destruction is tested here: the test passes if tearing down the form
    // touches nothing already freed.
    form.reset();  // AddressSanitizer reports any use of what has gone
}

}  // namespace
}  // namespace vx::test
