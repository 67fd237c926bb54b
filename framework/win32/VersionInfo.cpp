/*
 * Reads the fixed version numbers from a file's version resource through the Windows version API.
 * An empty name falls back to the running program's own file, and any failed step yields an empty
 * optional.
 */
#include "framework/win32/VersionInfo.h"

#include "framework/portable/AnsiText.h"

#include <windows.h>

#include <vector>

namespace vx {

std::optional<TFileVersion> ReadFileVersion(const String& fileName) {
    std::wstring path = AnsiToWide(fileName);
    if (path.empty()) {
        wchar_t self[MAX_PATH];
        // A null module handle names the running executable; the returned length excludes the
        // terminator, so only the path characters are copied.
        DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
        path.assign(self, length);
    }
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0) return std::nullopt;
    std::vector<BYTE> block(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, block.data())) return std::nullopt;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    // A block whose fixed part is shorter than the structure is no version.
    if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize) || !fixed ||
        fixedSize < sizeof(VS_FIXEDFILEINFO))
        return std::nullopt;
    // Each 32-bit half packs two 16-bit numbers, high word first: dwFileVersionMS 0x00020005 gives
    // Major 2 and Minor 5.
    return TFileVersion{HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                        HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS)};
}

}  // namespace vx
