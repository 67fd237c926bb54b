// The wait cursor shown while a long scan runs. The Win32 layer installs
// the system's wait cursor; without it (native builds) nothing is shown.
//
//   TBusyCursor          shows the wait cursor for its lifetime, then puts
//                        back the cursor it replaced
//   SetBusyCursorHooks   what showing and restoring do
#pragma once

#include <functional>

namespace vx {

// show answers the cursor it replaced; restore gets that cursor back.
using TShowBusyCursor = std::function<void*()>;
using TRestoreCursor = std::function<void(void* previous)>;

void SetBusyCursorHooks(TShowBusyCursor show, TRestoreCursor restore);

class TBusyCursor {
public:
    TBusyCursor();
    ~TBusyCursor();
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
    void* previous_ = nullptr;
};

}  // namespace vx
