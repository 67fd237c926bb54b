// TTable: the dataset over one engine table, named by a database (an alias,
// or a folder path when the name contains a path delimiter) and a table file
// name (".DB" is added when there is no extension).
#pragma once

#include "framework/portable/DataSet.h"

#include <memory>

namespace vx {

namespace paradox {
class Table;
}

class TTable : public TDataSet {
    VX_CLASS(TTable, TDataSet)

    explicit TTable(TComponent* owner);
    ~TTable() override;

    const String& DatabaseName() const { return databaseName_; }
    // Each of these raises EDatabaseError while the table is open.
    void SetDatabaseName(const String& name);
    const String& TableName() const { return tableName_; }
    void SetTableName(const String& name);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    // The full name of the data file; raises EDatabaseError for an unknown alias.
    String TableFileName() const;
    bool CanModify() const override;

protected:
    void InternalOpen() override;
    void InternalClose() override;
    int InternalRecordCount() const override;
    TFieldValue InternalGetValue(int index, const TField* field) const override;
    int InternalPost(int index, const std::vector<std::optional<TFieldValue>>& changes) override;
    void InternalDelete(int index) override;
    uint64_t InternalRowId(int index) const override;
    int InternalFindRow(uint64_t rowId, int hint) const override;
    void InternalCheckValue(const TField* field, const TFieldValue& value) const override;

private:
    void CheckInactive() const;
    paradox::Table& Engine() const;

    String databaseName_;
    String tableName_;
    bool readOnly_ = false;
    std::unique_ptr<paradox::Table> table_;
};

// Registers TTable and TDataSource for form descriptions.
void RegisterTableClasses();

}  // namespace vx
