// A Paradox 7 table on disk: the data file (.DB), its primary index (.PX)
// when it has a key, and its memo file (.MB) when it has memo fields.
//
// Open reads the files whole and keeps them open, unshared, until the table
// is destroyed; every change is written at once through the journal (see
// Journal.h). Records are addressed by position in browse order: key order
// for keyed tables, the order of adding for the others.
#pragma once

#include "tables/DataFile.h"
#include "tables/Journal.h"
#include "tables/MemoFile.h"
#include "tables/TableFile.h"

#include <memory>
#include <optional>

namespace vx::paradox {

struct TableSchema {
    std::vector<FieldDef> Fields;
    int KeyFields = 0;         // the first KeyFields fields form the primary key
    int BlockSize = 4096;
};

// A field's value: Text for alpha and memo fields, Number for the others.
struct Value {
    bool Null = true;
    String Text;
    int64_t Number = 0;

    static Value Of(String text) { return {false, std::move(text), 0}; }
    static Value Of(int64_t number) { return {false, String(), number}; }
};

// One entry per field; nullopt leaves a field as it is (empty for a new record).
using FieldChanges = std::vector<std::optional<Value>>;

// The name of a table's companion file ("PX", "MB", "JNL"), in the case of the data file's extension.
String CompanionFile(const String& dataFileName, const char* extension);

class Table {
public:
    // Writes the files of an empty table; raises EDatabaseError when the data file exists.
    static void Create(const String& dataFileName, const TableSchema& schema);
    // Raises EDatabaseError "Table does not exist: <name>", "Table is in use
    // by another program: <name>", or ECorruptTable.
    explicit Table(const String& dataFileName);
    ~Table();

    const String& FileName() const { return fileName_; }
    // True after a failed write whose files could not be read again; only destruction is left.
    bool Broken() const { return !data_; }
    const std::vector<FieldDef>& Fields() const { return data_->Header().Fields; }
    int KeyFields() const { return data_->Keyed() ? data_->Header().KeyFields : 0; }
    int RecordCount() const { return data_->RecordCount(); }

    bool IsNull(int pos, int field) const;
    // Alpha and memo text, numbers in decimal, logicals "True"/"False"; "" when empty.
    String Text(int pos, int field) const;
    // Numbers and logicals (1 for true); 0 when empty or not a number field.
    int64_t Number(int pos, int field) const;
    Value Get(int pos, int field) const;

    uint64_t RowId(int pos) const { return data_->RowId(pos); }
    int FindRow(uint64_t rowId, int hint) const { return data_->FindRow(rowId, hint); }

    // Each raises EDatabaseError for a value that does not fit its field or
    // a duplicate key, before anything is changed. Answers the record's position.
    int Insert(const FieldChanges& values);
    int Update(int pos, const FieldChanges& values);
    void Delete(int pos);

    // Between BeginBatch and EndBatch changes stay in memory and EndBatch
    // writes them as one; CancelBatch (or a failed write) drops them all.
    void BeginBatch() { batch_ = true; }
    void EndBatch();
    void CancelBatch();

    // Raises EDatabaseError when the value cannot be stored in the field.
    void CheckValue(int field, const Value& value) const;

private:
    void Load();
    void Unload();
    std::size_t FieldOffset(int field) const { return offsets_[std::size_t(field)]; }
    // Encodes the non-memo changes into record; raises before changing anything else.
    void EncodeValues(uint8_t* record, const FieldChanges& values) const;
    void StoreMemos(uint8_t* record, const FieldChanges& values, const uint8_t* old);
    void AssignAutoIncrements(uint8_t* record);
    int Place(const uint8_t* record, uint64_t rowId);
    void Commit();

    String fileName_;
    std::unique_ptr<TableFile> dbFile_, pxFile_, mbFile_;
    std::unique_ptr<Journal> journal_;
    std::unique_ptr<DataFile> data_;
    std::unique_ptr<FileImage> index_;
    std::unique_ptr<MemoFile> memo_;
    std::vector<std::size_t> offsets_;
    bool autoIncChecked_ = false;
    bool batch_ = false;
};

}  // namespace vx::paradox
