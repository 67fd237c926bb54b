// The dialog that creates or changes the password while the program runs.
#pragma once

#include "framework/win32/Forms.h"

namespace vx {

class TEdit;

class TPasswordDlg1 : public TForm {
    VX_CLASS(TPasswordDlg1, TForm)

    explicit TPasswordDlg1(TComponent* owner);

    void FormCreate(TObject* sender);

    void PasswordExit(TObject* sender);
    void OKBtnClick(TObject* sender);
    void CancelBtnClick(TObject* sender);
    void Button1Click(TObject* sender);

private:
    TEdit* Field(const char* name) const;
    // Checks the current password; on a mismatch says so, empties the field
    // and puts the focus back in it.
    bool CurrentPasswordRight();
    // Refuses a new password that is too long, and an empty one the user does not confirm.
    bool NewPasswordAccepted();
    bool checking_ = false;
};

extern TPasswordDlg1* PasswordDlg1;

}  // namespace vx
