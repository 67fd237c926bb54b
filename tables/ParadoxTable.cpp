/*
 * Implements Table on top of DataFile, the primary-index image and MemoFile. Create validates a
 * schema and writes the files, making the data file last. Load recovers the journal before reading
 * any image, rebuilds a missing index and opens the memo file. Insert, Update and Delete each
 * validate and encode into a copy of the record, store memos, change the DataFile and then Commit.
 * Commit rebuilds the whole index from the data file and writes the changed images through the
 * journal; inside a batch it does nothing until EndBatch, and after a failure the table reloads
 * from disk.
 */
#include "tables/ParadoxTable.h"

#include "framework/portable/SysUtils.h"
#include "tables/Journal.h"
#include "tables/PrimaryIndex.h"

#include <algorithm>
#include <cstring>

namespace vx::paradox {

// Lowercases the extension when the data file's extension, after its dot, holds any lowercase
// letter. So "orders.db" gives "orders.px", while "ORDERS.DB" and names with no extension keep it
// uppercase.
String CompanionFile(const String& dataFileName, const char* extension) {
    const String ext = ExtractFileExt(dataFileName);
    const bool lower = ext.size() > 1 && std::any_of(ext.begin() + 1, ext.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    return ChangeFileExt(dataFileName, "." + (lower ? LowerCase(extension) : String(extension)));
}

namespace {

bool HasMemo(const std::vector<FieldDef>& fields) {
    return std::any_of(fields.begin(), fields.end(), [](const FieldDef& f) { return f.Type == fldMemo; });
}

// The stored table name is the file name without its folder or extension.
String TableNameOf(const String& fileName) { return ChangeFileExt(ExtractFileName(fileName), ""); }

}  // namespace

// Every schema check runs before any file is written, so a rejected schema leaves nothing on disk.
void Table::Create(const String& dataFileName, const TableSchema& schema) {
    if (schema.Fields.empty()) throw EDatabaseError("A table needs at least one field");
    for (const FieldDef& f : schema.Fields) CheckFieldDef(f);
    for (std::size_t i = 0; i < schema.Fields.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (SameText(schema.Fields[i].Name, schema.Fields[j].Name))
                throw EDatabaseError("Duplicate field name " + schema.Fields[i].Name);
    if (schema.KeyFields < 0 || std::size_t(schema.KeyFields) > schema.Fields.size())
        throw EDatabaseError("Invalid number of key fields");
    for (int i = 0; i < schema.KeyFields; ++i)
        if (schema.Fields[std::size_t(i)].Type == fldMemo) throw EDatabaseError("A memo field cannot be a key");
    if (FileExists(dataFileName)) throw EDatabaseError("Table already exists: " + dataFileName);

    TableHeader header;
    header.Fields = schema.Fields;
    header.KeyFields = schema.KeyFields;
    header.BlockSize = schema.BlockSize;
    header.TableName = TableNameOf(dataFileName);
    int recordSize = 0;
    for (const FieldDef& f : schema.Fields) recordSize += f.Size;
    // Uses the same limit ParseHeader applies when a table is opened: the record plus the 6-byte
    // block header must fit in a block.
    if (recordSize > schema.BlockSize - kBlockHeaderSize) throw EDatabaseError("The record does not fit a block");

    // The data file goes last: a table exists once its data file does.
    if (HasMemo(schema.Fields)) TableFile::Create(CompanionFile(dataFileName, "MB"), MemoFile::CreateImage());
    const std::vector<uint8_t> dataImage = DataFile::CreateImage(header);
    if (schema.KeyFields > 0) {
        // The initial index is built from a DataFile over the empty data image, so it matches the
        // table's key from the start.
        const DataFile empty(dataImage, dataFileName);
        TableFile::Create(CompanionFile(dataFileName, "PX"), BuildPrimaryIndex(empty));
    }
    TableFile::Create(dataFileName, dataImage);
    // Syncs the folder itself after the new files are created.
    SyncFolder(ExtractFilePath(dataFileName));
}

Table::Table(const String& dataFileName) : fileName_(dataFileName) { Load(); }

Table::~Table() = default;

// The journal is recovered before any image is read, so the images reflect a commit that was
// either completed or discarded.
void Table::Load() {
    if (!FileExists(fileName_)) throw EDatabaseError("Table does not exist: " + fileName_);
    const String pxName = CompanionFile(fileName_, "PX"), mbName = CompanionFile(fileName_, "MB");
    dbFile_ = std::make_unique<TableFile>(fileName_);
    if (FileExists(pxName)) pxFile_ = std::make_unique<TableFile>(pxName);
    if (FileExists(mbName)) mbFile_ = std::make_unique<TableFile>(mbName);
    const String journalName = CompanionFile(fileName_, "JNL");
    RecoverJournal(journalName, {dbFile_.get(), pxFile_.get(), mbFile_.get()});
    journal_ = std::make_unique<Journal>(journalName);

    data_ = std::make_unique<DataFile>(dbFile_->ReadAll(), fileName_);
    std::size_t offset = 0;
    // Field offsets are running sums of field sizes: field i starts where field i-1 ends.
    for (const FieldDef& f : Fields()) {
        offsets_.push_back(offset);
        offset += std::size_t(f.Size);
    }
    if (data_->Keyed()) {
        if (!pxFile_) {  // the index holds nothing the data file lacks: make it afresh
            TableFile::Create(pxName, BuildPrimaryIndex(*data_));
            pxFile_ = std::make_unique<TableFile>(pxName);
        }
        index_ = std::make_unique<FileImage>(pxFile_->ReadAll());
        CheckPrimaryIndex(TableView(index_->At(0), index_->Size(), pxName), data_->Header());
    }
    if (HasMemo(Fields())) {
        // A table with memo fields cannot open without its memo file; an absent file is reported
        // as corruption of the table.
        if (!mbFile_) RaiseCorrupt(fileName_, "its memo file " + ExtractFileName(mbName) + " is missing");
        memo_ = std::make_unique<MemoFile>(mbFile_->ReadAll(), mbName);
    }
}

// Releases everything, so Broken() reports true until Load succeeds. autoIncChecked_ is reset so
// that the counter is rescanned after a reload.
void Table::Unload() {
    journal_.reset();
    memo_.reset();
    index_.reset();
    data_.reset();
    offsets_.clear();
    mbFile_.reset();
    pxFile_.reset();
    dbFile_.reset();
    autoIncChecked_ = false;
}

// ---- reading ------------------------------------------------------------------------------

bool Table::IsNull(int pos, int field) const {
    // A memo's null state is read from the length word, which sits 4 bytes into the 10-byte
    // pointer after the leader; a zero length counts as null.
    const FieldDef& f = Fields()[std::size_t(field)];
    const uint8_t* p = data_->Record(pos) + FieldOffset(field);
    if (f.Type == fldMemo) return GetU32(p + f.Size - kMemoPointerSize + 4) == 0;
    return IsEmptyValue(p, f.Size);
}

Value Table::Get(int pos, int field) const {
    const FieldDef& f = Fields()[std::size_t(field)];
    const uint8_t* p = data_->Record(pos) + FieldOffset(field);
    if (IsNull(pos, field)) return Value();
    switch (f.Type) {
    // Alpha text ends at its first zero byte, or fills the field when it has none.
    case fldAlpha: return Value::Of(String(reinterpret_cast<const char*>(p), strnlen(reinterpret_cast<const char*>(p), std::size_t(f.Size))));
    case fldMemo: {
        // Without a memo file, ReadMemo receives a null view.
        if (!memo_) return Value::Of(ReadMemo(p, f.Size, nullptr));
        return Value::Of(memo_->Read(p, f.Size));
    }
    // Logicals store 0x80 for false and 0x81 for true, so false is not the all-zero empty value;
    // the low 7 bits decide the result.
    case fldLogical: return Value::Of(int64_t(p[0] & 0x7F ? 1 : 0));
    default: return Value::Of(GetNumber(p, f.Size));
    }
}

String Table::Text(int pos, int field) const {
    const uint8_t type = Fields()[std::size_t(field)].Type;
    const Value v = Get(pos, field);
    if (v.Null) return String();
    if (type == fldAlpha || type == fldMemo) return v.Text;
    if (type == fldLogical) return v.Number ? "True" : "False";
    return IntToStr(v.Number);
}

int64_t Table::Number(int pos, int field) const {
    const uint8_t type = Fields()[std::size_t(field)].Type;
    if (type == fldAlpha || type == fldMemo) return 0;
    return Get(pos, field).Number;
}

// ---- writing ------------------------------------------------------------------------------

void Table::CheckValue(int field, const Value& v) const {
    const FieldDef& f = Fields()[std::size_t(field)];
    if (v.Null) return;
    switch (f.Type) {
    case fldAlpha:
        if (v.Text.size() > std::size_t(f.Size))
            throw EDatabaseError(Format("Value too long for field %s (at most %d characters)", f.Name, f.Size));
        break;
    case fldShort:
    case fldLong: {
        // The lowest value of the width would be stored as all zeros, the empty value.
        const int64_t limit = f.Type == fldShort ? 32767 : 2147483647;
        if (v.Number < -limit || v.Number > limit)
            throw EDatabaseError(Format("Value out of range for field %s: %s", f.Name, IntToStr(v.Number)));
        break;
    }
    case fldAutoInc: throw EDatabaseError(Format("Field %s cannot be changed", f.Name));
    default: break;
    }
}

// Entries beyond the field count are ignored, and a shorter list leaves the remaining fields as
// they are. Memo fields are skipped here, so no memo block is touched before the key check.
void Table::EncodeValues(uint8_t* record, const FieldChanges& values) const {
    for (std::size_t i = 0; i < values.size() && i < Fields().size(); ++i) {
        if (!values[i]) continue;
        CheckValue(int(i), *values[i]);
        const FieldDef& f = Fields()[i];
        if (f.Type == fldMemo) continue;
        uint8_t* p = record + FieldOffset(int(i));
        // Clearing the field first pads shorter alpha text with zeros and leaves null values as
        // the all-zero empty value.
        std::memset(p, 0, std::size_t(f.Size));
        const Value& v = *values[i];
        if (v.Null) continue;
        if (f.Type == fldAlpha) std::memcpy(p, v.Text.data(), v.Text.size());
        else if (f.Type == fldLogical) p[0] = v.Number ? 0x81 : 0x80;
        else PutNumber(p, f.Size, v.Number);
    }
}

// For updates, the old memo is released before the new text is written. A null value is written as
// empty text.
void Table::StoreMemos(uint8_t* record, const FieldChanges& values, const uint8_t* old) {
    for (std::size_t i = 0; i < values.size() && i < Fields().size(); ++i) {
        const FieldDef& f = Fields()[i];
        if (!values[i] || f.Type != fldMemo) continue;
        const std::size_t at = FieldOffset(int(i));
        if (old) memo_->Release(old + at, f.Size);
        memo_->Write(record + at, f.Size, values[i]->Null ? std::string_view() : std::string_view(values[i]->Text));
    }
}

// On the first call only, scans every record's auto-increment fields and advances the header
// counter up to the highest value found. For example, with a header at 5 and a highest stored
// value of 9, NextAutoInc runs four times, and this record then gets 10. Every auto-increment
// field in the record receives the same value.
void Table::AssignAutoIncrements(uint8_t* record) {
    if (!autoIncChecked_) {
        // Other programs may leave the header's counter behind the values in the records.
        int64_t highest = data_->Header().AutoInc;
        for (std::size_t i = 0; i < Fields().size(); ++i) {
            if (Fields()[i].Type != fldAutoInc) continue;
            for (int pos = 0; pos < RecordCount(); ++pos) highest = std::max(highest, Number(pos, int(i)));
        }
        while (data_->Header().AutoInc < highest) data_->NextAutoInc();
        autoIncChecked_ = true;
    }
    bool any = false;
    for (std::size_t i = 0; i < Fields().size(); ++i) any |= Fields()[i].Type == fldAutoInc;
    if (!any) return;
    const int32_t next = data_->NextAutoInc();
    for (std::size_t i = 0; i < Fields().size(); ++i)
        if (Fields()[i].Type == fldAutoInc) PutNumber(record + FieldOffset(int(i)), 4, next);
}

// Keyed tables place the record at its lower bound in key order, and the others append it. The
// found flag is ignored because callers reject duplicates beforehand. rowId is 0 for new records,
// and Update passes the existing one to keep it.
int Table::Place(const uint8_t* record, uint64_t rowId) {
    bool found = false;
    const int pos = data_->Keyed() ? data_->LowerBound(record, found) : RecordCount();
    data_->Insert(pos, record, rowId);
    return pos;
}

// Steps run in this order: encode and validate, assign auto-increments, reject a duplicate key,
// store memos, place and commit. Nothing reaches the data or memo file before the key check
// passes.
int Table::Insert(const FieldChanges& values) {
    std::vector<uint8_t> record(std::size_t(data_->Header().RecordSize), 0);
    EncodeValues(record.data(), values);
    AssignAutoIncrements(record.data());
    bool found = false;
    if (data_->Keyed()) data_->LowerBound(record.data(), found);
    if (found) throw EDatabaseError("Key violation: " + ExtractFileName(fileName_) + " already has a record with this key");
    StoreMemos(record.data(), values, nullptr);
    const int pos = Place(record.data(), 0);
    Commit();
    return pos;
}

int Table::Update(int pos, const FieldChanges& values) {
    const uint8_t* old = data_->Record(pos);
    std::vector<uint8_t> record(old, old + data_->Header().RecordSize);
    EncodeValues(record.data(), values);
    // Key fields come first in the record, so comparing the first KeySize bytes tells whether the
    // key changed.
    const bool keyChanged = data_->Keyed() && std::memcmp(old, record.data(), std::size_t(data_->KeySize())) != 0;
    if (keyChanged) {
        bool found = false;
        data_->LowerBound(record.data(), found);
        if (found) throw EDatabaseError("Key violation: " + ExtractFileName(fileName_) + " already has a record with this key");
    }
    // Keeps a copy of the old record bytes for releasing its memos.
    const std::vector<uint8_t> before(old, old + data_->Header().RecordSize);
    StoreMemos(record.data(), values, before.data());
    // A changed key moves the record to its new place in key order while keeping its row id, so
    // the returned position can differ from pos.
    if (keyChanged) {
        const uint64_t rowId = RowId(pos);
        data_->Erase(pos);
        pos = Place(record.data(), rowId);
    } else {
        data_->Replace(pos, record.data());
    }
    Commit();
    return pos;
}

// Memos are released while the record's bytes are still present, then the record is erased.
void Table::Delete(int pos) {
    const uint8_t* record = data_->Record(pos);
    for (std::size_t i = 0; i < Fields().size(); ++i)
        if (Fields()[i].Type == fldMemo) memo_->Release(record + FieldOffset(int(i)), Fields()[i].Size);
    data_->Erase(pos);
    Commit();
}

// The flag is cleared first; otherwise Commit would return without writing.
void Table::EndBatch() {
    batch_ = false;
    Commit();
}

// Drops every uncommitted change by reading the files back from disk.
void Table::CancelBatch() {
    batch_ = false;
    Unload();
    Load();
}

// Writes the header counters into the data image, then rebuilds the full index and replaces it in
// block-size units. The journal then writes the three file and image pairs together; a file that
// is absent comes with a null image.
void Table::Commit() {
    if (batch_) return;
    try {
        data_->FlushHeader();
        if (index_) index_->ReplaceByUnits(BuildPrimaryIndex(*data_), std::size_t(data_->Header().BlockSize));
        journal_->Commit({{dbFile_.get(), &data_->Image()},
                          {pxFile_.get(), index_.get()},
                          {mbFile_.get(), memo_ ? &memo_->Image() : nullptr}});
    } catch (...) {
        // What is in memory may now differ from the disk: read the files again
        // (which completes or discards the interrupted commit).
        Unload();
        // If Load itself throws here, its exception propagates instead of the original one.
        Load();
        throw;
    }
}

}  // namespace vx::paradox
