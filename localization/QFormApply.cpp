// Applying a language to the form: reading the section, finding the object
// each key addresses, writing the texts, character set and reading order,
// and writing back the form's own texts.
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "localization/QFormLocal.h"
#include "localization/QLanguageFile.h"
#include "localization/QLocalUtils.h"

#include <algorithm>

namespace vx {

void TQFormLocalizer::LocalizeSection(const String& sectionName) {
    TQCustomLanguageSource* const source = Source();
    // Translation applies only with a source whose active index names a real language; -1, the
    // base language, or an index past the list takes the untranslated path.
    const bool translated = source && source->ActiveLanguage() >= 0 &&
                            source->ActiveLanguage() <= source->Languages()->Count() - 1;
    if (!translated) {
        // Untranslated, the form gets the default charset and left-to-right reading, and every
        // recorded original for a listed property name is written back.
        ApplyFontAndBiDi(Form(), kDefaultCharset, bdLeftToRight);
        RestoreOriginals();
        return;
    }
    const TBiDiMode mode = source->ActiveSettings()->BiDiMode();
    const TFontCharset charset = source->ActiveSettings()->FontCharSet();
    ApplyFontAndBiDi(Form(), charset, mode);
    // The section is chosen before reading so that ReadEntries returns only this form's name=value
    // pairs.
    source->SetSection(sectionName);
    TStringList entries;
    source->ReadEntries(&entries);
    // Only what the section names changes; everything else keeps what it shows.
    for (int i = 0; i < entries.Count(); ++i) {
        String key = entries.Names(i);
        // Exclusion is matched against the whole key as the file has it, before ResolveKey cuts
        // the object path off it.
        if (excluded_->IndexOf(key) >= 0) continue;
        TObject* obj = ResolveKey(key);
        // ResolveKey leaves only the property name in key, so Button1.Caption becomes Caption;
        // ApplyValue ignores a null object and a name not in PropNames.
        ApplyValue(obj, key, propNames_.get(), entries.ValueFromIndex(i));
    }
}

// Walks the dotted key from the form, removing one segment per step and leaving the final property
// name in key. A segment is looked up first as an owned component, then, if PropNames lists it, as
// a class property. Trace of Grid1.Columns[2].Title: Grid1 is found on the form, which leaves
// Columns[2].Title. The '[' at position 7 ends the segment Columns, leaving 2].Title. The
// collection index 2 is read up to "].", leaving Title, and the result is item 2.
TObject* TQFormLocalizer::ResolveKey(String& key) const {
    std::size_t separator = key.find('.');
    // A key without a dot addresses a property of the form itself.
    if (separator == String::npos) return Form();
    TObject* current = Form();
    while (separator != String::npos) {
        const String segment = key.substr(0, separator);
        key.erase(0, separator + 1);
        TObject* next = nullptr;
        if (auto* component = dynamic_cast<TComponent*>(current)) next = component->FindComponent(segment);
        if (!next && propNames_->IndexOf(segment) >= 0) {
            const TPropInfo* prop = GetPropInfo(current, segment);
            TObject* value = prop && prop->Kind == TTypeKind::Class ? GetObjectProp(current, prop) : nullptr;
            if (auto* collection = dynamic_cast<TCollection*>(value)) {
                // Columns[2].Title: the index runs up to "].".
                const std::size_t close = key.find("].");
                if (close != String::npos) {
                    int index = 0;
                    // A non-numeric or out-of-range index makes the whole key unresolvable rather
                    // than falling back to another object.
                    if (!TryStrToInt(key.substr(0, close), index) || index < 0 || index >= collection->Count())
                        return nullptr;
                    key.erase(0, close + 2);
                    next = collection->Items(index);
                }
            } else if (dynamic_cast<TPersistent*>(value)) {
                next = value;
            }
        }
        if (!next) return nullptr;
        current = next;
        // npos is the largest size_t, so std::min picks the nearer of '.' and '[' and a missing
        // one never wins.
        separator = std::min(key.find('.'), key.find('['));
    }
    // A walk that ends back on the form yields no object.
    return current == Form() ? nullptr : current;
}

// Writes text into obj's property only when list holds the name and the object publishes it.
// OnPropertyLocalizing may rewrite the text or veto the write, and OnPropertyLocalized follows
// every call that was not vetoed, even when the property's kind took no text.
void TQFormLocalizer::ApplyValue(TObject* obj, const String& propName, const TStrings* list, const String& text) {
    if (!obj || !list || list->IndexOf(propName) < 0) return;
    const TPropInfo* prop = GetPropInfo(obj, propName);
    if (!prop) return;
    auto* persistent = dynamic_cast<TPersistent*>(obj);
    bool allow = true;
    String newText = text;
    DoPropertyLocalizing(persistent, propName, newText, allow);
    if (!allow) return;
    if (IsStringKind(prop->Kind)) {
        // A property that shows nothing is never given a text.
        if (prop->SetStr && !GetStrProp(obj, prop).empty()) SetStrProp(obj, prop, newText);
    } else if (prop->Kind == TTypeKind::Class) {
        TObject* value = GetObjectProp(obj, prop);
        if (auto* strings = dynamic_cast<TStrings*>(value)) ApplyStringsText(*strings, newText);
        else if (IsGridColumns(value)) ApplyGridTitlesText(*static_cast<TCollection*>(value), newText);
    }
    DoPropertyLocalized(persistent, propName, newText);
}

// Sets charset and reading order on root and on each component it directly owns; the screen-wide
// fonts are set only when root is the form.
void TQFormLocalizer::ApplyFontAndBiDi(TComponent* root, TFontCharset charset, TBiDiMode mode) {
    if (root && root == Form()) ApplyScreenFonts(charset);
    if (!root) return;
    ApplyFont(root, charset);
    ApplyBiDi(root, mode);
    for (int i = 0; i < root->ComponentCount(); ++i) {
        ApplyFont(root->Components(i), charset);
        ApplyBiDi(root->Components(i), mode);
    }
}

void TQFormLocalizer::RestoreOriginals() { RestoreProps(propNames_.get()); }

// Writes back the recorded originals for the names in list and deletes each one used, so the next
// capture starts fresh; originals for other names stay.
void TQFormLocalizer::RestoreProps(const TStrings* list) {
    if (!Form() || !list || list->Count() == 0) return;
    int i = 0;
    while (i < originals_->Count()) {
        String key = originals_->Names(i);
        TObject* obj = ResolveKey(key);
        // The key has been cut to its property name by now, so the match is on names such as
        // Caption.
        if (list->IndexOf(key) < 0) {
            ++i;
            continue;
        }
        // Entries whose key no longer resolves go all the same.
        ApplyValue(obj, key, list, DecodeValue(originals_->ValueFromIndex(i)));
        // The index stays put after a deletion, since the next entry has moved into slot i.
        originals_->Delete(i);
    }
}

}  // namespace vx
