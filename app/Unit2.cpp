/*
 * Handles the single login attempt at start-up. OK opens the register through the main window and
 * compares the typed text with the Password field of the password table. On a match it hides the
 * dialog and brings up the main window; on a mismatch it says so and closes. Every close without a
 * match ends the program through FormClose, which checks loggedIn_. The constructor puts itself in
 * the global PasswordDlg, and the class info exposes the handlers by name.
 */
#include "app/Unit2.h"

#include "app/FormParts.h"
#include "app/LanguageTexts.h"
#include "app/Unit1.h"
#include "framework/portable/AnsiText.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Dialogs.h"
#include "framework/win32/Menus.h"
#include "framework/win32/StdCtrls.h"
#include "tables/Table.h"

namespace vx {

using namespace literals;

TPasswordDlg* PasswordDlg = nullptr;

// Plain whole-string equality: case and length must both agree.
bool PasswordMatches(const String& typed, const String& stored) { return typed == stored; }

const TClassInfo& TPasswordDlg::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TPasswordDlg>("TPasswordDlg", TForm::StaticClassInfo())
                                       .Method("OKBtnClick", &TPasswordDlg::OKBtnClick)
                                       .Method("CancelBtnClick", &TPasswordDlg::CancelBtnClick)
                                       .Method("SpeedButton1Click", &TPasswordDlg::SpeedButton1Click)
                                       .Method("FormClose", &TPasswordDlg::FormClose)
                                       .Method("FormCreate", &TPasswordDlg::FormCreate)
                                       .Creatable()
                                       .Build();
    return info;
}

TPasswordDlg::TPasswordDlg(TComponent* owner) : TForm(owner) { PasswordDlg = this; }

// The dialog takes its language from the main window's language source,
// which a form description cannot name.
void TPasswordDlg::FormCreate(TObject*) { Form1->AttachLocalizer(this); }

TEdit* TPasswordDlg::PasswordEdit() const { return RequirePart<TEdit>(*this, "Password"); }

void TPasswordDlg::OKBtnClick(TObject*) {
    // This must come first, because the stored password is read from the password table, which
    // this call deciphers and opens.
    Form1->OpenRegister();
    const String stored = Form1->AdgangTable()->FieldByName("Password")->AsString();
    if (PasswordMatches(PasswordEdit()->Text(), stored)) {
        loggedIn_ = true;
        Hide();
        Form1->ShowWorkingSize();
        // With no records yet, the important-information handler runs at once, given its menu item
        // as sender, as a menu click would.
        if (Form1->PinTable()->RecordCount() == 0) Form1->Vigtiginformation1Click(Form1->Vigtiginformation1());
        return;
    }
    ShowInformation(ThreeTexts(Form1->LanguageIndex(), "Wrong Password!", "Forkert Password!", "Falsches Passworte!"));
    // Only one attempt is allowed: this close, with loggedIn_ still false, ends the program.
    Close();
}

void TPasswordDlg::CancelBtnClick(TObject*) { Close(); }

// Closed without a login (Cancel, a wrong password or its close box): the
// program ends, and nothing was deciphered that is not enciphered again.
void TPasswordDlg::FormClose(TObject*, TCloseAction&) {
    if (!loggedIn_) Form1->Close();
}

void TPasswordDlg::SpeedButton1Click(TObject*) {
    const int language = Form1->LanguageIndex();
    // Indexes outside the known languages show no hint.
    if (language < liDansk || language > liDeutsch) return;
    ShowInformation(ThreeTexts(language, "First time using this program, you should write  kiwi  in the inputfield!",
                               "Første gang du anvender dette program skal du indtaste  kiwi  i inputfeltet!"_cp,
                               "Wenn Sie dieses Programm zum ersten Mal anwenden, müssen Sie Passwort \" kiwi \" "
                               "eintasten!"_cp));
}

}  // namespace vx
