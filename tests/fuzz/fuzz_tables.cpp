// Feeds the input to the readers of table files; the first byte picks one:
//   0  a data file (.DB): every value of every record is read, then a record
//      is added and the changed file must read again
//   1  a primary index (.PX) of the record table
//   2  a memo file (.MB) after a 14-byte memo field pointing into it: the memo
//      is read, freed, written anew and must read back
//   3  a journal
//   4  table-file detection
// Damaged input must end in ECorruptTable or EDatabaseError, never in a crash.
#include "tables/DatabaseError.h"
#include "tables/Journal.h"
#include "tables/MemoFile.h"
#include "tables/PrimaryIndex.h"
#include "tables/TableDetection.h"
#include "tables/VaultrixTables.h"

#include <cstddef>
#include <cstdint>

using namespace vx;
using namespace vx::paradox;

namespace {

const String kName = "fuzz";

void ReadDataFile(const uint8_t* data, size_t size) {
    DataFile file(std::vector<uint8_t>(data, data + size), kName);
    const TableHeader& h = file.Header();
    for (int pos = 0; pos < file.RecordCount(); ++pos) {
        const uint8_t* p = file.Record(pos);
        for (const FieldDef& f : h.Fields) {
            if (f.Type == fldMemo) {
                try {
                    ReadMemo(p, f.Size, nullptr);
                } catch (const EDatabaseError&) {
                }
            } else if (f.Type != fldAlpha && f.Type != fldLogical) {
                GetNumber(p, f.Size);
            }
            p += f.Size;
        }
    }
    const std::vector<uint8_t> record(std::size_t(h.RecordSize), 0);
    file.Insert(file.RecordCount() / 2, record.data());
    file.FlushHeader();
    const DataFile again(file.Image().Bytes(), kName);
    if (again.RecordCount() != file.RecordCount()) __builtin_trap();
    if (file.Keyed()) {
        const std::vector<uint8_t> index = BuildPrimaryIndex(file);
        CheckPrimaryIndex(TableView(index.data(), index.size(), kName), h);
    }
}

void ReadIndex(const uint8_t* data, size_t size) {
    static const TableHeader records = [] {
        TableHeader h;
        const TableSchema schema = RecordTableSchema();
        h.Fields = schema.Fields;
        h.KeyFields = schema.KeyFields;
        return DataFile(DataFile::CreateImage(h), kName).Header();
    }();
    CheckPrimaryIndex(TableView(data, size, kName), records);
}

void ReadMemoFile(const uint8_t* data, size_t size) {
    constexpr int kFieldSize = 14;
    if (size < kFieldSize) return;
    std::vector<uint8_t> field(data, data + kFieldSize);
    MemoFile memo(std::vector<uint8_t>(data + kFieldSize, data + size), kName);
    memo.Read(field.data(), kFieldSize);
    memo.Release(field.data(), kFieldSize);
    const String text(100 + size % 3000, 'm');
    memo.Write(field.data(), kFieldSize, text);
    if (memo.Read(field.data(), kFieldSize) != text) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0];
    ++data;
    --size;
    try {
        switch (mode) {
        case 0: ReadDataFile(data, size); break;
        case 1: ReadIndex(data, size); break;
        case 2: ReadMemoFile(data, size); break;
        case 3: ParseJournal(data, size); break;
        case 4: DetectTableFile(data, size); break;
        default: break;
        }
    } catch (const EDatabaseError&) {
    }
    return 0;
}
