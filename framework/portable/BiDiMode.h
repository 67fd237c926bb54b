// Reading order of a control's text. Portable, because the language
// settings name it as well as the controls that show it.
#pragma once

#include "Object.h"

namespace vx {

enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
extern const TEnumInfo BiDiModeInfo;

}  // namespace vx
