// The framework's own texts (its delete question, its search message, the
// buttons of its message boxes) in the program's five languages.
//
//   ApplyFrameworkTexts   puts a language's texts in place
//   FrameworkTextIn       one text of a language, as ApplyFrameworkTexts puts it
#pragma once

#include "framework/portable/FrameworkTexts.h"

namespace vx {

// Any index other than 0 to 3 (English, Norwegian, Swedish, German) is Danish.
void ApplyFrameworkTexts(int languageIndex);
String FrameworkTextIn(int languageIndex, TFrameworkText id);

}  // namespace vx
