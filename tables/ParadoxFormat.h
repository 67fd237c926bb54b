// The Paradox 7 table-file header shared by data (.DB) and primary-index
// (.PX) files, the field descriptors, and the byte encodings of field values.
//
//   FieldDef, TableHeader   what a header says
//   ParseHeader             header of a file image; raises ECorruptTable
//   BuildHeader             the header bytes of a table
//   PutNumber / GetNumber   integer fields: big-endian with the sign bit flipped
#pragma once

#include "tables/DatabaseError.h"

#include <vector>

namespace vx::paradox {

enum FileType : uint8_t { fileIndexedData = 0, filePrimaryIndex = 1, filePlainData = 2 };

enum FieldType : uint8_t {
    fldAlpha = 0x01,
    fldShort = 0x03,
    fldLong = 0x04,
    fldLogical = 0x09,
    fldMemo = 0x0C,
    fldAutoInc = 0x16,
};

constexpr int kFileVersion7 = 0x0C;
constexpr int kMaxFieldNameLength = 25;
constexpr int kMemoPointerSize = 10;  // MB offset, length and modification number after the leader
constexpr int kBlockHeaderSize = 6;   // next block, previous block, offset of the last record
constexpr int kEntryTrailer = 6;      // after an index entry's key: block number, count, a reserved zero
constexpr int kDefaultCodePage = 1252;

struct FieldDef {
    String Name;
    uint8_t Type = fldAlpha;
    int Size = 0;  // bytes in the record; for memos the leader plus kMemoPointerSize
};

// Throws EDatabaseError when the type is unknown or the size does not fit it.
void CheckFieldDef(const FieldDef& field);
bool IsNumberField(uint8_t type);  // short, long, auto-increment

struct TableHeader {
    uint8_t FileType = filePlainData;
    int FileVersion = kFileVersion7;
    int RecordSize = 0;
    int HeaderSize = 0x800;
    int BlockSize = 0x1000;
    uint32_t RecordCount = 0;
    int BlocksInUse = 0;
    int FileBlocks = 0;
    int FirstBlock = 0;
    int LastBlock = 0;
    int KeyFields = 0;      // the first KeyFields fields form the primary key
    int32_t AutoInc = 0;    // the last auto-increment value handed out
    int IndexRoot = 0;      // .PX: block of the root index block
    int IndexLevels = 0;    // .PX: levels of the index tree
    int CodePage = kDefaultCodePage;
    String TableName;
    std::vector<FieldDef> Fields;

    bool IsDataFile() const { return FileType != filePrimaryIndex; }
    int RecordsPerBlock() const { return (BlockSize - kBlockHeaderSize) / RecordSize; }
    std::size_t BlockOffset(int block) const { return std::size_t(HeaderSize) + std::size_t(block - 1) * BlockSize; }
};

TableHeader ParseHeader(const ByteView& file);
// Exactly header.HeaderSize bytes; HeaderSize is raised to fit when needed.
std::vector<uint8_t> BuildHeader(TableHeader& header);

// Integer fields of size 1, 2 or 4: all zero bytes is the empty value.
void PutNumber(uint8_t* p, int size, int64_t value);
int64_t GetNumber(const uint8_t* p, int size);
bool IsEmptyValue(const uint8_t* p, int size);

}  // namespace vx::paradox

namespace vx::paradox {
// Writes the counters that change with the records (record count, block
// counts, first and last block, auto-increment) into an existing header,
// leaving every other byte as it is.
void PatchHeaderCounters(uint8_t* header, const TableHeader& h);
}  // namespace vx::paradox
