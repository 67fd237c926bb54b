/*
 * Turns a shell special-folder id into a file-system path by asking the desktop folder for the
 * parsing name of its item list, trims trailing backslashes, and builds the program's data folder
 * path on the common application-data folder.
 */
#include "app/DataFolder.h"

#include "framework/portable/AnsiText.h"
#include "framework/win32/Forms.h"

#include <shlobj.h>

namespace vx {

namespace {

// The display name as the shell hands it back: a wide string, an offset into
// the item list, or a buffer of 8-bit text.
String DisplayNameText(STRRET& name, PCUITEMID_CHILD item) {
    // Only the three STRRET kinds are handled; any other kind yields an empty name.
    switch (name.uType) {
    case STRRET_WSTR: {
        String text = WideToAnsi(name.pOleStr);
        // The shell allocated the wide string, so it is freed after conversion.
        CoTaskMemFree(name.pOleStr);
        return text;
    }
    case STRRET_OFFSET:
        return String(reinterpret_cast<const char*>(item) + name.uOffset);
    case STRRET_CSTR:
        // strnlen stops at MAX_PATH, the size of cStr, when the buffer holds no terminator.
        return String(name.cStr, strnlen(name.cStr, MAX_PATH));
    }
    return "";
}

}  // namespace

String GetSpecialFolderPath(int folder) {
    PIDLIST_ABSOLUTE list = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(Application->Handle(), folder, &list)) || !list) return "";
    String path;
    IShellFolder* desktop = nullptr;
    if (SUCCEEDED(SHGetDesktopFolder(&desktop))) {
        STRRET name{};
        name.uType = STRRET_CSTR;
        if (SUCCEEDED(desktop->GetDisplayNameOf(list, SHGDN_FORPARSING, &name)))
            path = DisplayNameText(name, reinterpret_cast<PCUITEMID_CHILD>(list));
        desktop->Release();
    }
    CoTaskMemFree(list);
    while (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

String CommonAppDataPath() { return GetSpecialFolderPath(CSIDL_COMMON_APPDATA); }

String DataFolderPath() { return CommonAppDataPath() + "\\Meridon\\Vaultrix\\Data\\"; }

}  // namespace vx
