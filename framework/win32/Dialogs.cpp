#include "framework/win32/Dialogs.h"

#include "framework/portable/AnsiText.h"
#include "framework/win32/Forms.h"

namespace vx {

int ShowMessageBox(const String& text, UINT flags) {
    HWND owner = GetActiveWindow();
    if (!owner) owner = Application->Handle();
    return MessageBoxW(owner, AnsiToWide(text).c_str(), AnsiToWide(Application->Title()).c_str(), flags);
}

}  // namespace vx
