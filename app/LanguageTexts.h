// The program's own messages. Several exist in three texts only: English for
// language index 0, German for 3, Danish for every other index.
#pragma once

#include "framework/portable/Exception.h"

namespace vx {

enum TLanguageIndex { liDansk = -1, liEnglish = 0, liNorsk = 1, liSvensk = 2, liDeutsch = 3 };

inline String ThreeTexts(int language, const String& english, const String& danish, const String& german) {
    return language == liEnglish ? english : language == liDeutsch ? german : danish;
}

// The important information, in Danish in every language.
const String& ImportantInformation();

// The data-location message for a data folder (without trailing backslash);
// "" for a language index outside -1 to 3, which shows nothing.
String DataLocationText(int language, const String& commonAppData);

// Shown by a second copy of the program before it ends, in Danish and English.
String AlreadyRunningText();

}  // namespace vx
