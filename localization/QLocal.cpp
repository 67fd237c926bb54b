#include "localization/QLocal.h"

#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "localization/QFormLocal.h"
#include "localization/QLocalRConsts.h"

#include <algorithm>

namespace vx {

const TClassInfo& TQCustomLanguageSource::StaticClassInfo() {
    using S = TQCustomLanguageSource;
    static const TClassInfo info = TClassBuilder<S>("TQCustomLanguageSource", TComponent::StaticClassInfo())
                                       .Property("ActiveLanguage", &S::ActiveLanguage, &S::SetActiveLanguage)
                                       .Object("Languages", &S::Languages, &S::SetLanguages)
                                       .Property("OriginalName", &S::OriginalName, &S::SetOriginalName)
                                       .Object("ActiveSettings", &S::ActiveSettings, &S::SetActiveSettings)
                                       .Event("OnLanguageChanged", &S::OnLanguageChanged)
                                       .Event("OnLanguageChanging", &S::OnLanguageChanging)
                                       .Build();
    return info;
}

TQCustomLanguageSource::TQCustomLanguageSource(TComponent* owner)
    : TComponent(owner), languages_(std::make_unique<TStringList>()),
      settings_(std::make_unique<TQLanguageSettings>(this)) {}

// A descendant that keeps a file closes it in its own destructor; the
// localizers hear of the end through free notification.
TQCustomLanguageSource::~TQCustomLanguageSource() = default;

// ---- the active language --------------------------------------------------------

void TQCustomLanguageSource::SetActiveLanguage(int index) {
    if (InState(csLoading)) {
        pendingLanguage_ = index;
        initialised_ = false;
        return;
    }
    if (index < -1 || index > languages_->Count() - 1) throw EQLocalError(Format(SQLocalIndexOutOfBounds, index));
    if (index != activeLanguage_ && !ChangeLanguage(index)) return;
    initialised_ = true;
}

bool TQCustomLanguageSource::ChangeLanguage(int index) {
    const int previous = activeLanguage_;
    if (activeLanguage_ >= 0) CloseLanguage();
    if (initialised_) {
        bool allowChange = true;
        DoLanguageChanging(index, allowChange);
        if (!allowChange) return false;
    }
    activeLanguage_ = index;
    if (index >= 0) {
        try {
            OpenLanguage();
        } catch (...) {
            // A file that is there but cannot be read must not leave the
            // source on a language without its file: the previous language
            // stays active, with its file open again, and the error goes on
            // to whoever shows it.
            activeLanguage_ = previous;
            if (previous >= 0) {
                try {
                    OpenLanguage();
                } catch (const Exception&) {
                    // Gone as well: the old index without a file, as after a
                    // refused change; reads answer their defaults.
                }
            }
            throw;
        }
    }
    LocalizeAll();
    if (initialised_) DoLanguageChanged();
    return true;
}

void TQCustomLanguageSource::Loaded() {
    TComponent::Loaded();
    if (pendingLanguage_ >= -1 && pendingLanguage_ <= languages_->Count() - 1) SetActiveLanguage(pendingLanguage_);
}

void TQCustomLanguageSource::SetLanguages(TStrings* value) {
    if (!value) return;
    if (value != languages_.get()) languages_->Assign(value);
    SetActiveLanguage(-1);
}

void TQCustomLanguageSource::SetActiveSettings(TQLanguageSettings* value) {
    if (value && value != settings_.get()) settings_->Assign(value);
}

// ---- localizers -----------------------------------------------------------------

void TQCustomLanguageSource::AddLocalizer(TQCustomLocalizer* localizer) {
    if (!localizer || std::find(localizers_.begin(), localizers_.end(), localizer) != localizers_.end()) return;
    localizers_.push_back(localizer);
    if (activeLanguage_ >= 0) localizer->Localize();
}

void TQCustomLanguageSource::RemoveLocalizer(TQCustomLocalizer* localizer) {
    localizers_.erase(std::remove(localizers_.begin(), localizers_.end(), localizer), localizers_.end());
}

namespace {
// Runs action on each localizer registered when the walk began that is still
// registered when its turn comes (a handler may remove one).
template <class F>
void ForEachLocalizer(const std::vector<TQCustomLocalizer*>& registry, F&& action) {
    const std::vector<TQCustomLocalizer*> snapshot = registry;
    for (TQCustomLocalizer* localizer : snapshot)
        if (std::find(registry.begin(), registry.end(), localizer) != registry.end()) action(localizer);
}
}  // namespace

void TQCustomLanguageSource::LocalizeAll() {
    ForEachLocalizer(localizers_, [](TQCustomLocalizer* l) { l->Localize(); });
}

void TQCustomLanguageSource::DoLanguageChanging(int index, bool& allowChange) {
    // The localizers record their forms' texts here; only the event may refuse.
    bool ignored = true;
    ForEachLocalizer(localizers_, [&](TQCustomLocalizer* l) { l->DoLanguageChanging(index, ignored); });
    if (OnLanguageChanging) OnLanguageChanging(this, index, allowChange);
}

void TQCustomLanguageSource::DoLanguageChanged() {
    ForEachLocalizer(localizers_, [](TQCustomLocalizer* l) { l->DoLanguageChanged(); });
    if (OnLanguageChanged) OnLanguageChanged(this);
}

// ---- entries: this class keeps none ---------------------------------------------

void TQCustomLanguageSource::OpenLanguage() {}
void TQCustomLanguageSource::CloseLanguage() {}
String TQCustomLanguageSource::GetSection() const { return section_; }
bool TQCustomLanguageSource::IsReadOnly() const { return true; }

void TQCustomLanguageSource::SetSection(const String& name) {
    if (name != section_) section_ = name;
}

String TQCustomLanguageSource::ReadEntry(const String&, const String& fallback) { return fallback; }
void TQCustomLanguageSource::WriteEntry(const String&, const String&) { CheckWritable(); }
void TQCustomLanguageSource::ReadEntries(TStrings*) {}
void TQCustomLanguageSource::WriteEntries(TStrings*) { CheckWritable(); }
void TQCustomLanguageSource::EraseEntries() { CheckWritable(); }
void TQCustomLanguageSource::ClearEntries() { CheckWritable(); }

void TQCustomLanguageSource::CheckWritable() const {
    if (IsReadOnly()) throw EQLocalError(SQLocalReadOnly);
}

void TQCustomLanguageSource::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TQCustomLanguageSource*>(source);
    if (!other) {
        TComponent::Assign(source);
        return;
    }
    activeLanguage_ = other->activeLanguage_;
    settings_->Assign(other->settings_.get());
    languages_->Assign(other->languages_.get());
    originalName_ = other->originalName_;
    section_ = other->section_;
    OnLanguageChanged = other->OnLanguageChanged;
    OnLanguageChanging = other->OnLanguageChanging;
}

}  // namespace vx
