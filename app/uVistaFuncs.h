// Fonts of newer Windows versions for the main window, and the taskbar
// button of the hidden application window.
#pragma once

namespace vx {

class TCustomForm;
class TFont;

// On Windows 6 or later with "Segoe UI" installed: the form's font becomes
// "Segoe UI" one point larger (unless it is "Segoe UI" already).
void AdoptSystemFont(TCustomForm* form);
// The font becomes the system's icon-title font, or the stock GUI font when
// the system does not say.
void AdoptIconTitleFont(TFont* font);
// Takes the hidden application window off the taskbar, so that the main
// window alone has a button there.
void HideApplicationButton();

}  // namespace vx
