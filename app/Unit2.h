// The login dialog: the one attempt at the password that opens the register.
#pragma once

#include "framework/win32/Forms.h"

namespace vx {

class TEdit;

class TPasswordDlg : public TForm {
    VX_CLASS(TPasswordDlg, TForm)

    explicit TPasswordDlg(TComponent* owner);

    void FormCreate(TObject* sender);

    void OKBtnClick(TObject* sender);
    void CancelBtnClick(TObject* sender);
    void SpeedButton1Click(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);

private:
    TEdit* PasswordEdit() const;
    bool loggedIn_ = false;
};

extern TPasswordDlg* PasswordDlg;

// The stored password against the typed one: case-sensitive, whole texts.
bool PasswordMatches(const String& typed, const String& stored);

}  // namespace vx
