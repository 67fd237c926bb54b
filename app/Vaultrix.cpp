// The program's main block. For now it starts the framework and shows an
// empty main window; the real start-up order comes with the main window.
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Forms.h"

namespace {
class TPlaceholderForm : public vx::TForm {
    VX_CLASS(TPlaceholderForm, vx::TForm)
    using TForm::TForm;
};

const vx::TClassInfo& TPlaceholderForm::StaticClassInfo() {
    static const vx::TClassInfo info =
        vx::TClassBuilder<TPlaceholderForm>("TPlaceholderForm", vx::TForm::StaticClassInfo()).Build();
    return info;
}
}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    vx::Application->Initialize();
    vx::Application->SetTitle("Vaultrix");
    TPlaceholderForm* form = nullptr;
    vx::Application->CreateForm(form);
    vx::Application->Run();
    vx::Application->Finalize();
    return 0;
}
