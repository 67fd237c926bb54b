// Where the program keeps its data, asked of the system.
#include "tools/vaultrix-data/Commands.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"

#ifdef _WIN32
#include <windows.h>
#include <shlobj.h>
#endif

namespace vx::datatool {

String DefaultDataFolder() {
#ifdef _WIN32
    wchar_t path[MAX_PATH];
    if (SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK) return String();
    return IncludeTrailingPathDelimiter(WideToAnsi(path)) + "Meridon\\Vaultrix\\Data\\";
#else
    return String();
#endif
}

}  // namespace vx::datatool
