// Language sources that keep their languages in files.
//
//   TQFileLanguageSource  maps a language index to its file name
//   TQLanguageSource      keeps the active language's file open and reads
//                         and writes its entries; the class the program uses
#pragma once

#include "localization/QLanguageFile.h"
#include "localization/QLocal.h"

#include <memory>

namespace vx {

class TQFileLanguageSource : public TQCustomLanguageSource {
    VX_CLASS(TQFileLanguageSource, TQCustomLanguageSource)

    explicit TQFileLanguageSource(TComponent* owner) : TQCustomLanguageSource(owner) {}

    // Kept for the form only: file names are used exactly as Languages gives them.
    const String& DefaultFileExt() const { return defaultFileExt_; }
    void SetDefaultFileExt(const String& value) { defaultFileExt_ = value; }

    // "" for -1, else the text after the first '=' of the entry with that
    // entry's name (the first of equal names wins); raises EQLocalError
    // "Index out of bounds (%d)" outside -1 .. count - 1.
    String GetFileName(int index) const;

    void Assign(const TPersistent* source) override;

private:
    String defaultFileExt_ = "lng";
};

class TQLanguageSource : public TQFileLanguageSource {
    VX_CLASS(TQLanguageSource, TQFileLanguageSource)

    explicit TQLanguageSource(TComponent* owner);
    ~TQLanguageSource() override;

    bool SortSections() const { return sortSections_; }
    void SetSortSections(bool value) { sortSections_ = value; }
    // The open language file; nullptr while the base language is active.
    TQLanguageFile* LanguageFile() const { return file_.get(); }
    // Published as "About" and "_Version": read as empty, ignore what is assigned.
    String About() const { return String(); }
    void SetAbout(const String&) {}

    void Assign(const TPersistent* source) override;

    void OpenLanguage() override;
    void CloseLanguage() override;
    bool IsReadOnly() const override { return false; }
    String ReadEntry(const String& ident, const String& fallback) override;
    void WriteEntry(const String& ident, const String& value) override;
    void ReadEntries(TStrings* list) override;
    void WriteEntries(TStrings* list) override;
    void EraseEntries() override;
    void ClearEntries() override;

private:
    std::unique_ptr<TQLanguageFile> file_;
    bool sortSections_ = false;
};

}  // namespace vx
