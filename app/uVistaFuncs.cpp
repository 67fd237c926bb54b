/*
 * Adapts the main window's fonts to newer Windows versions and hides the application window's
 * taskbar button; the helpers ask the system directly through the Win32 API.
 */
#include "app/uVistaFuncs.h"

#include "framework/portable/SysUtils.h"
#include "framework/win32/Forms.h"
#include "framework/win32/GdiObjects.h"

namespace vx {

namespace {

constexpr const char* kVistaFont = "Segoe UI";

int CALLBACK NoteFont(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Stops the enumeration at the first match; being called at all means the face exists.
    return 0;
}

bool ScreenFontInstalled(const char* name) {
    LOGFONTA wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(wanted.lfFaceName, name, LF_FACESIZE);
    bool found = false;
    const TWindowDC screen(nullptr);
    EnumFontFamiliesExA(screen, &wanted, NoteFont, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

DWORD WindowsMajorVersion() {
    OSVERSIONINFOA version{sizeof version};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // On failure dwMajorVersion stays zero from the initialiser, so AdoptSystemFont leaves the
    // font alone.
    GetVersionExA(&version);
#pragma GCC diagnostic pop
    return version.dwMajorVersion;
}

}  // namespace

void AdoptSystemFont(TCustomForm* form) {
    TFont* font = form->Font();
    // The name check keeps a second call from growing the font again: an 8-point Tahoma becomes a
    // 9-point Segoe UI once, then stays that way.
    if (WindowsMajorVersion() < 6 || SameText(font->Name(), kVistaFont) || !ScreenFontInstalled(kVistaFont)) return;
    font->SetSize(font->Size() + 1);
    font->SetName(kVistaFont);
}

void AdoptIconTitleFont(TFont* font) {
    // The font takes what it is given, so the stock font is handed over as a copy of its own.
    LOGFONTA iconFont{};
    if (!SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof iconFont, &iconFont, 0))
        GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof iconFont, &iconFont);
    font->SetHandle(TGdiFont(CreateFontIndirectA(&iconFont)));
}

void HideApplicationButton() {
    HWND window = Application->Handle();
    // The window is hidden before the style change and shown after it, so the taskbar drops the
    // button.
    ShowWindow(window, SW_HIDE);
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_EXSTYLE);
    SetWindowLongPtrA(window, GWL_EXSTYLE, (style & ~WS_EX_APPWINDOW) | WS_EX_TOOLWINDOW);
    ShowWindow(window, SW_SHOW);
}

}  // namespace vx
