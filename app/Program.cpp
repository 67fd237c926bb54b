#include "app/Program.h"

#include "app/LanguageTexts.h"
#include "app/SingleInstance.h"
#include "app/Splash.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/Unit3.h"
#include "components/ComponentClasses.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/ApplicationScope.h"
#include "framework/win32/Dialogs.h"
#include "localization/win32/LocalizationWin32.h"
#include "skin/SkinComponent.h"
#include "tables/Table.h"

namespace vx {

void RegisterProgramClasses() {
    RegisterTableClasses();
    RegisterComponentClasses();
    RegisterLocalization();
    RegisterSkinClasses();
    RegisterClassInfo(TForm1::StaticClassInfo());
    RegisterClassInfo(TPasswordDlg::StaticClassInfo());
    RegisterClassInfo(TPasswordDlg1::StaticClassInfo());
    RegisterClassInfo(TMeridon::StaticClassInfo());
}

int RunProgram() {
    // The application and the screen live for the run; their end frees every form.
    TApplicationScope framework;
    Application->Initialize();
    RegisterProgramClasses();
    // A second copy would decipher files that are plain already; it runs
    // before the settings can be read, so it speaks Danish and English.
    TSingleInstance instance;
    if (!instance.First()) {
        Application->SetTitle("Vaultrix");
        ShowMessageBox(AlreadyRunningText(), MB_ICONSTOP | MB_OK);
        TSingleInstance::ShowRunningCopy();
        return 1;
    }
    ShowSplash();
    Application->SetTitle("Vaultrix");
    Application->SetHelpFile("");
    try {
        Application->CreateForm(Form1);
        // The main window's start failed: its message was shown, and the
        // program ends before anything was deciphered.
        if (Application->Terminated()) return 1;
        Application->CreateForm(PasswordDlg1);
        Application->CreateForm(PasswordDlg);
    } catch (...) {
        // A start that fails is shown and ends the program.
        Application->HandleException(nullptr);
        return 1;
    }
    Application->Run();
    Application->Finalize();
    return 0;
}

}  // namespace vx
