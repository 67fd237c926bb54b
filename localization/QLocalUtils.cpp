/*
 * Builds dotted keys from owner chains, and reads and writes texts, fonts and reading order purely
 * through published-property reflection. Windows classes are matched by walking class-name chains
 * instead of by type. Every helper checks that a property exists and has the expected kind before
 * getting or setting it, so objects lacking a property are skipped silently. The screen is a
 * file-level pointer, set by the platform layer and read only by ApplyScreenFonts.
 */
#include "localization/QLocalUtils.h"

#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"

#include <algorithm>

namespace vx {

namespace {

// The Windows layer's classes are known here only by name.
bool InheritsFromName(const TObject* obj, const char* className) {
    if (!obj) return false;
    // Walks up the parent chain, so descendants of className match too.
    for (const TClassInfo* c = &obj->ClassInfo(); c; c = c->Parent)
        if (c->Name == className) return true;
    return false;
}

const TPropInfo* PropOfKind(const TObject* obj, const char* name, TTypeKind kind) {
    const TPropInfo* prop = GetPropInfo(obj, name);
    // A property of another kind counts as absent; a string property named "Font", for example,
    // yields nullptr.
    return prop && prop->Kind == kind ? prop : nullptr;
}

TObject* ObjectProp(const TObject* obj, const char* name) {
    const TPropInfo* prop = PropOfKind(obj, name, TTypeKind::Class);
    return prop ? GetObjectProp(obj, prop) : nullptr;
}

// The title object of a column and its "Caption", or nullptr.
const TPropInfo* TitleCaption(const TCollectionItem* column, TObject*& title) {
    title = ObjectProp(column, "Title");
    const TPropInfo* caption = GetPropInfo(title, "Caption");
    // The caption is accepted only when it is a string-kind property.
    return caption && IsStringKind(caption->Kind) ? caption : nullptr;
}

// Enumerations only; a read-only one is left as it is.
void SetEnumIfPresent(TObject* obj, const char* name, int64_t value) {
    // A missing setter marks the property as read-only, so it is skipped.
    if (const TPropInfo* prop = PropOfKind(obj, name, TTypeKind::Enumeration); prop && prop->SetOrd)
        SetOrdProp(obj, prop, value);
}

void SetFontCharset(TObject* font, TFontCharset charset) {
    if (const TPropInfo* prop = GetPropInfo(font, "Charset"); prop && prop->SetOrd) SetOrdProp(font, prop, charset);
}

// Begins an update of a list or collection and ends it however the scope is left.
template <class T>
class UpdateScope {
public:
    // The update begins here and ends in the destructor, so an exception inside the scope still
    // closes the bracket. Copying is deleted so EndUpdate runs exactly once.
    explicit UpdateScope(T& target) : target_(target) { target_.BeginUpdate(); }
    ~UpdateScope() { target_.EndUpdate(); }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    T& target_;
};

// Stays null until the platform layer calls SetLocalizationScreen.
TObject* g_screen = nullptr;

}  // namespace

// ---- keys -----------------------------------------------------------------------

String ComponentPath(const TObject* x, const TComponent* form) {
    if (!x) return String();
    const auto* component = dynamic_cast<const TComponent*>(x);
    // Objects that are not components, and the form itself, both map to the form's name.
    if (!component || component == form) return form ? form->Name() : String();
    // A component without a name cannot be addressed, nor anything below it.
    if (component->Name().empty()) return String();
    String path = component->Name();
    // Prefixes owner names until the form is reached. Label1 owned by Panel1, which is owned by
    // Form1, gives "Panel1.Label1". If form is never met, the chain runs up to the topmost owner.
    for (const TComponent* owner = component->Owner(); owner && owner != form; owner = owner->Owner()) {
        if (owner->Name().empty()) return String();
        path = owner->Name() + "." + path;
    }
    return path;
}

String PropertyKey(const TObject* x, const TComponent* form, const String& prop) {
    // A prop made only of blanks gives an empty key.
    if (Trim(prop).empty()) return String();
    // Properties of the form itself carry no path, e.g. just "Caption".
    if (x == form) return prop;
    const String path = ComponentPath(x, form);
    return path.empty() ? String() : path + "." + prop;
}

// ---- grid columns ---------------------------------------------------------------

bool IsGridColumns(const TObject* obj) {
    return dynamic_cast<const TCollection*>(obj) && InheritsFromName(obj, "TDBGridColumns");
}

String GridTitlesText(const TCollection& columns) {
    TStringList titles;
    for (int i = 0; i < columns.Count(); ++i) {
        TObject* title = nullptr;
        const TPropInfo* caption = TitleCaption(columns.Items(i), title);
        // A column without a caption still adds an empty item, which keeps item i aligned with
        // column i.
        titles.Add(caption ? GetStrProp(title, caption) : String());
    }
    return titles.CommaText();
}

// ---- writing texts ----------------------------------------------------------------

void ApplyStringsText(TStrings& strings, const String& commaText) {
    TStringList items;
    items.SetCommaText(commaText);
    UpdateScope<TStrings> update(strings);
    while (strings.Count() > items.Count()) strings.Delete(items.Count());
    for (int i = 0; i < items.Count(); ++i) {
        // Put replaces only the text, so the objects attached to existing lines survive.
        if (i < strings.Count()) strings.Put(i, items[i]);
        else strings.Add(items[i]);
    }
}

void ApplyGridTitlesText(TCollection& columns, const String& commaText) {
    TStringList titles;
    titles.SetCommaText(commaText);
    UpdateScope<TCollection> update(columns);
    // Only the shorter count is used: 4 columns and 2 titles set columns 0 and 1 only.
    for (int i = 0, n = std::min(columns.Count(), titles.Count()); i < n; ++i) {
        TObject* title = nullptr;
        if (const TPropInfo* caption = TitleCaption(columns.Items(i), title)) SetStrProp(title, caption, titles[i]);
    }
}

void ApplyFont(TObject* x, TFontCharset charset) {
    TObject* font = ObjectProp(x, "Font");
    // A missing or non-font "Font" (null included) fails this check, and the object is left
    // untouched.
    if (!InheritsFromName(font, "TFont")) return;
    SetFontCharset(font, charset);
    // Ordinal 0 is false, so the control keeps its own font instead of following its parent's.
    SetEnumIfPresent(x, "ParentFont", 0);
}

void ApplyBiDi(TObject* x, TBiDiMode mode) {
    SetEnumIfPresent(x, "BiDiMode", mode);
    // Cleared after setting the mode, so the control keeps the new mode instead of inheriting its
    // parent's.
    SetEnumIfPresent(x, "ParentBiDiMode", 0);
}

// ---- the screen -------------------------------------------------------------------

void SetLocalizationScreen(TObject* screen) { g_screen = screen; }

TObject* LocalizationScreen() { return g_screen; }

void ApplyScreenFonts(TFontCharset charset) {
    if (!g_screen) return;
    // Any screen font that is missing or not a TFont is skipped.
    for (const char* name : {"HintFont", "MenuFont", "IconFont"}) {
        TObject* font = ObjectProp(g_screen, name);
        if (InheritsFromName(font, "TFont")) SetFontCharset(font, charset);
    }
}

}  // namespace vx
