// Where the register lives: the common application-data folder followed by
// "\Meridon\Vaultrix\Data\", worked out afresh each time it is needed.
#pragma once

#include "framework/portable/Exception.h"

namespace vx {

// The file-system path of a shell folder (CSIDL_...), without trailing
// backslash; "" when the system cannot name it.
String GetSpecialFolderPath(int folder);

// The common application-data folder without trailing backslash.
String CommonAppDataPath();

// The data folder with trailing backslash.
String DataFolderPath();

}  // namespace vx
