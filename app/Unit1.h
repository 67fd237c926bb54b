// The main window: the register's grid and editors, the menu bar and tool
// bar, the three tables, and the start and end of a working session.
#pragma once

#include "app/TableFileCipher.h"
#include "framework/win32/Forms.h"

#include <memory>
#include <windows.h>

namespace vx {

class TDBEdit;
class TEasyFind;
class TEdit;
class TMenuItem;
class TQLanguageSource;
class TTable;
class TURLLabel;
class TAboutBox;

class TForm1 : public TForm {
    VX_CLASS(TForm1, TForm)

    explicit TForm1(TComponent* owner);

    // What the login dialog reaches into.
    TTable* PinTable() const { return pinTable_; }
    TTable* AdgangTable() const { return adgangTable_; }
    TMenuItem* Vigtiginformation1() const { return vigtiginformation1_; }
    int LanguageIndex() const;
    // Close, decipher and open the password table, then the record table.
    void OpenRegister();
    // Gives the window its working size, shows it and centres it.
    void ShowWorkingSize();
    // Binds the form's localizer to the main window's language source.
    void AttachLocalizer(TCustomForm* form);

    // Published handlers.
    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void Luk1Click(TObject* sender);
    void LukClick(TObject* sender);
    void SkiftPassword1Click(TObject* sender);
    void PasswordClick(TObject* sender);
    void Help1Click(TObject* sender);
    void Information1Click(TObject* sender);
    void Vigtiginformation1Click(TObject* sender);
    void Dataplacering1Click(TObject* sender);
    void DanskClick(TObject* sender);
    void EnglishClick(TObject* sender);
    void NorskClick(TObject* sender);
    void SvenskClick(TObject* sender);
    void DeutschClick(TObject* sender);
    void Edit1Change(TObject* sender);
    void SpeedButton1Click(TObject* sender);
    void DBEdit5Change(TObject* sender);
    void PinTableAfterInsert(class TDataSet* dataSet);
    void FormKeyDown(TObject* sender, WORD& key, TShiftState shift);

protected:
    void CreateParams(TCreateParams& params) override;
    void WndProc(TMessage& message) override;

private:
    void BindComponents();
    // Posts a changed record and drops an untouched new one; false when the
    // post failed (its message shown) and the program must stay open.
    bool FinishPendingEdit();
    void EncipherRegister();
    void StoreLanguage();
    void FindNextMatch();
    void SelectLanguage(int language);
    void CheckLanguageItem(int language);
    void WMActivate(TMessage& message);
    void WMSysCommand(TMessage& message);

    TTable *pinTable_ = nullptr, *adgangTable_ = nullptr, *configTable_ = nullptr;
    TMenuItem* vigtiginformation1_ = nullptr;
    TMenuItem* help1_ = nullptr;
    TEdit* edit1_ = nullptr;
    TDBEdit* dbEdit1_ = nullptr;
    TDBEdit* dbEdit5_ = nullptr;
    TEasyFind* easyFind1_ = nullptr;
    TURLLabel* urlLabel1_ = nullptr;
    TAboutBox* aboutBox1_ = nullptr;
    TQLanguageSource* languageSource_ = nullptr;
    std::unique_ptr<TTableFileCipher> cipher_;
    bool startFailed_ = false;
};

// The main window while it exists.
extern TForm1* Form1;

}  // namespace vx
