#include "app/Unit3.h"

#include "app/FormParts.h"
#include "app/LanguageTexts.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "framework/portable/AnsiText.h"
#include "framework/portable/ScopeGuard.h"
#include "framework/portable/SysUtils.h"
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

TEdit* TPasswordDlg1::Field(const char* name) const { return RequirePart<TEdit>(*this, name); }

namespace {

TField* StoredPassword() { return Form1->AdgangTable()->FieldByName("Password"); }

}  // namespace

// The current password is checked when the focus leaves its field, unless
// the user is on the way to Fortryd or Hjælp: neither needs it, and a
// message about it would only stand in the way.
void TPasswordDlg1::PasswordExit(TObject*) {
    const HWND next = Field("Password")->NextFocus();
    for (const char* button : {"CancelBtn", "Button1"})
        if (RequirePart<TWinControl>(*this, button)->HandleOrNull() == next) return;
    if (CurrentPasswordRight()) Field("Edit1")->SetFocus();
}

bool TPasswordDlg1::CurrentPasswordRight() {
    TEdit* current = Field("Password");
    if (PasswordMatches(current->Text(), StoredPassword()->AsString())) return true;
    const int language = Form1->LanguageIndex();
    // The message box's own loop would otherwise let a click on OK, made
    // while the focus was leaving the field, run the check a second time.
    checking_ = true;
    {
        const auto checked = ScopeExit([this] { checking_ = false; });
        if (language >= liDansk && language <= liDeutsch)
            ShowInformation(ThreeTexts(language, "Wrong Password!", "Forkert Password!", "Falsches Password!"));
    }
    current->SetTextValue("");
    // The focus may still be on its way elsewhere: it comes back once it got there.
    FocusLater(current);
    return false;
}

// The new password is stored only when the current one is right at this
// moment, whatever led here (Enter in the first field, a click on OK after
// a wrong password was cleared): the check on leaving the field alone could
// be walked round.
void TPasswordDlg1::OKBtnClick(TObject*) {
    if (checking_ || !CurrentPasswordRight() || !NewPasswordAccepted()) return;
    TTable* table = Form1->AdgangTable();
    table->Edit();
    StoredPassword()->SetAsString(Field("Edit1")->Text());
    table->Post();
    Field("Password")->SetTextValue("");
    Field("Edit1")->SetTextValue("");
    ShowInformation(ThreeTexts(Form1->LanguageIndex(), "The password has been changed.", "Password er ændret."_cp,
                               "Das Passwort wurde geändert."_cp));
    Close();
}

// A password the login could never be given back is refused here, before it
// is stored: one longer than the table keeps, which would be cut; an empty
// one only when the user wants a register without a password.
bool TPasswordDlg1::NewPasswordAccepted() {
    TEdit* fresh = Field("Edit1");
    const String password = fresh->Text();
    const int language = Form1->LanguageIndex();
    const int limit = StoredPassword()->Size();
    if (int(password.size()) > limit) {
        ShowInformation(Format(ThreeTexts(language, "The new password is too long: at most %d characters.",
                                          "Det nye password er for langt: højst %d tegn."_cp,
                                          "Das neue Passwort ist zu lang: höchstens %d Zeichen."_cp),
                               limit));
        FocusLater(fresh);
        return false;
    }
    if (password.empty()) {
        const String question = ThreeTexts(
            language, "The new password is empty, so the program will open without a password. Do you want that?",
            "Det nye password er tomt, så programmet åbner uden password. Vil du det?"_cp,
            "Das neue Passwort ist leer, also öffnet sich das Programm ohne Passwort. Möchten Sie das?"_cp);
        if (ShowMessageBox(question, MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2) != IDYES) {
            FocusLater(fresh);
            return false;
        }
    }
    return true;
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
