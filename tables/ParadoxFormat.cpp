/*
 * Reads and writes the header that data and primary-index files share, and encodes integer field
 * values. ParseHeader reads the fixed fields at known offsets and validates them. It then walks
 * the variable part in order: the extension on data files of version 5 and later, two bytes per
 * field, the skipped name pointers, the fixed-width table name and, for data files only, the
 * zero-terminated field names. BuildHeader writes the same parts in the same order, so the two
 * must agree on every skipped span. PatchHeaderCounters rewrites only the counters in an existing
 * header.
 */
#include "tables/ParadoxFormat.h"

#include "framework/portable/SysUtils.h"

#include <algorithm>
#include <cstring>

namespace vx::paradox {

namespace {

// Header offsets shared by all table files.
enum : std::size_t {
    hRecordSize = 0x00, hHeaderSize = 0x02, hFileType = 0x04, hBlockKB = 0x05, hRecordCount = 0x06,
    hBlocksInUse = 0x0A, hFileBlocks = 0x0C, hFirstBlock = 0x0E, hLastBlock = 0x10,
    hIndexRoot = 0x1E, hIndexLevels = 0x20, hFieldCount = 0x21, hKeyFields = 0x23, hSortOrder = 0x29,
    hFileVersion = 0x39, hMaxBlocks = 0x3A, hAutoInc = 0x49, hCommonEnd = 0x58,
};
// Offsets of the extension that data files of version 4 and later carry.
enum : std::size_t {
    xVersion3 = 0x58, xVersion4 = 0x5A, xEncryption = 0x5C, xHighFieldId = 0x64, xCodePage = 0x6A, xEnd = 0x78,
};

constexpr const char* kSortOrderName = "ascii";

// The extension is present only on data files (indexed or plain) whose version byte is 5 or more;
// index files never carry it.
bool HasDataExtension(const TableHeader& h) { return h.IsDataFile() && h.FileVersion >= 5; }
// The table name occupies a fixed-width slot: 261 bytes from version 7 (0x0C) on, 79 bytes before.
std::size_t TableNameLength(int version) { return version >= kFileVersion7 ? 261 : 79; }

// The header stores the block size in kilobytes; only these values are accepted, and ParseHeader
// multiplies the value by 1024.
bool ValidBlockKB(int kb) { return kb == 1 || kb == 2 || kb == 3 || kb == 4 || kb == 8 || kb == 16 || kb == 32; }

// Reads a zero-terminated name starting at pos and leaves pos just past the terminator. For
// example, "ID\0" at 100 returns "ID" and sets pos to 103. It fails when no zero byte comes before
// limit.
String ReadCString(const ByteView& file, std::size_t& pos, std::size_t limit) {
    const std::size_t start = pos;
    while (true) {
        if (pos >= limit) file.Fail("a name runs past the header");
        if (file.U8(pos++) == 0) break;
    }
    // pos now sits one past the terminator, so pos - 1 - start is the length without the zero
    // byte.
    return String(reinterpret_cast<const char*>(file.Span(start, pos - 1 - start)), pos - 1 - start);
}

}  // namespace

bool IsNumberField(uint8_t type) { return type == fldShort || type == fldLong || type == fldAutoInc; }

// Memo sizes run from 11 to 250: the 10-byte pointer plus a leader of 1 to 240 bytes. Names must
// be 1 to 25 characters with no zero byte, because they are stored zero-terminated.
void CheckFieldDef(const FieldDef& f) {
    bool ok;
    switch (f.Type) {
    case fldAlpha: ok = f.Size >= 1 && f.Size <= 255; break;
    case fldShort: ok = f.Size == 2; break;
    case fldLong:
    case fldAutoInc: ok = f.Size == 4; break;
    case fldLogical: ok = f.Size == 1; break;
    case fldMemo: ok = f.Size > kMemoPointerSize && f.Size <= 240 + kMemoPointerSize; break;
    // Unknown types throw here, so ok is always assigned before it is read below.
    default: throw EDatabaseError(Format("Field %s has a type this engine does not handle ($%x)", f.Name, f.Type));
    }
    if (!ok) throw EDatabaseError(Format("Field %s has an invalid size (%d)", f.Name, f.Size));
    if (f.Name.empty() || f.Name.size() > std::size_t(kMaxFieldNameLength) || f.Name.find('\0') != String::npos)
        throw EDatabaseError(Format("Invalid field name \"%s\"", f.Name));
}

TableHeader ParseHeader(const ByteView& file) {
    TableHeader h;
    h.RecordSize = file.U16(hRecordSize);
    h.HeaderSize = file.U16(hHeaderSize);
    h.FileType = file.U8(hFileType);
    const int blockKB = file.U8(hBlockKB);
    h.RecordCount = file.U32(hRecordCount);
    h.BlocksInUse = file.U16(hBlocksInUse);
    h.FileBlocks = file.U16(hFileBlocks);
    h.FirstBlock = file.U16(hFirstBlock);
    h.LastBlock = file.U16(hLastBlock);
    h.IndexRoot = file.U16(hIndexRoot);
    h.IndexLevels = file.U8(hIndexLevels);
    const int fieldCount = file.U16(hFieldCount);
    h.KeyFields = file.U16(hKeyFields);
    h.FileVersion = file.U8(hFileVersion);
    h.AutoInc = int32_t(file.U32(hAutoInc));

    // Only the three file types in FileType are accepted; any other value is reported as
    // corruption.
    if (h.FileType != fileIndexedData && h.FileType != filePrimaryIndex && h.FileType != filePlainData)
        file.Fail(Format("unsupported file type %d", h.FileType));
    if (!ValidBlockKB(blockKB)) file.Fail(Format("invalid block size %d KB", blockKB));
    h.BlockSize = blockKB * 1024;
    if (h.FileVersion < 3 || h.FileVersion > kFileVersion7) file.Fail(Format("unknown file version %d", h.FileVersion));
    // The header size must cover the common part (0x58 bytes) and fit in the file, because every
    // later read is bounded by it.
    if (h.HeaderSize < int(hCommonEnd) || std::size_t(h.HeaderSize) > file.Size())
        file.Fail(Format("invalid header size %d", h.HeaderSize));
    // Data files need at least one field, while a primary index may list none.
    if (fieldCount < (h.IsDataFile() ? 1 : 0) || fieldCount > 255) file.Fail(Format("invalid field count %d", fieldCount));
    // A record must fit in a block after the 6-byte block header. With 4 KB blocks, for example,
    // that is at most 4090 bytes.
    if (h.RecordSize < 1 || h.RecordSize > h.BlockSize - kBlockHeaderSize)
        file.Fail(Format("invalid record size %d", h.RecordSize));
    if (h.KeyFields > fieldCount) file.Fail("more key fields than fields");

    std::size_t pos = hCommonEnd;
    if (HasDataExtension(h)) {
        // An encrypted table raises EDatabaseError instead of a corruption failure, naming only
        // the file.
        if (file.U32(xEncryption) != 0) throw EDatabaseError(Format("Table %s is password-protected", ExtractFileName(file.Name())));
        h.CodePage = file.U16(xCodePage);
        pos = xEnd;
    }
    const std::size_t limit = std::size_t(h.HeaderSize);
    int recordSize = 0;
    // Each field descriptor is two bytes, type then size; the sizes are summed to cross-check
    // RecordSize.
    for (int i = 0; i < fieldCount; ++i, pos += 2) {
        if (pos + 2 > limit) file.Fail("the field list runs past the header");
        FieldDef f;
        f.Type = file.U8(pos);
        f.Size = file.U8(pos + 1);
        recordSize += f.Size;
        h.Fields.push_back(f);
    }
    // Index entries carry their block number and count after the key fields.
    if (recordSize + (h.IsDataFile() ? 0 : kEntryTrailer) != h.RecordSize)
        file.Fail("the record size does not match the fields");
    // The name pointers are skipped, never read; BuildHeader leaves them zero.
    pos += 4;  // table name pointer
    if (h.IsDataFile()) pos += std::size_t(fieldCount) * 4;  // field name pointers
    const std::size_t nameLength = TableNameLength(h.FileVersion);
    if (pos + nameLength > limit) file.Fail("the table name runs past the header");
    const char* name = reinterpret_cast<const char*>(file.Span(pos, nameLength));
    // The name ends at its first zero byte, or at the slot width when no zero byte is present.
    h.TableName.assign(name, strnlen(name, nameLength));
    pos += nameLength;
    if (h.IsDataFile()) {
        for (FieldDef& f : h.Fields) {
            f.Name = ReadCString(file, pos, limit);
            if (f.Name.empty()) file.Fail("a field has no name");
        }
        // Definitions are checked only after all names are read. Any EDatabaseError is turned into
        // file.Fail so that it is reported like the other header faults.
        for (const FieldDef& f : h.Fields) {
            try {
                CheckFieldDef(f);
            } catch (const EDatabaseError& e) {
                file.Fail(e.Message());
            }
        }
    }
    return h;
}

// Computes the bytes the layout needs and rounds them up to a multiple of 0x800. HeaderSize is
// only ever raised, never lowered, and the result is written back into h. For example, 0x900
// needed bytes with the default 0x800 gives 0x1000.
std::vector<uint8_t> BuildHeader(TableHeader& h) {
    const bool data = h.IsDataFile();
    const std::size_t fieldCount = h.Fields.size();
    std::size_t needed = (HasDataExtension(h) ? std::size_t(xEnd) : std::size_t(hCommonEnd)) + fieldCount * 2 + 4 +
                         TableNameLength(h.FileVersion);
    if (data) {
        // Data files also carry 4-byte name pointers, 2-byte field numbers and the sort-order name
        // with its terminator.
        needed += fieldCount * 4 + fieldCount * 2 + std::strlen(kSortOrderName) + 1;
        for (const FieldDef& f : h.Fields) needed += f.Name.size() + 1;
    }
    const std::size_t unit = 0x800;
    h.HeaderSize = int(std::max<std::size_t>(std::size_t(h.HeaderSize), (needed + unit - 1) / unit * unit));
    // The buffer is zero-filled, which supplies every skipped pointer, terminator and padding
    // byte.
    std::vector<uint8_t> out(std::size_t(h.HeaderSize), 0);
    uint8_t* p = out.data();
    PutU16(p + hRecordSize, uint16_t(h.RecordSize));
    PutU16(p + hHeaderSize, uint16_t(h.HeaderSize));
    p[hFileType] = h.FileType;
    p[hBlockKB] = uint8_t(h.BlockSize / 1024);
    PatchHeaderCounters(p, h);
    PutU16(p + hFieldCount, uint16_t(fieldCount));
    PutU16(p + hKeyFields, uint16_t(h.KeyFields));
    p[hSortOrder] = 0;  // byte order, the order the engine keeps its keys in
    p[hFileVersion] = uint8_t(h.FileVersion);

    std::size_t pos = hCommonEnd;
    if (HasDataExtension(h)) {
        PutU16(p + xVersion3, uint16_t(0x100 | h.FileVersion));
        PutU16(p + xVersion4, uint16_t(0x100 | h.FileVersion));
        // The highest field id is one past the field count.
        PutU16(p + xHighFieldId, uint16_t(fieldCount + 1));
        PutU16(p + xCodePage, uint16_t(h.CodePage));
        pos = xEnd;
    }
    for (const FieldDef& f : h.Fields) {
        p[pos++] = f.Type;
        p[pos++] = uint8_t(f.Size);
    }
    pos += 4;
    if (data) pos += fieldCount * 4;
    const std::size_t nameLength = TableNameLength(h.FileVersion);
    // At most nameLength - 1 bytes are copied, so the slot always keeps a terminating zero.
    std::memcpy(p + pos, h.TableName.data(), std::min(h.TableName.size(), nameLength - 1));
    pos += nameLength;
    if (data) {
        for (const FieldDef& f : h.Fields) {
            std::memcpy(p + pos, f.Name.data(), f.Name.size());
            pos += f.Name.size() + 1;
        }
        // Fields are numbered from 1 in declaration order.
        for (std::size_t i = 0; i < fieldCount; ++i, pos += 2) PutU16(p + pos, uint16_t(i + 1));
        std::memcpy(p + pos, kSortOrderName, std::strlen(kSortOrderName));
    }
    return out;
}

// Also sets the maximum-blocks word to FileBlocks, so the two stay equal.
void PatchHeaderCounters(uint8_t* p, const TableHeader& h) {
    PutU32(p + hRecordCount, h.RecordCount);
    PutU16(p + hBlocksInUse, uint16_t(h.BlocksInUse));
    PutU16(p + hFileBlocks, uint16_t(h.FileBlocks));
    PutU16(p + hFirstBlock, uint16_t(h.FirstBlock));
    PutU16(p + hLastBlock, uint16_t(h.LastBlock));
    PutU16(p + hIndexRoot, uint16_t(h.IndexRoot));
    p[hIndexLevels] = uint8_t(h.IndexLevels);
    PutU16(p + hMaxBlocks, uint16_t(h.FileBlocks));
    PutU32(p + hAutoInc, uint32_t(h.AutoInc));
}

void PutNumber(uint8_t* p, int size, int64_t value) {
    // Flips the top bit of the field's width and stores the low bytes big-endian. With size 2: 5
    // becomes 80 05, 0 becomes 80 00 and -1 becomes 7F FF. Encoded bytes therefore compare like
    // the numbers, and only -32768 encodes as the all-zero empty value.
    uint64_t bits = uint64_t(value) ^ (uint64_t(1) << (size * 8 - 1));
    for (int i = size - 1; i >= 0; --i, bits >>= 8) p[i] = uint8_t(bits);
}

// Reverses PutNumber. For example, 7F FF gives 0x7FFF, flipping bit 15 gives 0xFFFF, and shifting
// left then arithmetically right by 48 yields -1.
int64_t GetNumber(const uint8_t* p, int size) {
    uint64_t bits = 0;
    for (int i = 0; i < size; ++i) bits = (bits << 8) | p[i];
    bits ^= uint64_t(1) << (size * 8 - 1);
    const int shift = 64 - size * 8;  // sign-extend from the field's width
    return int64_t(bits << shift) >> shift;
}

// A field is empty only when every one of its bytes is zero.
bool IsEmptyValue(const uint8_t* p, int size) {
    return std::all_of(p, p + size, [](uint8_t b) { return b == 0; });
}

}  // namespace vx::paradox
