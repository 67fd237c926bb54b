/*
 * Binds the demo form to its record table. The class info publishes PinTableAfterInsert by name.
 * OpenRecords points the form's PinTable component at the folder and opens it, and CloseRecords
 * closes it again, so OpenRecords must run before the form is used and CloseRecords after it.
 */
#include "tools/vaultrix-demo/DemoForm.h"

#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/DBCtrls.h"
#include "tables/VaultrixTables.h"

namespace vx {

const TClassInfo& TDemoForm::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TDemoForm>("TDemoForm", TForm::StaticClassInfo())
                                       .Method("PinTableAfterInsert", &TDemoForm::PinTableAfterInsert)
                                       .Build();
    return info;
}

void TDemoForm::OpenRecords(const String& folder) {
    // The form must hold a TTable component named PinTable.
    auto* table = dynamic_cast<TTable*>(FindComponent("PinTable"));
    table->SetDatabaseName(IncludeTrailingPathDelimiter(folder));
    table->SetTableName(kRecordTableFile);
    table->Open();
    SetCaption("Vaultrix demo - " + table->TableFileName());
}

void TDemoForm::CloseRecords() { dynamic_cast<TTable*>(FindComponent("PinTable"))->Close(); }

// As in the program: a new record is typed into the company's editor first.
void TDemoForm::PinTableAfterInsert(TDataSet*) {
    auto* firma = dynamic_cast<TDBEdit*>(FindComponent("DBEdit1"));
    // The editor can be hidden or disabled; SetFocus is called only when CanFocus allows it.
    if (firma->CanFocus()) firma->SetFocus();
}

}  // namespace vx
