/*
 * Gives the reading-order enumeration its type name and value names, in declaration order.
 */
#include "framework/portable/BiDiMode.h"

namespace vx {

const TEnumInfo BiDiModeInfo{"TBiDiMode",
                             {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"}};

}  // namespace vx
