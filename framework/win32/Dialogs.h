// Message boxes owned by the active window, with 8-bit text and the
// framework's button captions (FrameworkTexts.h) in place of the system's.
#pragma once

#include "framework/portable/Exception.h"

#include <windows.h>

namespace vx {

// A modal message box captioned with the application's title; flags as for
// MessageBoxW. Returns the button pressed (IDOK, IDYES, ...).
int ShowMessageBox(const String& text, UINT flags);

// An information message with an OK button.
inline void ShowInformation(const String& text) { ShowMessageBox(text, MB_ICONINFORMATION | MB_OK); }

}  // namespace vx
