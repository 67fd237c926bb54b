#include "localization/win32/LocalizationWin32.h"

#include "framework/win32/Forms.h"
#include "localization/Localization.h"
#include "localization/QLocalUtils.h"

namespace vx {

// Registers the localization classes and hands the framework's Screen to the localizer.
void RegisterLocalization() {
    RegisterLocalizationClasses();
    SetLocalizationScreen(Screen);
}

}  // namespace vx
