// The texts of the localization classes: the messages of EQLocalError and
// the names under which a language file keeps its settings.
#pragma once

namespace vx {

// ---- messages -------------------------------------------------------------
inline constexpr const char* SQLocalReadOnly = "Cannot write to source file (ReadOnly = True)!";
inline constexpr const char* SQLocalIndexOutOfBounds = "Index out of bounds (%d)";  // the index
inline constexpr const char* SQLocalNoSource = "Language source must be specified!";
inline constexpr const char* SQLocalNoOwner = "Owner is not specified!";
// The owner's name, then the localizer's class name.
inline constexpr const char* SQLocalDuplicateLocalizer = "'%s' already contains instance of %s class!";

// ---- the settings section of a language file --------------------------------
inline constexpr const char* SQLocalGeneralSettings = "General Settings";
inline constexpr const char* SQLocalBiDiModeKey = "BiDiMode";
inline constexpr const char* SQLocalFontCharSetKey = "FontCharSet";

}  // namespace vx
