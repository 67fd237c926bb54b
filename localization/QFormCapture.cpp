// Recording the form's texts: into Originals before the form is first
// translated, or into the active language's file when the form is saved.
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "localization/QFormLocal.h"
#include "localization/QLanguageFile.h"
#include "localization/QLocalUtils.h"

namespace vx {

void TQFormLocalizer::CaptureProps(const TStrings* list) {
    if (!Form() || !list || list->Count() == 0) return;
    SaveComponentTree(Form(), Form(), list, Form()->Name(), originals_.get());
}

void TQFormLocalizer::CaptureOriginals() {
    if (!Form()) return;
    originals_->Clear();
    CaptureProps(propNames_.get());
}

void TQFormLocalizer::Save() {
    if (Source() && ClearBeforeSave()) {
        Source()->SetSection(Form()->Name());
        Source()->EraseEntries();
    }
    SaveSection(Form()->Name());
}

void TQFormLocalizer::SaveSection(const String& sectionName) {
    // The base language has no file to save into.
    if (!Source() || Source()->ActiveLanguage() < 0 || !Form()) return;
    SaveComponentTree(Form(), Form(), propNames_.get(), sectionName, nullptr);
}

void TQFormLocalizer::SaveComponentTree(TComponent* c, TComponent* form, const TStrings* list,
                                        const String& section, TStrings* target) {
    // Component paths here, whole keys when applying.
    if (excluded_->IndexOf(ComponentPath(c, form)) < 0) SaveProps(c, target, list, String(), section);
    for (int i = 0; i < c->ComponentCount(); ++i) {
        TComponent* k = c->Components(i);
        if (excluded_->IndexOf(ComponentPath(k, form)) < 0) SaveProps(k, target, list, String(), section);
    }
}

bool TQFormLocalizer::ResolvePropPath(TObject*& obj, String& name) const {
    // One step only: a replacement that is itself replaced is not followed.
    if (dependencies_->IndexOfName(name) >= 0) return false;
    TObject* current = obj;
    String rest = name;
    for (std::size_t dot; (dot = rest.find('.')) != String::npos;) {
        const TPropInfo* prop = GetPropInfo(current, rest.substr(0, dot));
        if (!prop || prop->Kind != TTypeKind::Class) return false;
        current = dynamic_cast<TComponent*>(GetObjectProp(current, prop));
        if (!current) return false;
        rest.erase(0, dot + 1);
    }
    obj = current;
    name = rest;
    return true;
}

void TQFormLocalizer::SaveProps(TObject* x, TStrings* target, const TStrings* list, const String& prefix,
                                const String& section) {
    if (!x || !list) return;
    for (int i = 0; i < list->Count(); ++i) {
        const String entry = (*list)[i];
        TObject* obj = x;
        String name = entry;
        if (const int dependency = dependencies_->IndexOfName(entry); dependency >= 0) {
            name = dependencies_->ValueFromIndex(dependency);
            if (name != entry && !ResolvePropPath(obj, name)) {
                obj = x;
                name = entry;
            }
        }
        String text = GetPropText(obj, name, target, list, prefix, section);
        if (text.empty() && name != entry && HasOption(soIgnoreDependencyIfEmpty)) {
            obj = x;
            name = entry;
            text = GetPropText(obj, name, target, list, prefix, section);
        }
        // Nothing to translate in an empty text or one of blanks; any other
        // is recorded whole, its blanks included.
        if (Trim(text).empty() && !HasOption(soSaveEmpty)) continue;
        const String key = prefix.empty() ? PropertyKey(obj, Form(), name) : prefix + "." + name;
        if (key.empty()) continue;
        if (target) {
            target->SetValue(key, EncodeValue(text));
            continue;
        }
        if (!Source()) continue;
        Source()->SetSection(section.empty() ? Form()->Name() : section);
        auto* persistent = dynamic_cast<TPersistent*>(x);
        bool allow = true;
        DoPropertySaving(persistent, name, text, allow);
        // A veto ends this object's properties; the walk goes on with the next one.
        if (!allow) return;
        Source()->WriteEntry(key, text);
        DoPropertySaved(persistent, name, text);
    }
}

String TQFormLocalizer::GetPropText(TObject* obj, const String& name, TStrings* target, const TStrings* list,
                                    const String& prefix, const String& section) {
    const TPropInfo* prop = GetPropInfo(obj, name);
    if (!prop || PropertyKey(obj, Form(), name).empty()) return String();
    if (IsStringKind(prop->Kind)) return GetStrProp(obj, prop);
    if (prop->Kind != TTypeKind::Class) return String();
    TObject* value = GetObjectProp(obj, prop);
    if (auto* strings = dynamic_cast<TStrings*>(value)) return strings->CommaText();
    if (IsGridColumns(value)) return GridTitlesText(*static_cast<TCollection*>(value));
    if (auto* collection = dynamic_cast<TCollection*>(value)) {
        // Each item is an object of its own, addressed as Owner.Name[i].
        const String ownerPrefix = (prefix.empty() ? ComponentPath(obj, Form()) : prefix) + ".";
        for (int i = 0; i < collection->Count(); ++i)
            SaveProps(collection->Items(i), target, list, Format("%s%s[%d]", ownerPrefix, name, i), section);
    }
    return String();
}

}  // namespace vx
