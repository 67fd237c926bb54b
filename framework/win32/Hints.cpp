/*
 * Keeps one tooltip window for the whole program and adds a tool to it for each control whose hint
 * should show. Update always removes a control's tool before adding it again, so a changed hint or
 * hint setting is picked up. registered_ records which controls hold a tool, so Remove sends a
 * delete only for those. The tooltip window is made on the first Add that finds a window for its
 * control.
 */
#include "framework/win32/Hints.h"

#include "framework/portable/AnsiText.h"
#include "framework/win32/Controls.h"

#include <commctrl.h>

namespace vx {

THintTips& Hints() {
    static THintTips hints;
    return hints;
}

namespace {
// The window that receives a control's mouse messages, and the tool's id.
bool ToolOf(TControl* control, TOOLINFOW& ti) {
    ti = TOOLINFOW{};
    ti.cbSize = sizeof ti;
    // A windowed control is its own tool: TTF_IDISHWND makes its whole window the tool, with the
    // handle as id, and TTF_SUBCLASS lets the tooltip watch its mouse messages.
    if (auto* wc = dynamic_cast<TWinControl*>(control)) {
        if (!wc->HandleAllocated()) return false;
        ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        ti.hwnd = wc->HandleOrNull();
        ti.uId = reinterpret_cast<UINT_PTR>(wc->HandleOrNull());
        return true;
    }
    // Other controls become tools of their parent's window, told apart by their own address and
    // covering their bounds.
    TWinControl* parent = control->Parent();
    if (!parent || !parent->HandleAllocated()) return false;
    ti.uFlags = TTF_SUBCLASS;
    ti.hwnd = parent->HandleOrNull();
    ti.uId = reinterpret_cast<UINT_PTR>(control);
    ti.rect = control->BoundsRect();
    return true;
}
}  // namespace

void THintTips::Update(TControl* control) {
    Remove(control);
    if (control->InState(csLoading | csDestroying) || control->Hint().empty() || !control->HintsShown()) return;
    Add(control);
}

void THintTips::Add(TControl* control) {
    TOOLINFOW ti;
    // Without a window the control is not put in registered_, so a later Update tries again.
    if (!ToolOf(control, ti)) return;
    if (!tooltip_) {
        tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 400);
    }
    std::wstring text = AnsiToWide(control->Hint());
    ti.lpszText = text.data();
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    registered_.insert(control);
}

void THintTips::Remove(TControl* control) {
    // A control that was never registered sends nothing.
    if (!registered_.erase(control) || !tooltip_) return;
    TOOLINFOW ti;
    if (ToolOf(control, ti)) SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

}  // namespace vx
