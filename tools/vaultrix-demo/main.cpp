// vaultrix-demo DIR: shows the record table of the data folder DIR in the
// data-aware controls. The record files are deciphered for the run and
// enciphered again at its end, as the program keeps them.
#include "app/EncryptIt.h"
#include "app/TableFileCipher.h"
#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/ApplicationScope.h"
#include "tables/Table.h"
#include "tools/vaultrix-demo/DemoForm.h"

#include <shellapi.h>
#include <windows.h>

namespace {

const std::vector<vx::String> kRecordFiles{"PinCode.DB", "PinCode.PX", "PinCode.MB"};

void ShowError(const std::wstring& text) { MessageBoxW(nullptr, text.c_str(), L"vaultrix-demo", MB_ICONSTOP | MB_OK); }

// The folder named on the command line; "" when there is not exactly one.
vx::String FolderArgument() {
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    vx::String folder = args && count == 2 ? vx::WideToAnsi(args[1]) : vx::String();
    LocalFree(args);
    return folder;
}

int Run(const vx::String& folder) {
    using namespace vx;
    TApplicationScope framework;
    Application->Initialize();
    RegisterTableClasses();
    RegisterClassInfo(TDemoForm::StaticClassInfo());
    Application->SetTitle("Vaultrix demo");
    TTableFileCipher cipher(IncludeTrailingPathDelimiter(folder), kTableFileKey);
    try {
        cipher.Decipher(kRecordFiles);
        TDemoForm* form = nullptr;
        Application->CreateForm(form);
        form->OpenRecords(folder);
        Application->Run();
        form->CloseRecords();
    } catch (...) {
        // The files go back to how they are kept before the error is shown.
        Application->Finalize();
        cipher.Encipher(kRecordFiles);
        throw;
    }
    Application->Finalize();
    cipher.Encipher(kRecordFiles);
    return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const vx::String folder = FolderArgument();
    if (folder.empty()) {
        ShowError(L"usage: vaultrix-demo DIR\n\nDIR is a data folder made by \"vaultrix-data init DIR\".");
        return 2;
    }
    try {
        return Run(folder);
    } catch (const std::exception& e) {
        ShowError(vx::AnsiToWide(e.what()));
        return 1;
    }
}
