// TRegistry: reads values from the Windows registry. The program only ever
// reads (file-type associations), so keys are opened for reading only and
// nothing is ever created.
#pragma once

#include "framework/portable/Exception.h"

#include <windows.h>

namespace vx {

class TRegistry {
public:
    explicit TRegistry(HKEY rootKey = HKEY_CURRENT_USER) : rootKey_(rootKey) {}
    ~TRegistry() { CloseKey(); }
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY RootKey() const { return rootKey_; }
    // Closes the open key first.
    void SetRootKey(HKEY value);

    // Opens key below the root ("\" at its start is allowed), closing the
    // one open before; false when it does not exist or cannot be read.
    bool OpenKeyReadOnly(const String& key);
    void CloseKey();
    bool HasCurrentKey() const { return currentKey_ != nullptr; }

    // The string value name of the open key ("" is the key's default value);
    // "" when there is no open key or no such string value.
    String ReadString(const String& name) const;

private:
    HKEY rootKey_;
    HKEY currentKey_ = nullptr;
};

}  // namespace vx
