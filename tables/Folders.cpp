#include "tables/Folders.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"

#include <cstdlib>
#include <sys/stat.h>

#ifdef _WIN32
#include <direct.h>
#include <wchar.h>
#endif

namespace vx {

String JoinPath(const String& folder, const String& name) {
    if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder + name;
    return folder + kPathDelimiter + name;
}

bool FolderExists(const String& path) {
    const String folder = ExcludeTrailingPathDelimiter(path);
#ifdef _WIN32
    struct _stat64 st;
    return _wstat64(AnsiToWide(folder).c_str(), &st) == 0 && (st.st_mode & _S_IFMT) == _S_IFDIR;
#else
    struct stat st;
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
#endif
}

bool ForceFolders(const String& path) {
    const String folder = ExcludeTrailingPathDelimiter(path);
    if (folder.empty() || FolderExists(folder)) return true;
    const String parent = ExtractFilePath(folder);
    // A drive ("C:\") or the root ends the climb.
    if (!parent.empty() && parent.size() < folder.size() && !ForceFolders(parent)) return false;
#ifdef _WIN32
    _wmkdir(AnsiToWide(folder).c_str());
#else
    mkdir(folder.c_str(), 0755);
#endif
    return FolderExists(folder);
}

String EnvironmentVariable(const char* name) {
#ifdef _WIN32
    const wchar_t* value = _wgetenv(AnsiToWide(name).c_str());
    return value ? WideToAnsi(value) : String();
#else
    const char* value = std::getenv(name);
    return value ? String(value) : String();
#endif
}

}  // namespace vx
