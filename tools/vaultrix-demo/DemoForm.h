// The demo's window: the record table of a data folder in a grid, the
// record's fields in bound editors, and a navigator bar.
#pragma once

#include "framework/win32/Forms.h"
#include "tables/Table.h"

namespace vx {

class TDemoForm : public TForm {
    VX_CLASS(TDemoForm, TForm)
    using TForm::TForm;

    // Opens the record table in folder (plain files) and shows its first record.
    void OpenRecords(const String& folder);
    // Lets the table go, so that its files can be enciphered again.
    void CloseRecords();

    void PinTableAfterInsert(TDataSet* dataSet);
};

}  // namespace vx
