/*
 * Holds the framework texts of each language as UTF-8 tables indexed by TFrameworkText, and hands
 * them to the framework converted to the ANSI code page.
 */
#include "app/FrameworkTexts.h"

#include "app/LanguageTexts.h"
#include "framework/portable/AnsiText.h"

#include <array>

namespace vx {

namespace {

using TLanguageTexts = std::array<const char*, kFrameworkTextCount>;

// In the order of TFrameworkText. The cancel buttons say what the program's
// own dialogs say; the other buttons are worded as Windows words them, with
// no two buttons of one box sharing an access key.
const TLanguageTexts kDanish = {
    "Vil du slette denne post?",
    "Der er ingen søgning at fortsætte. Skriv først det, du søger efter, i søgefeltet.",
    "OK", "Fortryd", "&Afbryd", "&Prøv igen", "&Ignorer", "&Ja", "&Nej", "Hjælp", "&Prøv igen", "&Fortsæt",
};
// Each table must list exactly kFrameworkTextCount entries in TFrameworkText order; a shorter
// initializer leaves the trailing entries null, and std::array rejects a longer one at compile
// time.
const TLanguageTexts kEnglish = {
    "Delete this record?",
    "There is no search to continue. First type what you are looking for in the search field.",
    "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&Yes", "&No", "Help", "&Try Again", "&Continue",
};
const TLanguageTexts kNorwegian = {
    "Vil du slette denne posten?",
    "Det er ikke noe søk å fortsette. Skriv først inn det du leter etter, i søkefeltet.",
    "OK", "Avbryt", "&Avbryt", "&Prøv igjen", "&Ignorer", "&Ja", "&Nei", "Hjelp", "&Prøv igjen", "&Fortsett",
};
const TLanguageTexts kSwedish = {
    "Vill du ta bort den här posten?",
    "Det finns ingen sökning att fortsätta. Skriv först in det du letar efter i sökfältet.",
    "OK", "Avbryt", "&Avbryt", "&Försök igen", "&Ignorera", "&Ja", "&Nej", "Hjälp", "&Försök igen", "F&ortsätt",
};
const TLanguageTexts kGerman = {
    "Diesen Datensatz löschen?",
    "Es gibt keine Suche, die fortgesetzt werden kann. Geben Sie zuerst den Suchbegriff in das Suchfeld ein.",
    "OK", "Abbrechen", "&Abbrechen", "&Wiederholen", "&Ignorieren", "&Ja", "&Nein", "Hilfe", "Wieder&holen", "&Weiter",
};

// Language index -1 (Danish) and every index outside 0 to 3 fall to the default branch, so an
// unknown index never fails.
const TLanguageTexts& TextsOf(int languageIndex) {
    switch (languageIndex) {
    case liEnglish: return kEnglish;
    case liNorsk: return kNorwegian;
    case liSvensk: return kSwedish;
    case liDeutsch: return kGerman;
    default: return kDanish;
    }
}

}  // namespace

String FrameworkTextIn(int languageIndex, TFrameworkText id) {
    // at() checks the id against kFrameworkTextCount and throws std::out_of_range rather than
    // reading past a table.
    return Utf8ToAnsi(TextsOf(languageIndex).at(std::size_t(id)));
}

void ApplyFrameworkTexts(int languageIndex) {
    // Sets every id from 0 to kFrameworkTextCount-1, so a language switch replaces all texts of
    // the previous language, not just some of them.
    for (int i = 0; i < kFrameworkTextCount; ++i)
        SetFrameworkText(TFrameworkText(i), FrameworkTextIn(languageIndex, TFrameworkText(i)));
}

}  // namespace vx
