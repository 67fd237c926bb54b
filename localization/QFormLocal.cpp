/*
 * Implements the localizer components. The base ties a localizer to a language source, deferring
 * the link while loading and dropping it when the source goes away, and it fires the language
 * change events. The form localizer adds the lists of property names, recorded originals,
 * dependencies and excluded paths. Leaving the base language first records the form's own texts in
 * Originals, and returning to it restores them. Changing the dependencies or exclusions, or losing
 * the source, localizes the form again at once.
 */
#include "localization/QFormLocal.h"

#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "localization/QLocalRConsts.h"

namespace vx {

// Names of the save options in declaration order, which the SaveOptions set property is streamed
// by.
const TEnumInfo QSaveOptionInfo{"TQSaveOption", {"soSaveEmpty", "soIgnoreDependencyIfEmpty", "soIncludeFrames"}};

// ---- TQCustomLocalizer ----------------------------------------------------------

const TClassInfo& TQCustomLocalizer::StaticClassInfo() {
    using L = TQCustomLocalizer;
    // Publishes ClearBeforeSave, Source and the two language events; unlike TQFormLocalizer the
    // base is not marked creatable.
    static const TClassInfo info = TClassBuilder<L>("TQCustomLocalizer", TComponent::StaticClassInfo())
                                       .Property("ClearBeforeSave", &L::ClearBeforeSave, &L::SetClearBeforeSave)
                                       .Property("Source", &L::Source, &L::SetSource)
                                       .Event("OnLanguageChanging", &L::OnLanguageChanging)
                                       .Event("OnLanguageChanged", &L::OnLanguageChanged)
                                       .Build();
    return info;
}

TQCustomLocalizer::TQCustomLocalizer(TComponent* owner) : TComponent(owner) {}

TQCustomLocalizer::~TQCustomLocalizer() {
    // Marks this localizer as going, which Notification checks so that it does not localize the
    // form again during teardown.
    Destroying();
    // The source keeps its own list of localizers and must drop this one before the pointer is
    // gone.
    if (source_) source_->RemoveLocalizer(this);
}

void TQCustomLocalizer::SetSource(TQCustomLanguageSource* value) {
    // While the form is being read, the source is only remembered and watched for freeing; Loaded
    // links it for real once reading is done.
    if (InState(csLoading)) {
        pendingSource_ = value;
        if (value) value->FreeNotification(this);
        return;
    }
    if (value == source_) return;
    TQCustomLanguageSource* const old = source_;
    if (old) {
        old->RemoveLocalizer(this);
        RemoveFreeNotification(old);
    }
    const int newIndex = value ? value->ActiveLanguage() : -1;
    // An absent source counts as language -1, so swapping between two sources that show the same
    // language fires no events.
    const int oldIndex = old ? old->ActiveLanguage() : -1;
    // With the old source still in place, so leaving the base language
    // records the form's own texts.
    if (newIndex != oldIndex) {
        // The handler's answer is not consulted: the source is set whatever it returns.
        bool ignored = true;
        DoLanguageChanging(newIndex, ignored);
    }
    source_ = value;
    if (newIndex != oldIndex) DoLanguageChanged();
    if (value) {
        value->FreeNotification(this);
        value->AddLocalizer(this);
    }
    // Clears any deferred source so that a later Loaded does not link it again.
    pendingSource_ = nullptr;
}

void TQCustomLocalizer::Loaded() {
    TComponent::Loaded();
    TQCustomLanguageSource* const pending = pendingSource_;
    pendingSource_ = nullptr;
    // A null pending source still passes through SetSource, which returns early when no source was
    // set before.
    SetSource(pending);
}

void TQCustomLocalizer::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation != TOperation::opRemove || !component) return;
    // A deferred source freed before loading ends is simply forgotten.
    if (component == pendingSource_) pendingSource_ = nullptr;
    if (component != source_) return;
    // A source merely taken from its owner lives on and must forget us; a
    // dying one is past asking.
    if (!source_->InState(csDestroying)) source_->RemoveLocalizer(this);
    source_ = nullptr;
    // Without a source the form goes back to its own texts and default
    // settings, unless the form is on its way out anyway.
    const bool formGoing = Owner() && Owner()->InState(csDestroying);
    if (!InState(csDestroying) && !formGoing) Localize();
}

