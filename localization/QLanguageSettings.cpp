/*
 * Translates character-set names to their numbers and back, and holds a language's reading order
 * and font character set. While no language is active, TQLanguageSettings keeps both values in its
 * own fields. Once one is active, it reads them from the source's general-settings section, and
 * writes them there unless the source is read-only. SectionKeeper switches the source to that
 * section for a single entry and puts the previous section back afterwards. Setters do nothing
 * while the source is loading.
 */
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "localization/QLocal.h"
#include "localization/QLocalRConsts.h"

#include <iterator>

namespace vx {

namespace {

struct CharsetName {
    const char* Name;
    TFontCharset Value;
};

// In the order names are looked up; the Windows character-set numbers.
constexpr CharsetName kCharsets[] = {
    {"ANSI_CHARSET", 0},         {"DEFAULT_CHARSET", 1},      {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},         {"SHIFTJIS_CHARSET", 128},   {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},      {"GB2312_CHARSET", 134},     {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},      {"TURKISH_CHARSET", 162},    {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177},     {"ARABIC_CHARSET", 178},     {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204},    {"THAI_CHARSET", 222},       {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
};

// Puts the source's section back however the body ends.
class SectionKeeper {
public:
    // The section is captured before the caller switches it and restored in the destructor, so an
    // exception from ReadEntry or WriteEntry (such as CheckWritable's EQLocalError) cannot leave
    // the source on the settings section.
    explicit SectionKeeper(TQCustomLanguageSource& source) : source_(source), saved_(source.GetSection()) {}
    ~SectionKeeper() { source_.SetSection(saved_); }
    // Copying is deleted so that one saved section is restored exactly once.
    SectionKeeper(const SectionKeeper&) = delete;
    SectionKeeper& operator=(const SectionKeeper&) = delete;

private:
    TQCustomLanguageSource& source_;
    String saved_;
};

}  // namespace

// Matching is case-insensitive, because the name is upper-cased first: "greek_charset" gives 161.
TFontCharset FontCharSetFromName(const String& name) {
    const String upper = UpperCase(name);
    for (const CharsetName& c : kCharsets)
        if (upper == c.Name) return c.Value;
    return kDefaultCharset;
}

String FontCharSetName(TFontCharset value) {
    for (const CharsetName& c : kCharsets)
        if (c.Value == value) return c.Name;
    return "DEFAULT_CHARSET";
}

const TClassInfo& TQLanguageSettings::StaticClassInfo() {
    using S = TQLanguageSettings;
    static const TClassInfo info = TClassBuilder<S>("TQLanguageSettings", TPersistent::StaticClassInfo())
                                       .Enum("BiDiMode", BiDiModeInfo, &S::BiDiMode, &S::SetBiDiMode)
                                       .Property("FontCharSet", &S::FontCharSet, &S::SetFontCharSet)
                                       .Build();
    return info;
}

// Throwing here means source_ is never null afterwards, so the other methods dereference it
// without checking.
TQLanguageSettings::TQLanguageSettings(TQCustomLanguageSource* source) : source_(source) {
    if (!source) throw EQLocalError(SQLocalNoSource);
}

String TQLanguageSettings::ReadSetting(const char* key, const char* fallback) const {
    SectionKeeper keep(*source_);
    source_->SetSection(SQLocalGeneralSettings);
    return source_->ReadEntry(key, fallback);
}

void TQLanguageSettings::WriteSetting(const char* key, const String& value) {
    SectionKeeper keep(*source_);
    source_->SetSection(SQLocalGeneralSettings);
    source_->WriteEntry(key, value);
}

// A read-only source would raise EQLocalError from WriteEntry, so its writes go to the fields
// instead.
bool TQLanguageSettings::StoresLocally() const {
    return source_->ActiveLanguage() == -1 || source_->IsReadOnly();
}

TBiDiMode TQLanguageSettings::BiDiMode() const {
    if (source_->ActiveLanguage() == -1) return biDiMode_;
    int value = 0;
    // A text that is not an integer, or lies outside 0..3, falls back to 0: both "7" and "rtl"
    // give TBiDiMode(0).
    if (!TryStrToInt(ReadSetting(SQLocalBiDiModeKey, "0"), value) || value < 0 || value > 3) value = 0;
    return TBiDiMode(value);
}

void TQLanguageSettings::SetBiDiMode(TBiDiMode value) {
    // The values stored with the form never reach the settings: the
    // construction defaults stay until the source has finished loading.
    if (source_->InState(csLoading)) return;
    if (StoresLocally()) biDiMode_ = value;
    else WriteSetting(SQLocalBiDiModeKey, IntToStr(int(value)));
}

TFontCharset TQLanguageSettings::FontCharSet() const {
    if (source_->ActiveLanguage() == -1) return fontCharSet_;
    // A name missing from the table comes back as the default character set, 1.
    return FontCharSetFromName(ReadSetting(SQLocalFontCharSetKey, "DEFAULT_CHARSET"));
}

void TQLanguageSettings::SetFontCharSet(TFontCharset value) {
    if (source_->InState(csLoading)) return;
    if (StoresLocally()) fontCharSet_ = value;
    else WriteSetting(SQLocalFontCharSetKey, FontCharSetName(value));
}

void TQLanguageSettings::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TQLanguageSettings*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    // The getters are used, so while other has a language active, the values read from its file
    // are copied into this object's fields rather than written to its source.
    biDiMode_ = other->BiDiMode();
    fontCharSet_ = other->FontCharSet();
}

}  // namespace vx
