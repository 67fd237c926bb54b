#include "app/Unit1.h"

#include "app/DataFolder.h"
#include "app/EncryptIt.h"
#include "app/FormParts.h"
#include "app/FrameworkTexts.h"
#include "app/LanguageTexts.h"
#include "app/Unit3.h"
#include "app/uVistaFuncs.h"
#include "components/AboutBox.h"
#include "components/EasyFind.h"
#include "components/URLLbl.h"
#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/DBCtrls.h"
#include "framework/win32/Dialogs.h"
#include "framework/win32/Menus.h"
#include "localization/QFormLocal.h"
#include "localization/QLocalSource.h"
#include "tables/Table.h"
#include "tables/VaultrixTables.h"

#include <shellapi.h>

namespace vx {

TForm1* Form1 = nullptr;

namespace {

// The language menu's items by language index + 1, and the help page of each.
const char* const kLanguageItems[] = {"Dansk", "English", "Norsk", "Svensk", "Deutsch"};
const char* const kHelpPages[] = {"Help\\Dansk\\index.html", "Help\\Engelsk\\index.html", "Help\\Norsk\\index.html",
                                  "Help\\Svensk\\index.html", "Help\\Tysk\\index.html"};

bool KnownLanguage(int language) { return language >= liDansk && language <= liDeutsch; }

// The window waits at the smallest size until the login gives it its working size.
constexpr int kWaitingSize = 1;
constexpr int kWorkingWidth = 612, kWorkingHeight = 700;

}  // namespace

const TClassInfo& TForm1::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TForm1>("TForm1", TForm::StaticClassInfo())
                                       .Method("FormCreate", &TForm1::FormCreate)
                                       .Method("FormShow", &TForm1::FormShow)
                                       .Method("FormClose", &TForm1::FormClose)
                                       .Method("Luk1Click", &TForm1::Luk1Click)
                                       .Method("LukClick", &TForm1::LukClick)
                                       .Method("SkiftPassword1Click", &TForm1::SkiftPassword1Click)
                                       .Method("PasswordClick", &TForm1::PasswordClick)
                                       .Method("Help1Click", &TForm1::Help1Click)
                                       .Method("Information1Click", &TForm1::Information1Click)
                                       .Method("Vigtiginformation1Click", &TForm1::Vigtiginformation1Click)
                                       .Method("Dataplacering1Click", &TForm1::Dataplacering1Click)
                                       .Method("DanskClick", &TForm1::DanskClick)
                                       .Method("EnglishClick", &TForm1::EnglishClick)
                                       .Method("NorskClick", &TForm1::NorskClick)
                                       .Method("SvenskClick", &TForm1::SvenskClick)
                                       .Method("DeutschClick", &TForm1::DeutschClick)
                                       .Method("Edit1Change", &TForm1::Edit1Change)
                                       .Method("SpeedButton1Click", &TForm1::SpeedButton1Click)
                                       .Method("DBEdit5Change", &TForm1::DBEdit5Change)
                                       .Method("PinTableAfterInsert", &TForm1::PinTableAfterInsert)
                                       .Method("FormKeyDown", &TForm1::FormKeyDown)
                                       .Creatable()
                                       .Build();
    return info;
}

TForm1::TForm1(TComponent* owner) : TForm(owner) { Form1 = this; }

void TForm1::BindComponents() {
    pinTable_ = RequirePart<TTable>(*this, "PinTable");
    adgangTable_ = RequirePart<TTable>(*this, "AdgangTable");
    configTable_ = RequirePart<TTable>(*this, "ConfigTable");
    vigtiginformation1_ = RequirePart<TMenuItem>(*this, "Vigtiginformation1");
    help1_ = RequirePart<TMenuItem>(*this, "Help1");
    edit1_ = RequirePart<TEdit>(*this, "Edit1");
    dbEdit1_ = RequirePart<TDBEdit>(*this, "DBEdit1");
    dbEdit5_ = RequirePart<TDBEdit>(*this, "DBEdit5");
    easyFind1_ = RequirePart<TEasyFind>(*this, "EasyFind1");
    urlLabel1_ = RequirePart<TURLLabel>(*this, "URLLabel1");
    aboutBox1_ = RequirePart<TAboutBox>(*this, "AboutBox1");
    languageSource_ = RequirePart<TQLanguageSource>(*this, "QLanguageSource1");
}

