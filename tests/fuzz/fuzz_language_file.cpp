// Language files and their values: any input reads as a language, every
// value decodes, encoding then decoding gives the text back, and the
// entries of the "Form1" section are applied to a small form through the
// localizer's key resolution, never crashing whatever the keys and texts.
#include "localization/QFormLocal.h"
#include "localization/QLanguageFile.h"
#include "localization/QLocal.h"
#include "tests/localization/FakeControls.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace vx;
using namespace vx::test;

void CheckRoundTrip(std::string_view text) {
    if (DecodeValue(EncodeValue(text)) != text) __builtin_trap();
}

// A form with a nested owner, a grid, a string list and a plain collection.
struct SmallForm {
    SmallForm() {
        form.SetName("Form1");
        form.Caption = "Vaultrix";
        localizer = new TQFormLocalizer(&form);
        auto* panel = new TFakeControl(&form);
        panel->SetName("Panel1");
        auto* label = new TFakeControl(panel);
        label->SetName("Label1");
        label->Caption = "Firma";
        auto* memo = new TFakeControl(&form);
        memo->SetName("Memo1");
        memo->Lines()->SetCommaText("en,to,tre");
        auto* grid = new TFakeGrid(&form);
        grid->SetName("DBGrid1");
        for (const char* title : {"Firma", "Adgang til", "BrugerID", "Kode"})
            static_cast<TFakeColumn*>(grid->Columns()->Add())->Title()->Caption = title;
        auto* tabs = new TFakeTabs(&form);
        tabs->SetName("Tabs1");
        static_cast<TFakeItem*>(tabs->Tabs()->Add())->Caption = "Oversigt";
        TStringList names;
        names.SetCommaText("Caption,Hint,Columns,Lines,Tabs,Title,Warning");
        localizer->SetPropNames(&names);
    }
    TFakeForm form{nullptr};
    TQFormLocalizer* localizer;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    DecodeValue(input);
    CheckRoundTrip(input);

    TQLanguageFile file(data, size);
    TStringList sections, keys, values;
    file.ReadSections(sections);
    for (int s = 0; s < sections.Count(); ++s) {
        file.ReadSection(sections[s], keys);
        values.Clear();
        file.ReadSectionValues(sections[s], values);
        for (int k = 0; k < keys.Count(); ++k) CheckRoundTrip(file.ReadString(sections[s], keys[k], String()));
    }
    FontCharSetFromName(file.ReadString("General Settings", "FontCharSet", "DEFAULT_CHARSET"));

    // What a stored text turns into must be what is read back.
    const String text(input.substr(0, 64));
    file.WriteString("Fuzz", "Key", text);
    if (file.ReadString("Fuzz", "Key", String()) != text) __builtin_trap();

    SmallForm small;
    values.Clear();
    file.ReadSectionValues("Form1", values);
    for (int i = 0; i < values.Count(); ++i) {
        String key = values.Names(i);
        TObject* obj = small.localizer->ResolveKey(key);
        small.localizer->ApplyValue(obj, key, small.localizer->PropNames(), values.ValueFromIndex(i));
    }
    return 0;
}
