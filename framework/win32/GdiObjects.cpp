#include "framework/win32/GdiObjects.h"

namespace vx {

TMemoryDC::TMemoryDC(HDC target, const RECT& rect) : target_(target), rect_(rect) {
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    dc_.Attach(CreateCompatibleDC(target));
    bitmap_.Attach(CreateCompatibleBitmap(target, width > 0 ? width : 1, height > 0 ? height : 1));
    if (!dc_ || !bitmap_) return;  // then drawing goes nowhere, as on a DC that failed
    previous_ = SelectObject(dc_, bitmap_);
    SetWindowOrgEx(dc_, rect.left, rect.top, nullptr);
    // Start from what is there, so parts the caller leaves alone stay as they were.
    BitBlt(dc_, rect.left, rect.top, width, height, target, rect.left, rect.top, SRCCOPY);
}

TMemoryDC::~TMemoryDC() {
    if (!previous_) return;
    BitBlt(target_, rect_.left, rect_.top, rect_.right - rect_.left, rect_.bottom - rect_.top, dc_, rect_.left,
           rect_.top, SRCCOPY);
    SelectObject(dc_, previous_);
}

}  // namespace vx