int TForm1::LanguageIndex() const { return languageSource_->ActiveLanguage(); }

// ---- start and end ------------------------------------------------------

void TForm1::FormCreate(TObject*) {
    BindComponents();
    AdoptSystemFont(this);
    AdoptIconTitleFont(Font());
    HideApplicationButton();
    SetHeight(kWaitingSize);
    SetWidth(kWaitingSize);
}

// The window shows while it is being made, so a failure here would only
// reach the window procedure, which shows it and goes on: the start would
// go on without settings, and the end could never store them. Settings that
// cannot be read are shown and end the program; a language file that cannot
// be read is shown and the program goes on in the language it has.
void TForm1::FormShow(TObject*) {
    int language = liDansk;
    try {
        configTable_->Open();
        language = configTable_->FieldByName("Sprog")->AsInteger();
    } catch (...) {
        Application->HandleException(this);
        startFailed_ = true;
        Application->Terminate();
        return;
    }
    try {
        SelectLanguage(language);
    } catch (...) {
        Application->HandleException(this);
    }
    SetCaption("Vaultrix");
    edit1_->SetFocus();
}

void TForm1::OpenRegister() {
    // One cipher for the run, so that the end enciphers just what the login reached.
    if (!cipher_) cipher_ = std::make_unique<TTableFileCipher>(DataFolderPath(), kTableFileKey);
    adgangTable_->Close();
    cipher_->Decipher(PasswordTableFiles());
    adgangTable_->Open();
    pinTable_->Close();
    cipher_->Decipher(RecordTableFiles());
    pinTable_->Open();
}

void TForm1::ShowWorkingSize() {
    SetWidth(kWorkingWidth);
    SetHeight(kWorkingHeight);
    Show();
    CenterOnScreen();
}

void TForm1::AttachLocalizer(TCustomForm* form) {
    RequirePart<TQFormLocalizer>(*form, "QFormLocalizer1")->SetSource(languageSource_);
}

void TForm1::FormClose(TObject*, TCloseAction& action) {
    if (startFailed_) return;  // nothing was opened, nothing to store
    if (!FinishPendingEdit()) {
        action = caNone;
        return;
    }
    EncipherRegister();
    StoreLanguage();
}

bool TForm1::FinishPendingEdit() {
    if (!pinTable_->Active()) return true;
    try {
        pinTable_->CheckBrowseMode();  // posts what the editors changed, drops an untouched new record
    } catch (...) {
        Application->HandleException(this);
        return false;
    }
    return true;
}

void TForm1::EncipherRegister() {
    // A run that never got to the login has nothing to encipher.
    adgangTable_->Close();
    if (cipher_) cipher_->Encipher(PasswordTableFiles());
    pinTable_->Close();
    if (cipher_) cipher_->Encipher(RecordTableFiles());
}

// The language is a convenience: failing to store it is said, but it never
// keeps the program open with its register enciphered.
void TForm1::StoreLanguage() {
    try {
        configTable_->Open();
        configTable_->Edit();
        configTable_->FieldByName("Sprog")->SetAsInteger(LanguageIndex());
        configTable_->Post();
        configTable_->Close();
    } catch (...) {
        Application->HandleException(this);
    }
}

// ---- commands -----------------------------------------------------------

void TForm1::Luk1Click(TObject*) { Close(); }
void TForm1::LukClick(TObject*) { Close(); }

void TForm1::SkiftPassword1Click(TObject*) { PasswordDlg1->Show(); }
void TForm1::PasswordClick(TObject*) { PasswordDlg1->ShowModal(); }

