// The language source as the localizers see it: the list of languages, the
// active one, the localizers to tell when it changes, and the settings that
// come with a language.
//
//   EQLocalError            every error of the localization classes
//   TQCustomLanguageSource  languages, active index, registry, section; read-only
//   TQLanguageSettings      reading order and font character set of a language
//   FontCharSetFromName ..  the character-set names a language file uses
#pragma once

#include "framework/portable/BiDiMode.h"
#include "framework/portable/Component.h"
#include "framework/portable/Events.h"
#include "framework/portable/StringList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vx {

VX_EXCEPTION(EQLocalError, Exception);

class TQCustomLocalizer;
class TQCustomLanguageSource;

using TFontCharset = uint8_t;
inline constexpr TFontCharset kDefaultCharset = 1;

// Sender, the index the source is about to switch to, and whether it may.
using TQLangChangingEvent = std::function<void(TObject* Sender, int LanguageIndex, bool& AllowChange)>;

// Upper-case name as in the table; no match (a number included) gives 1.
TFontCharset FontCharSetFromName(const String& name);
// The table's name of value; "DEFAULT_CHARSET" for a value not in it.
String FontCharSetName(TFontCharset value);

class TQLanguageSettings : public TPersistent {
    VX_CLASS(TQLanguageSettings, TPersistent)

    // Raises EQLocalError when source is nullptr.
    explicit TQLanguageSettings(TQCustomLanguageSource* source);

    // From the active language file's "General Settings", or the stored
    // value while no language is active.
    TBiDiMode BiDiMode() const;
    void SetBiDiMode(TBiDiMode value);
    TFontCharset FontCharSet() const;
    void SetFontCharSet(TFontCharset value);

    void Assign(const TPersistent* source) override;

private:
    // Whether a write goes to the stored value rather than the language file.
    bool StoresLocally() const;
    String ReadSetting(const char* key, const char* fallback) const;
    void WriteSetting(const char* key, const String& value);

    TQCustomLanguageSource* source_;
    TBiDiMode biDiMode_ = bdLeftToRight;
    TFontCharset fontCharSet_ = kDefaultCharset;
};

class TQCustomLanguageSource : public TComponent {
    VX_CLASS(TQCustomLanguageSource, TComponent)

    explicit TQCustomLanguageSource(TComponent* owner);
    ~TQCustomLanguageSource() override;

    int ActiveLanguage() const { return activeLanguage_; }
    // -1 returns every form to its own texts, 0 and up applies that
    // language; raises EQLocalError "Index out of bounds (%d)" outside
    // -1 .. count - 1. A language file that cannot be read leaves the
    // previous language active and its error propagates.
    void SetActiveLanguage(int index);

    TStrings* Languages() const { return languages_.get(); }
    // Copies the entries and returns to the base language.
    void SetLanguages(TStrings* value);
    const String& OriginalName() const { return originalName_; }
    void SetOriginalName(const String& value) { originalName_ = value; }
    TQLanguageSettings* ActiveSettings() const { return settings_.get(); }
    void SetActiveSettings(TQLanguageSettings* value);

    void AddLocalizer(TQCustomLocalizer* localizer);
    void RemoveLocalizer(TQCustomLocalizer* localizer);
    const std::vector<TQCustomLocalizer*>& Localizers() const { return localizers_; }

    void Assign(const TPersistent* source) override;

    TNotifyEvent OnLanguageChanged;
    TQLangChangingEvent OnLanguageChanging;

    // ---- the source's own operations, in this order -------------------------
    virtual void DoLanguageChanging(int index, bool& allowChange);
    virtual void DoLanguageChanged();
    virtual void OpenLanguage();
    virtual void CloseLanguage();
    virtual String GetSection() const;
    virtual bool IsReadOnly() const;
    virtual void SetSection(const String& name);
    virtual String ReadEntry(const String& ident, const String& fallback);
    virtual void WriteEntry(const String& ident, const String& value);
    // Replaces list's content by the current section's key=text entries.
    virtual void ReadEntries(TStrings* list);
    virtual void WriteEntries(TStrings* list);
    virtual void EraseEntries();
    virtual void ClearEntries();

protected:
    void Loaded() override;
    // Every registered localizer, in registration order, applies the language.
    void LocalizeAll();
    // Raises EQLocalError "Cannot write to source file (ReadOnly = True)!" on a read-only source.
    void CheckWritable() const;

private:
    // Steps 4 to 9 of a change; false when OnLanguageChanging refused it.
    bool ChangeLanguage(int index);

    int activeLanguage_ = -1;
    int pendingLanguage_ = -1;
    bool initialised_ = false;
    std::vector<TQCustomLocalizer*> localizers_;
    String originalName_ = "Original";
    std::unique_ptr<TStringList> languages_;
    String section_;
    std::unique_ptr<TQLanguageSettings> settings_;
};

}  // namespace vx
