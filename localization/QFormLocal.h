// The form localizer: a component on a form that follows a language source,
// writes the active language's texts into the form and its components,
// records the form's own texts before the first switch away from them and
// writes them back when the base language returns.
//
//   TQCustomLocalizer  the source link, registration and language events
//   TQFormLocalizer    property names, recorded originals, applying a
//                      section, saving the form's texts into a language file
#pragma once

#include "localization/QLocal.h"

#include <memory>

namespace vx {

class TQCustomLocalizer : public TComponent {
    VX_CLASS(TQCustomLocalizer, TComponent)

    explicit TQCustomLocalizer(TComponent* owner);
    ~TQCustomLocalizer() override;

    TQCustomLanguageSource* Source() const { return source_; }
    // Registers with value (which translates the form at once when it has
    // a language active); while the form is read, only remembers it.
    void SetSource(TQCustomLanguageSource* value);
    bool ClearBeforeSave() const { return clearBeforeSave_; }
    void SetClearBeforeSave(bool value) { clearBeforeSave_ = value; }

    void Assign(const TPersistent* source) override;

    TQLangChangingEvent OnLanguageChanging;
    TNotifyEvent OnLanguageChanged;

    // ---- the localizer's own operations, in this order ---------------------
    // Applies the source's active language to the form.
    virtual void Localize() = 0;
    // Stores the form's texts into the source.
    virtual void Save();
    virtual void DoLanguageChanging(int index, bool& allowChange);
    virtual void DoLanguageChanged();

protected:
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    TQCustomLanguageSource* source_ = nullptr;
    TQCustomLanguageSource* pendingSource_ = nullptr;
    bool clearBeforeSave_ = false;
};

enum TQSaveOption { soSaveEmpty, soIgnoreDependencyIfEmpty, soIncludeFrames };
using TQSaveOptions = unsigned;  // bit i is TQSaveOption i
extern const TEnumInfo QSaveOptionInfo;

// Sender, the object and property about to change (or be saved), the text
// it is to get (the handler may change it), and whether it may.
using TQPropProcessingEvent =
    std::function<void(TObject* Sender, TPersistent* Obj, const String& PropName, String& NewValue, bool& Allow)>;
// Sender, the object and property, and the text it was given (or saved with).
using TQPropProcessedEvent =
    std::function<void(TObject* Sender, TPersistent* Obj, const String& PropName, const String& Value)>;

class TQFormLocalizer : public TQCustomLocalizer {
    VX_CLASS(TQFormLocalizer, TQCustomLocalizer)

    // Raises EQLocalError without an owner, and when the owner already
    // holds a TQFormLocalizer.
    explicit TQFormLocalizer(TComponent* owner);
    ~TQFormLocalizer() override;

    // The names of the properties translated; initially Caption and Hint.
    TStrings* PropNames() const { return propNames_.get(); }
    // With a language active, restores the dropped names and records the added ones.
    void SetPropNames(TStrings* value);
    // Property key = encoded text of the form's own texts.
    TStrings* Originals() const { return originals_.get(); }
    void SetOriginals(TStrings* value);
    // Property name = property path that stands in for it when saving.
    TStrings* Dependencies() const { return dependencies_.get(); }
    void SetDependencies(TStrings* value);
    // Whole keys skipped when applying; component paths skipped when saving.
    TStrings* Excluded() const { return excluded_.get(); }
    void SetExcluded(TStrings* value);
    TQSaveOptions SaveOptions() const { return saveOptions_; }
    void SetSaveOptions(TQSaveOptions value) { saveOptions_ = value; }
    bool HasOption(TQSaveOption option) const { return (saveOptions_ & (1u << option)) != 0; }
    // Published as "About" and "_Version": read as empty, ignore what is assigned.
    String About() const { return String(); }
    void SetAbout(const String&) {}

    void Assign(const TPersistent* source) override;

    TQPropProcessingEvent OnPropertyLocalizing;
    TQPropProcessedEvent OnPropertyLocalized;
    TQPropProcessingEvent OnPropertySaving;
    TQPropProcessedEvent OnPropertySaved;

    void Localize() override;
    void Save() override;
    void DoLanguageChanging(int index, bool& allowChange) override;
    void DoLanguageChanged() override;

    // ---- added operations, in this order -------------------------------------
    virtual void DoPropertyLocalizing(TPersistent* obj, const String& propName, String& newValue, bool& allow);
    virtual void DoPropertyLocalized(TPersistent* obj, const String& propName, const String& value);
    virtual void DoPropertySaving(TPersistent* obj, const String& propName, String& newValue, bool& allow);
    virtual void DoPropertySaved(TPersistent* obj, const String& propName, const String& value);
    // Applies the section of the active language, or the form's own texts
    // with the default character set and left-to-right reading.
    virtual void LocalizeSection(const String& sectionName);
    // Writes the form's texts into the section of the active language's file.
    virtual void SaveSection(const String& sectionName);

    // ---- applying ----------------------------------------------------------------
    // The object a key addresses (nullptr when none, or when it is the form
    // itself reached through a path); key is left holding the property name.
    TObject* ResolveKey(String& key) const;
    // Writes text into obj's property propName when list names it (see the
    // kinds in the source); a string property showing nothing stays empty.
    void ApplyValue(TObject* obj, const String& propName, const TStrings* list, const String& text);
    // Character set and reading order of root and each component it owns;
    // for the owner form also the screen's hint, menu and icon fonts.
    void ApplyFontAndBiDi(TComponent* root, TFontCharset charset, TBiDiMode mode);
    void RestoreOriginals();
    // Writes back, and removes from Originals, the entries of the properties in list.
    void RestoreProps(const TStrings* list);

    // ---- recording and saving ------------------------------------------------------
    // Records the current texts of the properties in list into Originals.
    void CaptureProps(const TStrings* list);
    // Empties Originals and records every property in PropNames.
    void CaptureOriginals();
    // C's own properties, then those of each component it owns, unless
    // Excluded names their component path. target nullptr: into the source.
    void SaveComponentTree(TComponent* c, TComponent* form, const TStrings* list, const String& section,
                           TStrings* target);
    // The properties in list of x; prefix addresses x when it is a collection item.
    void SaveProps(TObject* x, TStrings* target, const TStrings* list, const String& prefix, const String& section);

private:
    // The text recorded for property name of obj; visits the items of a
    // collection that is not grid columns (and answers "").
    String GetPropText(TObject* obj, const String& name, TStrings* target, const TStrings* list,
                       const String& prefix, const String& section);
    // Follows a Dependencies replacement; false when the path does not resolve.
    bool ResolvePropPath(TObject*& obj, String& name) const;
    TComponent* Form() const { return Owner(); }

    std::unique_ptr<TStringList> propNames_;
    std::unique_ptr<TStringList> originals_;
    std::unique_ptr<TStringList> dependencies_;
    std::unique_ptr<TStringList> excluded_;
    TQSaveOptions saveOptions_ = 0;
};

}  // namespace vx