// The base has nothing to save; the form localizer overrides this to write the form's texts.
void TQCustomLocalizer::Save() {}

void TQCustomLocalizer::DoLanguageChanging(int index, bool& allowChange) {
    if (OnLanguageChanging) OnLanguageChanging(this, index, allowChange);
}

void TQCustomLocalizer::DoLanguageChanged() {
    if (OnLanguageChanged) OnLanguageChanged(this);
}

// From another localizer, copies the source, ClearBeforeSave and both handlers, going through
// SetSource so that registration and language events happen as for a direct assignment; any other
// source goes to TComponent::Assign.
void TQCustomLocalizer::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TQCustomLocalizer*>(source);
    if (!other) {
        TComponent::Assign(source);
        return;
    }
    SetSource(other->source_);
    clearBeforeSave_ = other->clearBeforeSave_;
    OnLanguageChanging = other->OnLanguageChanging;
    OnLanguageChanged = other->OnLanguageChanged;
}

// ---- TQFormLocalizer: life and settings -------------------------------------------

const TClassInfo& TQFormLocalizer::StaticClassInfo() {
    using L = TQFormLocalizer;
    // Publishes the four string lists as objects, SaveOptions as a set over QSaveOptionInfo and
    // the four property events. About is published under two names sharing one pair of accessors.
    static const TClassInfo info = TClassBuilder<L>("TQFormLocalizer", TQCustomLocalizer::StaticClassInfo())
                                       .Object("PropNames", &L::PropNames, &L::SetPropNames)
                                       .Object("Originals", &L::Originals, &L::SetOriginals)
                                       .Object("Dependencies", &L::Dependencies, &L::SetDependencies)
                                       .Object("Excluded", &L::Excluded, &L::SetExcluded)
                                       .Set("SaveOptions", QSaveOptionInfo, &L::SaveOptions, &L::SetSaveOptions)
                                       .Event("OnPropertyLocalizing", &L::OnPropertyLocalizing)
                                       .Event("OnPropertyLocalized", &L::OnPropertyLocalized)
                                       .Event("OnPropertySaving", &L::OnPropertySaving)
                                       .Event("OnPropertySaved", &L::OnPropertySaved)
                                       .Property("About", &L::About, &L::SetAbout)
                                       .Property("_Version", &L::About, &L::SetAbout)
                                       .Creatable()
                                       .Build();
    return info;
}

// All four lists exist from construction on, so the setters and the apply and save walks never
// meet a null list.
TQFormLocalizer::TQFormLocalizer(TComponent* owner)
    : TQCustomLocalizer(owner), propNames_(std::make_unique<TStringList>()),
      originals_(std::make_unique<TStringList>()), dependencies_(std::make_unique<TStringList>()),
      excluded_(std::make_unique<TStringList>()) {
    // An owner is required, and at most one form localizer per owner: finding another among the
    // owner's components makes construction throw.
    if (!owner) throw EQLocalError(SQLocalNoOwner);
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        TComponent* other = owner->Components(i);
        if (other != this && other->InheritsFrom(TQFormLocalizer::StaticClassInfo()))
            throw EQLocalError(Format(SQLocalDuplicateLocalizer, owner->Name(), ClassName()));
    }
    // Caption and Hint are the property names translated by default.
    propNames_->Add("Caption");
    propNames_->Add("Hint");
    SetComponentIndex(owner->ComponentCount() - 1);
}

TQFormLocalizer::~TQFormLocalizer() = default;

