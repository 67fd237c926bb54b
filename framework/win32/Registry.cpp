/*
 * Wraps one registry key, opened for reading below a chosen root, and converts ANSI names for the
 * wide registry functions.
 */
#include "framework/win32/Registry.h"

#include "framework/portable/AnsiText.h"

#include <vector>

namespace vx {

void TRegistry::SetRootKey(HKEY value) {
    CloseKey();
    rootKey_ = value;
}

bool TRegistry::OpenKeyReadOnly(const String& key) {
    CloseKey();
    // A leading backslash is dropped, so \Software\X opens Software\X.
    const String path = !key.empty() && key.front() == '\\' ? key.substr(1) : key;
    HKEY opened = nullptr;
    if (RegOpenKeyExW(rootKey_, AnsiToWide(path).c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
    currentKey_ = opened;
    return true;
}

void TRegistry::CloseKey() {
    if (currentKey_) RegCloseKey(currentKey_);
    currentKey_ = nullptr;
}

String TRegistry::ReadString(const String& name) const {
    if (!currentKey_) return String();
    const std::wstring valueName = AnsiToWide(name);
    DWORD type = 0, bytes = 0;
    // The first call asks only for the type and byte size; a value that is not a string type gives
    // an empty result.
    if (RegQueryValueExW(currentKey_, valueName.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return String();
    // One spare character: a stored value need not end with its terminator.
    std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(currentKey_, valueName.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()),
                         &bytes) != ERROR_SUCCESS)
        return String();
    // Building from data() stops at the first terminator. For example, 10 bytes give a buffer of 6
    // characters, the last always zero.
    return WideToAnsi(std::wstring(text.data()));
}

}  // namespace vx
