#include "framework/win32/Dialogs.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/FrameworkTexts.h"
#include "framework/win32/EntryGuard.h"
#include "framework/win32/Forms.h"

#include <utility>
#include <vector>

namespace vx {

namespace {

using TButtonTexts = std::vector<std::pair<int, TFrameworkText>>;

// The buttons a box of these flags has, by control id. A box with an OK
// button alone may give it the cancel id so that Escape closes it.
TButtonTexts ButtonsOf(UINT flags) {
    using T = TFrameworkText;
    TButtonTexts buttons;
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: buttons = {{IDOK, T::ButtonOK}, {IDCANCEL, T::ButtonCancel}}; break;
    case MB_ABORTRETRYIGNORE:
        buttons = {{IDABORT, T::ButtonAbort}, {IDRETRY, T::ButtonRetry}, {IDIGNORE, T::ButtonIgnore}};
        break;
    case MB_YESNOCANCEL: buttons = {{IDYES, T::ButtonYes}, {IDNO, T::ButtonNo}, {IDCANCEL, T::ButtonCancel}}; break;
    case MB_YESNO: buttons = {{IDYES, T::ButtonYes}, {IDNO, T::ButtonNo}}; break;
    case MB_RETRYCANCEL: buttons = {{IDRETRY, T::ButtonRetry}, {IDCANCEL, T::ButtonCancel}}; break;
    case MB_CANCELTRYCONTINUE:
        buttons = {{IDCANCEL, T::ButtonCancel}, {IDTRYAGAIN, T::ButtonTryAgain}, {IDCONTINUE, T::ButtonContinue}};
        break;
    default: buttons = {{IDOK, T::ButtonOK}, {IDCANCEL, T::ButtonOK}}; break;
    }
    if (flags & MB_HELP) buttons.emplace_back(IDHELP, T::ButtonHelp);
    return buttons;
}

// Windows writes a message box's buttons in the system's language. While
// one box is shown, a hook on this thread catches the box as it activates
// and writes the framework's captions on its buttons; the hook goes with
// the object, however the box ends.
class TButtonCaptionHook {
public:
    explicit TButtonCaptionHook(UINT flags) : buttons_(ButtonsOf(flags)), outer_(current_) {
        current_ = this;
        hook_ = SetWindowsHookExW(WH_CBT, &HookProc, nullptr, GetCurrentThreadId());
    }
    ~TButtonCaptionHook() {
        if (hook_) UnhookWindowsHookEx(hook_);
        current_ = outer_;
    }
    TButtonCaptionHook(const TButtonCaptionHook&) = delete;
    TButtonCaptionHook& operator=(const TButtonCaptionHook&) = delete;

private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam) {
        TButtonCaptionHook* self = current_;
        if (code == HCBT_ACTIVATE && self) GuardedCall([&] { self->Activating(reinterpret_cast<HWND>(wParam)); });
        return CallNextHookEx(self ? self->hook_ : nullptr, code, wParam, lParam);
    }

    // The first dialog window to activate is the box; windows that activate
    // later (the box again, or another program window) are left alone.
    void Activating(HWND window) {
        if (box_) return;
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        if (wcscmp(className, L"#32770") != 0) return;
        box_ = window;
        for (const auto& [id, text] : buttons_)
            if (HWND button = GetDlgItem(window, id)) SetWindowTextW(button, AnsiToWide(FrameworkText(text)).c_str());
    }

    static inline thread_local TButtonCaptionHook* current_ = nullptr;
    const TButtonTexts buttons_;
    TButtonCaptionHook* const outer_;
    HHOOK hook_ = nullptr;
    HWND box_ = nullptr;
};

}  // namespace

int ShowMessageBox(const String& text, UINT flags) {
    HWND owner = GetActiveWindow();
    if (!owner) owner = Application->Handle();
    const std::wstring wideText = AnsiToWide(text), title = AnsiToWide(Application->Title());
    TButtonCaptionHook captions(flags);
    return MessageBoxW(owner, wideText.c_str(), title.c_str(), flags);
}

}  // namespace vx
