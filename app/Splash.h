// The splash window: a shaped picture that stands on the screen while the
// main window is made, and goes away when another window becomes active.
#pragma once

#include "framework/win32/Forms.h"

namespace vx {

class TMeridon : public TForm {
    VX_CLASS(TMeridon, TForm)

    explicit TMeridon(TComponent* owner) : TForm(owner) {}

    void FormCreate(TObject* sender);
    void FormDeactivate(TObject* sender);
    void Luk1Click(TObject* sender);
};

// Makes the splash window, shows it and paints it at once.
void ShowSplash();

}  // namespace vx
