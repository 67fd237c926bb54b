#include "app/Unit3.h"

#include "app/LanguageTexts.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "framework/portable/AnsiText.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Dialogs.h"
#include "framework/win32/StdCtrls.h"
#include "tables/Table.h"

namespace vx {

using namespace literals;

TPasswordDlg1* PasswordDlg1 = nullptr;

const TClassInfo& TPasswordDlg1::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TPasswordDlg1>("TPasswordDlg1", TForm::StaticClassInfo())
                                       .Method("PasswordExit", &TPasswordDlg1::PasswordExit)
                                       .Method("OKBtnClick", &TPasswordDlg1::OKBtnClick)
                                       .Method("CancelBtnClick", &TPasswordDlg1::CancelBtnClick)
                                       .Method("Button1Click", &TPasswordDlg1::Button1Click)
                                       .Method("FormCreate", &TPasswordDlg1::FormCreate)
                                       .Creatable()
                                       .Build();
    return info;
}

TPasswordDlg1::TPasswordDlg1(TComponent* owner) : TForm(owner) { PasswordDlg1 = this; }

// The dialog takes its language from the main window's language source,
// which a form description cannot name.
void TPasswordDlg1::FormCreate(TObject*) { Form1->AttachLocalizer(this); }

TEdit* TPasswordDlg1::Field(const char* name) const { return dynamic_cast<TEdit*>(FindComponent(name)); }

// The current password is checked when the focus leaves its field.
void TPasswordDlg1::PasswordExit(TObject*) {
    TEdit* current = Field("Password");
    const String stored = Form1->AdgangTable()->FieldByName("Password")->AsString();
    if (PasswordMatches(current->Text(), stored)) {
        Field("Edit1")->SetFocus();
        return;
    }
    const int language = Form1->LanguageIndex();
    if (language >= liDansk && language <= liDeutsch)
        ShowInformation(ThreeTexts(language, "Wrong Password!", "Forkert Password!", "Falsches Password!"));
    current->SetTextValue("");
}

void TPasswordDlg1::OKBtnClick(TObject*) {
    TTable* table = Form1->AdgangTable();
    table->Edit();
    table->FieldByName("Password")->SetAsString(Field("Edit1")->Text());
    table->Post();
    Close();
}

void TPasswordDlg1::CancelBtnClick(TObject*) {
    Field("Password")->SetTextValue("");
    Field("Edit1")->SetTextValue("");
    Close();
}

void TPasswordDlg1::Button1Click(TObject*) {
    const int language = Form1->LanguageIndex();
    if (language < liDansk || language > liDeutsch) return;
    ShowInformation(ThreeTexts(
        language,
        "If you have not created a password before, then you should leave the upper inputfield blank (Current "
        "Password)!",
        "Hvis du ikke har oprettet et password før, så skal du ikke skrive noget i det øverste inputfelt (nuværende "
        "password)!"_cp,
        "Wenn Sie bisher kein Passwort gebildet haben, brauchen Sie nichts in das obere Inputfeld (jetziges Passwort) "
        "zu schreiben!"_cp));
}

}  // namespace vx
