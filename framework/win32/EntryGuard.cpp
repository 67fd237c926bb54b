#include "framework/win32/EntryGuard.h"

#include "framework/win32/Forms.h"

namespace vx {

void HandleExceptionFromWindow() noexcept {
    try {
        if (Application) Application->HandleException(nullptr);
    } catch (...) {
        // The handler's own failure (an OnException that throws) has nowhere
        // to go; the first exception was the one to tell.
    }
}

}  // namespace vx
