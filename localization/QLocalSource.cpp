/*
 * Implements the file-backed language sources. TQFileLanguageSource turns a language index into
 * the value part of the matching Languages entry. TQLanguageSource opens that file as a
 * TQLanguageFile when a language is opened, and sends entry reads and writes to the current
 * section. Every override calls its base first and only then acts on file_, and only when a file
 * is open. So while no file is open, the behaviour is the base class's.
 */
#include "localization/QLocalSource.h"

#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "localization/QLocalRConsts.h"

namespace vx {

// ---- TQFileLanguageSource ---------------------------------------------------------

const TClassInfo& TQFileLanguageSource::StaticClassInfo() {
    using S = TQFileLanguageSource;
    // Built once on the first call. Chaining the parent's info lets the registered properties
    // build on the inherited ones.
    static const TClassInfo info =
        TClassBuilder<S>("TQFileLanguageSource", TQCustomLanguageSource::StaticClassInfo())
            .Property("DefaultFileExt", &S::DefaultFileExt, &S::SetDefaultFileExt)
            .Build();
    return info;
}

String TQFileLanguageSource::GetFileName(int index) const {
    // The valid range is -1 .. Count - 1, where -1 is the base language; with three languages,
    // index 3 raises "Index out of bounds (3)".
    if (index < -1 || index > Languages()->Count() - 1) throw EQLocalError(Format(SQLocalIndexOutOfBounds, index));
    if (index == -1) return String();
    // The lookup goes by name, so when two entries share a name, a later index still yields the
    // first entry's value.
    return Languages()->Values(Languages()->Names(index));
}

void TQFileLanguageSource::Assign(const TPersistent* source) {
    TQCustomLanguageSource::Assign(source);
    // Only another file source carries an extension; any other source gets just the base Assign.
    if (const auto* other = dynamic_cast<const TQFileLanguageSource*>(source))
        defaultFileExt_ = other->defaultFileExt_;
}

// ---- TQLanguageSource ---------------------------------------------------------------

const TClassInfo& TQLanguageSource::StaticClassInfo() {
    using S = TQLanguageSource;
    // "_Version" is bound to the same accessors as "About".
    static const TClassInfo info = TClassBuilder<S>("TQLanguageSource", TQFileLanguageSource::StaticClassInfo())
                                       .Property("SortSections", &S::SortSections, &S::SetSortSections)
                                       .Property("About", &S::About, &S::SetAbout)
                                       .Property("_Version", &S::About, &S::SetAbout)
                                       .Creatable()
                                       .Build();
    return info;
}

TQLanguageSource::TQLanguageSource(TComponent* owner) : TQFileLanguageSource(owner) {}

// Inside the destructor this call resolves to this class's CloseLanguage, so the open file is
// released here.
TQLanguageSource::~TQLanguageSource() { CloseLanguage(); }

void TQLanguageSource::Assign(const TPersistent* source) {
    TQFileLanguageSource::Assign(source);
    if (const auto* other = dynamic_cast<const TQLanguageSource*>(source)) sortSections_ = other->sortSections_;
}

void TQLanguageSource::OpenLanguage() {
    TQFileLanguageSource::OpenLanguage();
    // Drops any file left from a previous language, so at most one file is open.
    CloseLanguage();
    // With no active language (-1), file_ stays null and entries fall back to the base class.
    if (ActiveLanguage() >= 0) file_ = std::make_unique<TQLanguageFile>(GetFileName(ActiveLanguage()));
}

void TQLanguageSource::CloseLanguage() {
    TQFileLanguageSource::CloseLanguage();
    file_.reset();
}

String TQLanguageSource::ReadEntry(const String& ident, const String& fallback) {
    // The base is always called, but its result is used only when no file is open or ident is
    // empty.
    const String inherited = TQFileLanguageSource::ReadEntry(ident, fallback);
    if (!file_ || ident.empty()) return inherited;
    return file_->ReadString(GetSection(), ident, fallback);
}

void TQLanguageSource::WriteEntry(const String& ident, const String& value) {
    TQFileLanguageSource::WriteEntry(ident, value);
    if (file_ && !ident.empty()) file_->WriteString(GetSection(), ident, value);
}

void TQLanguageSource::ReadEntries(TStrings* list) {
    TQFileLanguageSource::ReadEntries(list);
    if (!list || !file_) return;
    // The caller's list is emptied and refilled with the name=value lines of the current section.
    list->Clear();
    file_->ReadSectionValues(GetSection(), *list);
    // Only a TStringList can be sorted here; any other TStrings keeps the file's order.
    if (auto* sortable = dynamic_cast<TStringList*>(list); sortable && sortSections_) sortable->Sort();
}

void TQLanguageSource::WriteEntries(TStrings* list) {
    TQFileLanguageSource::WriteEntries(list);
    if (!list || !file_) return;
    // Sorts the caller's list in place before writing, so the caller also sees the new order.
    if (auto* sortable = dynamic_cast<TStringList*>(list); sortable && sortSections_) sortable->Sort();
    for (int i = 0; i < list->Count(); ++i)
        file_->WriteString(GetSection(), list->Names(i), list->ValueFromIndex(i));
}

void TQLanguageSource::EraseEntries() {
    TQFileLanguageSource::EraseEntries();
    // An empty section name leaves the file untouched.
    if (file_ && !GetSection().empty()) file_->EraseSection(GetSection());
}

void TQLanguageSource::ClearEntries() {
    TQFileLanguageSource::ClearEntries();
    // Clears the whole file, not only the current section.
    if (file_) file_->Clear();
}

}  // namespace vx
