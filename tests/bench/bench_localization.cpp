// Switching the language of the program's three forms: the main window
// (with the language source) and the two password dialogs, each read from a
// form description with as many components as the real form has, and
// translated from language files on disk with a text for every caption and
// hint. One iteration is one switch; the goal is under 20 ms.
#include "framework/portable/Streams.h"
#include "localization/QFormLocal.h"
#include "localization/QLocalSource.h"
#include "tests/localization/FakeControls.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace vx;
using namespace vx::test;

struct FormShape {
    const char* name;
    int visual;     // labels, edits, buttons, panels, menu items: caption and hint
    int nonVisual;  // tables, data sources, image list, skin components
};

// The main window: toolbar and its 8 buttons, panel, 5 editors, memo,
// navigator, search edit and button, link label, 7 labels, menu bar with
// 15 items; 6 tables and sources, image list, search, skin data and store,
// manifest. The grid, the about box, the source and the localizer come on top.
constexpr FormShape kMainWindow{"Form1", 43, 11};
constexpr FormShape kLoginDialog{"PasswordDlg", 5, 0};
constexpr FormShape kChangeDialog{"PasswordDlg1", 7, 0};

String ControlName(int i) { return "Control" + std::to_string(i); }

// A description of the form, its texts in Danish.
String Description(const FormShape& shape, const String& sourceLines) {
    String text = "object " + String(shape.name) + ": TFakeForm\n  Caption = 'Vaultrix'\n";
    for (int i = 0; i < shape.visual; ++i) {
        text += "  object " + ControlName(i) + ": TFakeControl\n    Caption = 'Tekst " + std::to_string(i) +
                "'\n    Hint = 'Hjælp til " + std::to_string(i) + "'\n  end\n";
    }
    for (int i = 0; i < shape.nonVisual; ++i) text += "  object Component" + std::to_string(i) + ": TFakeAbout\n  end\n";
    if (shape.visual == kMainWindow.visual) {
        text += "  object DBGrid1: TFakeGrid\n    Columns = <\n";
        for (const char* title : {"Firma", "Adgang til", "BrugerID", "Kode"})
            text += "      item\n        Title.Caption = '" + String(title) + "'\n      end\n";
        text += "    >\n  end\n  object AboutBox1: TFakeAbout\n    Warning = 'Advarsel'\n  end\n";
    }
    text += sourceLines;
    text += "  object QFormLocalizer1: TQFormLocalizer\n";
    if (shape.visual == kMainWindow.visual) text += "    PropNames.Strings = ('Caption' 'Hint' 'Columns' 'Warning')\n";
    text += "  end\nend\n";
    return text;
}

// The section of one form in one language: every text it has.
String Section(const FormShape& shape, const char* language) {
    String text = "[" + String(shape.name) + "]\r\nCaption=\"Vaultrix " + language + "\"\r\n";
    for (int i = 0; i < shape.visual; ++i) {
        const String n = std::to_string(i);
        text += ControlName(i) + ".Caption=\"" + language + " text " + n + "\"\r\n";
        text += ControlName(i) + ".Hint=\"" + language + " hint " + n + "\"\r\n";
    }
    if (shape.visual == kMainWindow.visual) {
        text += "DBGrid1.Columns=\"" + String(language) + ",\"\"Access to\"\",UserID,Code\"\r\n";
        text += "AboutBox1.Warning=\"" + String(language) + "\"#13#10\"warning\"\r\n";
    }
    return text + "\r\n";
}

class ThreeForms {
public:
    ThreeForms() {
        folder_ = std::filesystem::temp_directory_path() / ("vx_bench_localization_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        String languages;
        for (const char* language : {"English", "Deutsch"}) {
            const String file = (folder_ / (String(language) + ".lng")).string();
            String content = "[General Settings]\r\nBiDiMode=0\r\nFontCharSet=DEFAULT_CHARSET\r\n\r\n";
            for (const FormShape* shape : {&kMainWindow, &kLoginDialog, &kChangeDialog})
                content += Section(*shape, language);
            WriteFile(file, content);
            languages += " '" + String(language) + "=" + file + "'";
        }
        const String source = "  object QLanguageSource1: TQLanguageSource\n    Languages.Strings = (" + languages +
                              ")\n    OriginalName = 'Dansk'\n  end\n";
        main_ = ReadFakeForm(Description(kMainWindow, source));
        source_ = static_cast<TQLanguageSource*>(main_->FindComponent("QLanguageSource1"));
        static_cast<TQFormLocalizer*>(main_->FindComponent("QFormLocalizer1"))->SetSource(source_);
        for (const FormShape* shape : {&kLoginDialog, &kChangeDialog}) {
            dialogs_.push_back(ReadFakeForm(Description(*shape, String())));
            static_cast<TQFormLocalizer*>(dialogs_.back()->FindComponent("QFormLocalizer1"))->SetSource(source_);
        }
    }
    ~ThreeForms() {
        dialogs_.clear();
        main_.reset();
        std::filesystem::remove_all(folder_);
    }

    TQLanguageSource& Source() const { return *source_; }
    const TFakeForm& Main() const { return *main_; }

private:
    static void WriteFile(const String& name, const String& text) {
        TFileStream file(name, fmCreate);
        file.WriteBuffer(text.data(), text.size());
    }

    std::filesystem::path folder_;
    std::unique_ptr<TFakeForm> main_;
    std::vector<std::unique_ptr<TFakeForm>> dialogs_;
    TQLanguageSource* source_ = nullptr;
};

// Alternates between two languages, one switch per iteration.
void Switch(benchmark::State& state, int first, int second, const char* firstCaption) {
    ThreeForms forms;
    int next = first;
    for (auto _ : state) {
        forms.Source().SetActiveLanguage(next);
        next = next == first ? second : first;
    }
    forms.Source().SetActiveLanguage(first);
    if (forms.Main().Caption != firstCaption) state.SkipWithError("the forms were not translated");
}

// English to German and back: read the file, apply every text.
void BM_SwitchBetweenTranslations(benchmark::State& state) { Switch(state, 0, 1, "Vaultrix English"); }
BENCHMARK(BM_SwitchBetweenTranslations)->Unit(benchmark::kMillisecond);

// Danish to English and back: also record and restore the forms' own texts.
void BM_SwitchBetweenDanishAndEnglish(benchmark::State& state) { Switch(state, -1, 0, "Vaultrix"); }
BENCHMARK(BM_SwitchBetweenDanishAndEnglish)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