// The menu item holds the help page of the active language; the tool button,
// whose hint is no path, opens that same page.
void TForm1::Help1Click(TObject* sender) {
    auto* item = dynamic_cast<TMenuItem*>(sender);
    const String page = (item ? item : help1_)->Hint();
    if (page.empty()) return;
    ShellExecuteA(Application->Handle(), "open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TForm1::Information1Click(TObject*) { aboutBox1_->Execute(); }

void TForm1::Vigtiginformation1Click(TObject*) { ShowInformation(ImportantInformation()); }

void TForm1::Dataplacering1Click(TObject*) {
    const String text = DataLocationText(LanguageIndex(), CommonAppDataPath());
    if (!text.empty()) ShowMessageBox(text, MB_OK);
}

void TForm1::SelectLanguage(int language) {
    languageSource_->SetActiveLanguage(language);
    ApplyFrameworkTexts(LanguageIndex());
    CheckLanguageItem(language);
    // Help opens the page of the language the user reads now.
    if (KnownLanguage(language))
        help1_->SetHint(ExtractFilePath(Application->ExeName()) + kHelpPages[language + 1]);
}

void TForm1::CheckLanguageItem(int language) {
    for (int i = 0; i < int(std::size(kLanguageItems)); ++i)
        RequirePart<TMenuItem>(*this, kLanguageItems[i])->SetChecked(i == language + 1);
}

void TForm1::DanskClick(TObject*) { SelectLanguage(liDansk); }
void TForm1::EnglishClick(TObject*) { SelectLanguage(liEnglish); }
void TForm1::NorskClick(TObject*) { SelectLanguage(liNorsk); }
void TForm1::SvenskClick(TObject*) { SelectLanguage(liSvensk); }
void TForm1::DeutschClick(TObject*) { SelectLanguage(liDeutsch); }

void TForm1::Edit1Change(TObject*) {
    easyFind1_->SetSearchKey(edit1_->Text());
    easyFind1_->Find();
}

void TForm1::SpeedButton1Click(TObject*) { FindNextMatch(); }

// With nothing typed there is nothing to find: no error for that.
void TForm1::FindNextMatch() {
    if (!edit1_->Text().empty()) easyFind1_->FindNext();
}

// Keys of the whole window (KeyPreview): F1 help, F3 and Enter in the search
// field find the next match.
void TForm1::FormKeyDown(TObject*, WORD& key, TShiftState shift) {
    if (shift & (ssShift | ssAlt | ssCtrl)) return;
    if (key == VK_F1) {
        Help1Click(help1_);
        key = 0;
    } else if (key == VK_F3 || (key == VK_RETURN && edit1_->Focused())) {
        FindNextMatch();
        key = 0;
    }
}

void TForm1::DBEdit5Change(TObject*) {
    const String homepage = dbEdit5_->Text();
    urlLabel1_->SetCaption(homepage);
    urlLabel1_->SetURL(homepage);
}

void TForm1::PinTableAfterInsert(TDataSet*) { dbEdit1_->SetFocus(); }

// ---- window level -------------------------------------------------------

// The main window, not the hidden application window, has the taskbar button.
void TForm1::CreateParams(TCreateParams& params) {
    TForm::CreateParams(params);
    params.ExStyle = (params.ExStyle & ~WS_EX_TOOLWINDOW) | WS_EX_APPWINDOW;
}

void TForm1::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_ACTIVATE:
        WMActivate(message);
        return;
    case WM_SYSCOMMAND:
        WMSysCommand(message);
        return;
    }
    TForm::WndProc(message);
}

// While a modal dialog has disabled the window, activating it activates the
// application instead, which brings the dialog forward.
void TForm1::WMActivate(TMessage& message) {
    if (LOWORD(message.WParam) == WA_ACTIVE && !IsWindowEnabled(Handle())) {
        SetActiveWindow(Application->Handle());
        message.Result = 0;
        return;
    }
    TForm::WndProc(message);
}

// Minimizing and restoring act on the main window itself.
void TForm1::WMSysCommand(TMessage& message) {
    switch (message.WParam & 0xFFF0) {
    case SC_MINIMIZE:
        ShowWindow(Handle(), SW_MINIMIZE);
        message.Result = 0;
        return;
    case SC_RESTORE:
        ShowWindow(Handle(), SW_RESTORE);
        message.Result = 0;
        return;
    }
    TForm::WndProc(message);
}

}  // namespace vx
