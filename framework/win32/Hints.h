// Hints: the tooltip that shows a control's Hint while the mouse rests on
// it, for every control whose hints are shown (ShowHint, or the parent's).
#pragma once

#include <windows.h>

#include <set>

namespace vx {

class TControl;

class THintTips {
public:
    // Adds, refreshes or removes the control's tip to match its state.
    void Update(TControl* control);
    void Remove(TControl* control);
    HWND Handle() const { return tooltip_; }

private:
    void Add(TControl* control);
    HWND tooltip_ = nullptr;
    std::set<TControl*> registered_;
};

THintTips& Hints();

}  // namespace vx