void TQFormLocalizer::SetPropNames(TStrings* value) {
    // A null list, or the current list itself, changes nothing.
    if (!value || value == propNames_.get()) return;
    if (Source() && Source()->ActiveLanguage() >= 0) {
        // The form shows a translation: names that go get their own texts
        // back, names that come get theirs recorded (and are translated by
        // the next Localize).
        TStringList dropped, added;
        // Example: with Caption,Hint now and Caption,Text coming, Hint is dropped and restored,
        // and Text is added and captured.
        for (int i = 0; i < propNames_->Count(); ++i)
            if (value->IndexOf((*propNames_)[i]) < 0) dropped.Add((*propNames_)[i]);
        for (int i = 0; i < value->Count(); ++i)
            if (propNames_->IndexOf((*value)[i]) < 0) added.Add((*value)[i]);
        RestoreProps(&dropped);
        CaptureProps(&added);
    }
    propNames_->Assign(value);
}

void TQFormLocalizer::SetOriginals(TStrings* value) {
    // Unlike the dependency and exclusion setters, this one does not localize again: Originals
    // only holds recorded texts.
    if (value && value != originals_.get()) originals_->Assign(value);
}

void TQFormLocalizer::SetDependencies(TStrings* value) {
    if (!value || value == dependencies_.get()) return;
    dependencies_->Assign(value);
    // The new replacements change which properties supply texts, so the form is translated again
    // at once.
    Localize();
}

void TQFormLocalizer::SetExcluded(TStrings* value) {
    if (!value || value == excluded_.get()) return;
    excluded_->Assign(value);
    Localize();
}

// PropNames goes through its setter so that a form showing a translation restores or captures the
// texts whose names change. The other lists are copied directly, which skips the re-localizing
// their setters would do.
void TQFormLocalizer::Assign(const TPersistent* source) {
    TQCustomLocalizer::Assign(source);
    const auto* other = dynamic_cast<const TQFormLocalizer*>(source);
    if (!other) return;
    SetPropNames(other->propNames_.get());
    originals_->Assign(other->originals_.get());
    dependencies_->Assign(other->dependencies_.get());
    excluded_->Assign(other->excluded_.get());
    saveOptions_ = other->saveOptions_;
    OnPropertyLocalizing = other->OnPropertyLocalizing;
    OnPropertyLocalized = other->OnPropertyLocalized;
    OnPropertySaving = other->OnPropertySaving;
    OnPropertySaved = other->OnPropertySaved;
}

// ---- TQFormLocalizer: language events ---------------------------------------------

void TQFormLocalizer::Localize() { LocalizeSection(Form()->Name()); }

void TQFormLocalizer::DoLanguageChanging(int index, bool& allowChange) {
    TQCustomLocalizer::DoLanguageChanging(index, allowChange);
    // Runs before the source changes its index: what the form shows now
    // are its own texts.
    if ((!Source() || Source()->ActiveLanguage() == -1) && index >= 0) CaptureOriginals();
}

void TQFormLocalizer::DoLanguageChanged() {
    // After the switch, a missing source or index -1 means the base language, so the recorded
    // texts go back before the handler hears of the change.
    if (!Source() || Source()->ActiveLanguage() == -1) RestoreOriginals();
    TQCustomLocalizer::DoLanguageChanged();
}

// Each of these forwards to its handler only when one is assigned; the text and flag passed by
// reference let the handler rewrite the value or veto it.
void TQFormLocalizer::DoPropertyLocalizing(TPersistent* obj, const String& propName, String& newValue, bool& allow) {
    if (OnPropertyLocalizing) OnPropertyLocalizing(this, obj, propName, newValue, allow);
}

void TQFormLocalizer::DoPropertyLocalized(TPersistent* obj, const String& propName, const String& value) {
    if (OnPropertyLocalized) OnPropertyLocalized(this, obj, propName, value);
}

void TQFormLocalizer::DoPropertySaving(TPersistent* obj, const String& propName, String& newValue, bool& allow) {
    if (OnPropertySaving) OnPropertySaving(this, obj, propName, newValue, allow);
}

void TQFormLocalizer::DoPropertySaved(TPersistent* obj, const String& propName, const String& value) {
    if (OnPropertySaved) OnPropertySaved(this, obj, propName, value);
}

}  // namespace vx
