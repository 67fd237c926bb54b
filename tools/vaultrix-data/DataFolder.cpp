// Where the program keeps its data, asked of the system.
#include "tools/vaultrix-data/Commands.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"

#ifdef _WIN32
#include <windows.h>
#include <shlobj.h>
#include <stdlib.h>
#else
#include <climits>
#include <cstdlib>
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

String AbsoluteFolder(const String& folder) {
#ifdef _WIN32
    wchar_t full[4096];
    if (!_wfullpath(full, AnsiToWide(folder).c_str(), 4096)) return folder;
    return WideToAnsi(full);
#else
    char full[PATH_MAX];
    if (!realpath(folder.c_str(), full)) return folder;
    return full;
#endif
}

}  // namespace vx::datatool
