// The program's four language files against the Danish forms they
// translate: every key names a component and a property its form's
// localizer translates, the files agree on their keys, and in every
// language the menus' access keys are unique within each menu.
#include "framework/portable/AnsiText.h"
#include "framework/portable/FormParser.h"
#include "framework/portable/Streams.h"
#include "framework/portable/StringList.h"
#include "framework/portable/SysUtils.h"
#include "localization/QLanguageFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace vx {
namespace {

const char* const kLanguageFiles[] = {"English", "Norsk", "Svensk", "Deutsch"};

String AppFile(const String& name) { return String(VX_APP_SOURCE_DIR) + name; }

using test::ReadText;

// A form description; the main window's template holds "@NAME@" where the
// build embeds pictures and skins, which this test does not need.
TFormObject ReadForm(const String& name) {
    String text = ReadText(AppFile(name));
    for (std::size_t at = text.find('@'); at != String::npos; at = text.find('@', at)) {
        const std::size_t end = text.find('@', at + 1);
        if (end == String::npos) break;
        text.erase(at, end + 1 - at);
    }
    return ParseForm(text.data(), text.size());
}

const TFormProperty* FindProp(const TFormObject& object, const char* path) {
    for (const TFormProperty& p : object.Props)
        if (SameText(p.Path, path)) return &p;
    return nullptr;
}

String Caption(const TFormObject& object) {
    const TFormProperty* caption = FindProp(object, "Caption");
    return caption ? caption->Value.Text : String();
}

void CollectNames(const TFormObject& object, std::set<String>& names) {
    for (const TFormObject& child : object.Children) {
        names.insert(UpperCase(child.Name));
        CollectNames(child, names);
    }
}

const TFormObject* FindObject(const TFormObject& object, const char* name) {
    if (SameText(object.Name, name)) return &object;
    for (const TFormObject& child : object.Children)
        if (const TFormObject* found = FindObject(child, name)) return found;
    return nullptr;
}

// A form as its language section sees it: its components and the
// properties its localizer translates.
struct LocalizedForm {
    TFormObject tree;
    std::set<String> components;
    std::set<String> propNames;
};

LocalizedForm ReadLocalizedForm(const String& file) {
    LocalizedForm form{ReadForm(file), {}, {}};
    CollectNames(form.tree, form.components);
    if (const TFormObject* localizer = FindObject(form.tree, "QFormLocalizer1"))
        if (const TFormProperty* names = FindProp(*localizer, "PropNames.Strings"))
            for (const TFormValue& name : names->Value.List) form.propNames.insert(UpperCase(name.Text));
    return form;
}

class LanguageFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        forms_ = new std::map<String, LocalizedForm>{{"Form1", ReadLocalizedForm("Unit1.dfm.in")},
                                                     {"PasswordDlg", ReadLocalizedForm("Unit2.dfm")},
                                                     {"PasswordDlg1", ReadLocalizedForm("Unit3.dfm")}};
    }
    static void TearDownTestSuite() { delete forms_; }

    static std::unique_ptr<TQLanguageFile> Language(const char* name) {
        const String file = AppFile(String("Languages/") + name + ".lng");
        EXPECT_TRUE(FileExists(file)) << file;
        return std::make_unique<TQLanguageFile>(file);
    }

    static inline std::map<String, LocalizedForm>* forms_ = nullptr;
};

TEST_F(LanguageFilesTest, EveryKeyNamesATranslatedPropertyOfItsForm) {
    std::map<String, std::set<String>> keysOfFirst;
    for (const char* language : kLanguageFiles) {
        SCOPED_TRACE(language);
        const std::unique_ptr<TQLanguageFile> file = Language(language);
        for (const auto& [section, form] : *forms_) {
            TStringList entries;
            file->ReadSectionValues(section, entries);
            EXPECT_GT(entries.Count(), 0) << section;
            std::set<String> keys;
            for (int i = 0; i < entries.Count(); ++i) {
                const String key = entries.Names(i);
                keys.insert(UpperCase(key));
                const std::size_t dot = key.rfind('.');
                const String component = dot == String::npos ? String() : key.substr(0, dot);
                const String property = key.substr(dot == String::npos ? 0 : dot + 1);
                if (!component.empty()) {
                    EXPECT_TRUE(form.components.count(UpperCase(component))) << section << ": " << key;
                }
                EXPECT_TRUE(form.propNames.count(UpperCase(property))) << section << ": " << key;
            }
            // A text one translation has, every translation has.
            auto [first, isFirst] = keysOfFirst.emplace(section, keys);
            if (!isFirst) {
                EXPECT_EQ(keys, first->second) << section;
            }
        }
    }
}

// The letter after "&" in lower case (code page 1252); 0 for a caption
// without an access key.
char AccessKey(const String& caption) {
    const std::size_t amp = caption.find('&');
    if (amp == String::npos || amp + 1 == caption.size()) return 0;
    const auto key = static_cast<unsigned char>(caption[amp + 1]);
    const bool upper = (key >= 'A' && key <= 'Z') || (key >= 0xC0 && key <= 0xDE && key != 0xD7);
    return char(upper ? key + 0x20 : key);
}

// The captions of one menu (the bar or a drop-down) in a language, and
// whether the language file gives each one or it stays Danish.
struct MenuCaption {
    String text;
    bool translated;
};

std::vector<MenuCaption> CaptionsOf(const std::vector<TFormObject>& items, const TQLanguageFile* file) {
    std::vector<MenuCaption> menu;
    for (const TFormObject& item : items) {
        const String danish = Caption(item);
        if (danish == "-") continue;
        const String translated = file ? file->ReadString("Form1", item.Name + ".Caption", String()) : String();
        menu.push_back(translated.empty() ? MenuCaption{danish, false} : MenuCaption{translated, true});
    }
    return menu;
}

TEST_F(LanguageFilesTest, NoTwoItemsOfAMenuShareAnAccessKey) {
    const TFormObject* bar = FindObject(forms_->at("Form1").tree, "MainMenu1");
    ASSERT_NE(bar, nullptr);
    std::vector<const std::vector<TFormObject>*> menus = {&bar->Children};
    for (const TFormObject& dropDown : bar->Children) menus.push_back(&dropDown.Children);

    std::vector<std::pair<String, std::unique_ptr<TQLanguageFile>>> languages;
    languages.emplace_back("Dansk", nullptr);
    for (const char* language : kLanguageFiles)
        languages.emplace_back(language, Language(language));
    for (const auto& [language, file] : languages) {
        SCOPED_TRACE(language);
        for (const auto* items : menus) {
            std::map<char, String> taken;
            for (const MenuCaption& caption : CaptionsOf(*items, file.get())) {
                const char key = AccessKey(caption.text);
                // Every caption a translation gives has a key; the Danish
                // ones are the forms' own.
                if (caption.translated) {
                    EXPECT_NE(key, 0) << caption.text;
                }
                if (key == 0) continue;
                const auto [at, fresh] = taken.emplace(key, caption.text);
                EXPECT_TRUE(fresh) << caption.text << " and " << at->second;
            }
        }
    }
}

}  // namespace
}  // namespace vx
