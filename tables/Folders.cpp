/*
 * Joins folder and file names, and creates a folder chain by recursing up to the first ancestor
 * that exists, then creating folders back down.
 */
#include "tables/Folders.h"

#include "framework/portable/SysUtils.h"

namespace vx {

String JoinPath(const String& folder, const String& name) {
    // An empty folder yields the bare name.
    if (folder.empty() || folder.back() == '\\' || folder.back() == '/') return folder + name;
    return folder + kPathDelimiter + name;
}

bool ForceFolders(const String& path) {
    const String folder = ExcludeTrailingPathDelimiter(path);
    if (folder.empty() || FolderExists(folder)) return true;
    const String parent = ExtractFilePath(folder);
    // A drive ("C:\") or the root ends the climb.
    if (!parent.empty() && parent.size() < folder.size() && !ForceFolders(parent)) return false;
    return CreateFolder(folder);
}

}  // namespace vx
