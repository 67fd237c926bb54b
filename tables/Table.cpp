/*
 * TTable adapts an engine table (paradox::Table) to the TDataSet framework. DatabaseName,
 * TableName and ReadOnly can be set only while the dataset is inactive. InternalOpen builds the
 * file name from them, opens the engine table and adds one framework field for each engine field.
 * Every record operation then goes through Engine(), which converts values between TFieldValue and
 * paradox::Value and maps the framework's 1-based field numbers to the engine's 0-based indexes.
 */
#include "tables/Table.h"

#include "framework/portable/SysUtils.h"
#include "framework/portable/TypeInfo.h"
#include "tables/Aliases.h"
#include "tables/Folders.h"
#include "tables/ParadoxTable.h"

namespace vx {

namespace {

// Only these six engine types have a framework counterpart; any other type code becomes ftUnknown.
TFieldType FieldTypeOf(uint8_t type) {
    switch (type) {
    case paradox::fldAlpha: return ftString;
    case paradox::fldShort: return ftSmallint;
    case paradox::fldLong: return ftInteger;
    case paradox::fldAutoInc: return ftAutoInc;
    case paradox::fldLogical: return ftBoolean;
    case paradox::fldMemo: return ftMemo;
    default: return ftUnknown;
    }
}

// Copies the null flag, the text and the number, in that order, into the engine value.
paradox::Value ToEngine(const TFieldValue& v) { return {v.IsNull, v.Text, v.Number}; }

}  // namespace

// Built once, on the first call, as a function-local static; it names TDataSet's class info as its
// base and lists the three properties that form descriptions may set.
const TClassInfo& TTable::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TTable>("TTable", TDataSet::StaticClassInfo())
                                       .Property("DatabaseName", &TTable::DatabaseName, &TTable::SetDatabaseName)
                                       .Property("TableName", &TTable::TableName, &TTable::SetTableName)
                                       .Property("ReadOnly", &TTable::ReadOnly, &TTable::SetReadOnly)
                                       .Creatable()
                                       .Build();
    return info;
}

void RegisterTableClasses() {
    RegisterClassInfo(TTable::StaticClassInfo());
    RegisterClassInfo(TDataSource::StaticClassInfo());
}

TTable::TTable(TComponent* owner) : TDataSet(owner) {}

// The dataset is closed here, while the TTable part still exists, because a base destructor would
// no longer reach this class's InternalClose override.
TTable::~TTable() {
    Destroying();
    CloseDataSet();
}

void TTable::CheckInactive() const {
    if (Active()) throw EDatabaseError("Cannot perform this operation on an open dataset");
}

void TTable::SetDatabaseName(const String& name) {
    CheckInactive();
    databaseName_ = name;
}

void TTable::SetTableName(const String& name) {
    CheckInactive();
    tableName_ = name;
}

void TTable::SetReadOnly(bool readOnly) {
    CheckInactive();
    readOnly_ = readOnly;
}

// For example, TableName "Cards" with DatabaseName "C:\Data" gives "C:\Data\Cards.DB". With an
// empty DatabaseName it gives just "Cards.DB", and an alias name is first turned into its folder
// by the alias resolver.
String TTable::TableFileName() const {
    if (tableName_.empty()) throw EDatabaseError("Missing TableName property");
    String file = tableName_;
    if (ExtractFileExt(file).empty()) file += ".DB";
    if (databaseName_.empty()) return file;
    // Any backslash, slash or colon makes the name a folder, as in "C:" or "data/x"; any other
    // name is looked up as an alias.
    const bool isFolder = databaseName_.find_first_of("\\/:") != String::npos;
    const String folder = isFolder ? databaseName_ : AliasResolver()->FolderOf(databaseName_);
    return JoinPath(folder, file);
}

bool TTable::CanModify() const { return Active() && !readOnly_; }

// A missing or broken engine table raises instead of returning, so every record operation fails
// with this same message until the dataset is closed and opened again.
paradox::Table& TTable::Engine() const {
    if (!table_ || table_->Broken())
        throw EDatabaseError("Table " + tableName_ + " could not be read again after a failed write; close and open it");
    return *table_;
}

void TTable::InternalOpen() {
    table_ = std::make_unique<paradox::Table>(TableFileName());
    for (const paradox::FieldDef& f : table_->Fields()) {
        const TFieldType type = FieldTypeOf(f.Type);
        // Alpha fields keep their engine size and other types get 0. For a memo field the memo
        // pointer size is subtracted, so "Notater", declared as 40 plus kMemoPointerSize, shows a
        // size of 40.
        const int size = type == ftString ? f.Size : (type == ftMemo ? f.Size - paradox::kMemoPointerSize : 0);
        AddField(f.Name, type, size, type == ftAutoInc);
    }
}

void TTable::InternalClose() { table_.reset(); }

// Unlike the methods that go through Engine(), this answers 0 rather than raising when the table
// is closed or broken.
int TTable::InternalRecordCount() const { return table_ && !table_->Broken() ? table_->RecordCount() : 0; }

TFieldValue TTable::InternalGetValue(int index, const TField* field) const {
    // FieldNo is 1-based in the framework, while the engine counts fields from 0.
    const paradox::Value v = Engine().Get(index, field->FieldNo() - 1);
    return TFieldValue{v.Null, v.Text, v.Number};
}

// changes holds one optional per field. An empty optional leaves that entry of FieldChanges unset.
// A negative index inserts a new record, any other index updates that record, and the method
// answers what the engine's Insert or Update returns.
int TTable::InternalPost(int index, const std::vector<std::optional<TFieldValue>>& changes) {
    paradox::FieldChanges values(changes.size());
    for (std::size_t i = 0; i < changes.size(); ++i)
        if (changes[i]) values[i] = ToEngine(*changes[i]);
    return index < 0 ? Engine().Insert(values) : Engine().Update(index, values);
}

void TTable::InternalDelete(int index) { Engine().Delete(index); }

uint64_t TTable::InternalRowId(int index) const { return Engine().RowId(index); }

int TTable::InternalFindRow(uint64_t rowId, int hint) const { return Engine().FindRow(rowId, hint); }

void TTable::InternalCheckValue(const TField* field, const TFieldValue& value) const {
    // The engine checks the value against the field at the same 0-based index that
    // InternalGetValue uses.
    Engine().CheckValue(field->FieldNo() - 1, ToEngine(value));
}

}  // namespace vx
