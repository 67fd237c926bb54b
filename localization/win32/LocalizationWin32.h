// The localization subsystem on Windows: its classes, and the application's
// screen, whose hint, menu and icon fonts follow the language's character set.
#pragma once

namespace vx {

// Call once at start-up, after the framework made its Screen.
void RegisterLocalization();

}  // namespace vx
