/*
 * Registers each component class for form descriptions, then installs Win32 wait-cursor hooks for
 * TBusyCursor.
 */
#include "components/ComponentClasses.h"

#include "components/AboutBox.h"
#include "components/BusyCursor.h"
#include "components/EasyFind.h"
#include "components/URLLbl.h"
#include "components/cFormShaper.h"

#include <windows.h>

namespace vx {

void RegisterComponentClasses() {
    RegisterEasyFind();
    RegisterURLLabel();
    RegisterFormShaper();
    RegisterAboutBox();
    // SetCursor answers the cursor it replaced, which the restore hook later sets back.
    SetBusyCursorHooks([] { return static_cast<void*>(SetCursor(LoadCursorW(nullptr, IDC_WAIT))); },
                       [](void* previous) { SetCursor(static_cast<HCURSOR>(previous)); });
}

}  // namespace vx
