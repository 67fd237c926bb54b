// The components' start-up: the application calls RegisterComponentClasses
// once, before it reads any form.
#pragma once

namespace vx {

// Makes TEasyFind, TURLLabel, TFormShaper, TAboutBox and TAboutWnd known to
// form descriptions, and lets the search show the system's wait cursor.
void RegisterComponentClasses();

}  // namespace vx
