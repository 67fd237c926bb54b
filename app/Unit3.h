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
};

extern TPasswordDlg1* PasswordDlg1;

}  // namespace vx
