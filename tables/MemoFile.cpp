/*
 * Reads and writes memo fields, whose last kMemoPointerSize bytes hold a pointer (offset, length,
 * modification number) and whose leading bytes hold the start of the text. Text that fits the
 * leader lives only there; longer text goes into the memo file image. That image is made of
 * 4096-byte chunks: a header chunk with a modification counter, then blocks tagged large (one text
 * over several chunks), small (one chunk with up to 64 slots of 16-byte units) or free. A
 * pointer's offset is the block offset with the slot, or 0xFF for a large block, in its low byte.
 * Survey scans the blocks once before any store or release, filling the free-run and small-block
 * lists that TakeChunks and StoreSmall search.
 */
#include "tables/MemoFile.h"

#include "framework/portable/SysUtils.h"

#include <algorithm>
#include <cstring>

namespace vx::paradox {

namespace {

constexpr std::size_t kChunk = 4096;
constexpr std::size_t kLargeHeader = 9;
constexpr std::size_t kSlotTable = 12;
constexpr int kSlots = 64;
constexpr int kSlotSize = 5;
constexpr int kFirstDataUnit = 0x150 / 16;  // after the slot table
constexpr int kUnitsPerChunk = int(kChunk / 16);
constexpr std::size_t kSmallLimit = 2048;  // longer texts get a block of their own
constexpr uint8_t kLargeSlot = 0xFF;

enum : uint8_t { blockHeader = 0, blockLarge = 2, blockSmall = 3, blockFree = 4 };

struct Pointer {
    uint32_t Offset;
    uint32_t Length;
    uint16_t Modification;
};

// Offset is read at +0, length at +4 and modification at +8 of the pointer area.
Pointer GetPointer(const uint8_t* field, int fieldSize) {
    const uint8_t* p = field + fieldSize - kMemoPointerSize;
    return {GetU32(p), GetU32(p + 4), GetU16(p + 8)};
}

void PutPointer(uint8_t* field, int fieldSize, Pointer ptr) {
    uint8_t* p = field + fieldSize - kMemoPointerSize;
    PutU32(p, ptr.Offset);
    PutU32(p + 4, ptr.Length);
    PutU16(p + 8, ptr.Modification);
}

// A slot counts whole 16-byte units plus one for the rest, even when the rest is empty.
int SlotLength(const uint8_t* slot) { return (slot[1] - 1) * 16 + slot[4]; }

// The bytes of the memo a pointer names: [offset into mb, length].
std::size_t LocateMemo(const ByteView& mb, Pointer ptr) {
    // E.g. offset 0x2003 means slot 3 of the small block at 0x2000, and 0x30FF means the large
    // block at 0x3000.
    const std::size_t block = ptr.Offset & ~uint32_t(0xFF);
    const int slot = int(ptr.Offset & 0xFF);
    // Offsets below 4096 would land in the header chunk.
    if (block < kChunk) mb.Fail("a memo points into the header");
    const uint8_t type = mb.U8(block);
    if (slot == kLargeSlot) {
        // The length a large block stores at +3 must equal the pointer's, and the Span call checks
        // that the text after the 9-byte header lies inside the file.
        if (type != blockLarge || mb.U32(block + 3) != ptr.Length) mb.Fail(Format("no memo at offset %u", block));
        mb.Span(block + kLargeHeader, ptr.Length);
        return block + kLargeHeader;
    }
    if (type != blockSmall || slot >= kSlots) mb.Fail(Format("no memo at offset %u", ptr.Offset));
    const uint8_t* entry = mb.Span(block + kSlotTable + std::size_t(slot) * kSlotSize, kSlotSize);
    // A slot entry holds the start unit, the unit count, the modification and the byte count of
    // the last unit; the text begins start*16 bytes into the block.
    const std::size_t at = block + std::size_t(entry[0]) * 16;
    // E.g. the entry {21, 3, _, 5} passes for a 37-byte pointer: unit 21 is the first unit after
    // the slot table, (3-1)*16+5 = 37, and 21+3 stays within the chunk's 256 units.
    if (entry[0] < kFirstDataUnit || entry[1] == 0 || std::size_t(SlotLength(entry)) != ptr.Length ||
        entry[0] + entry[1] > kUnitsPerChunk)
        mb.Fail(Format("no memo at offset %u", ptr.Offset));
    mb.Span(at, ptr.Length);
    return at;
}

}  // namespace

// A zero length is the empty memo, and offset 0 means the text lies wholly in the leader, so mb
// may be null only in those cases.
String ReadMemo(const uint8_t* field, int fieldSize, const ByteView* mb) {
    const Pointer ptr = GetPointer(field, fieldSize);
    const std::size_t leader = std::size_t(fieldSize - kMemoPointerSize);
    if (ptr.Length == 0) return String();
    if (ptr.Offset == 0) {
        if (ptr.Length > leader) RaiseCorrupt(mb ? mb->Name() : String("memo"), "a memo is longer than its leader");
        return String(reinterpret_cast<const char*>(field), ptr.Length);
    }
    // A pointer into a memo file the table lacks is an engine error, not corruption of this file.
    if (!mb) throw EDatabaseError("A memo field points into a memo file the table does not have");
    const std::size_t at = LocateMemo(*mb, ptr);
    return String(reinterpret_cast<const char*>(mb->Span(at, ptr.Length)), ptr.Length);
}

// ---- MemoFile ---------------------------------------------------------------------------

MemoFile::MemoFile(std::vector<uint8_t> bytes, const String& fileName) : fileName_(fileName), image_(std::move(bytes)) {
    // Only the header tag and the nonzero count at offset 1 are checked here; the blocks are
    // checked later by Survey and LocateMemo.
    const ByteView mb = View();
    if (mb.Size() < 5 || mb.U8(0) != blockHeader || mb.U16(1) == 0) mb.Fail("this is no memo file");
}

// A new file is a lone header chunk holding tag 0, count 1 at offset 1 and modification counter 0
// at offset 3.
std::vector<uint8_t> MemoFile::CreateImage() {
    std::vector<uint8_t> bytes(kChunk, 0);
    bytes[0] = blockHeader;
    PutU16(&bytes[1], 1);
    return bytes;
}

String MemoFile::Read(const uint8_t* field, int fieldSize) const {
    const ByteView mb = View();
    return ReadMemo(field, fieldSize, &mb);
}

// Increments the 16-bit counter at offset 3, which wraps from 65535 to 0, and marks it changed so
// the new value reaches the disk with the memo.
uint16_t MemoFile::NextModification() {
    uint8_t* counter = image_.MutableAt(3);
    const uint16_t next = uint16_t(GetU16(counter) + 1);
    PutU16(counter, next);
    image_.MarkChanged(3, 2);
    return next;
}

// Steps from the first chunk after the header by each block's chunk count at +1; a zero count, or
// a small block claiming more than one chunk, raises corruption.
void MemoFile::Survey() {
    if (surveyed_) return;
    const ByteView mb = View();
    std::size_t at = kChunk;
    while (at < mb.Size()) {
        const uint8_t type = mb.U8(at);
        const int chunks = mb.U16(at + 1);
        if (chunks == 0 || (type == blockSmall && chunks != 1)) mb.Fail(Format("damaged block at offset %u", at));
        // Large blocks need no list, because they are reached only through pointers.
        if (type == blockFree) freeRuns_.push_back({at, chunks});
        else if (type == blockSmall) smallBlocks_.push_back(at);
        else if (type != blockLarge) mb.Fail(Format("unknown block type %d at offset %u", type, at));
        at += std::size_t(chunks) * kChunk;
    }
    // A file that ends inside its last block grows to whole chunks before anything is added.
    image_.Resize((std::max(at, image_.Size()) + kChunk - 1) / kChunk * kChunk);
    surveyed_ = true;
}

// First fit over the free runs: a larger run is split, and its remainder gets a rewritten free
// header so that a later scan still finds it. With no fit, the image grows by zero-filled chunks
// at its end.
std::size_t MemoFile::TakeChunks(int chunks) {
    for (auto it = freeRuns_.begin(); it != freeRuns_.end(); ++it) {
        if (it->Chunks < chunks) continue;
        const std::size_t at = it->Offset;
        if (it->Chunks == chunks) {
            freeRuns_.erase(it);
        } else {
            it->Offset += std::size_t(chunks) * kChunk;
            it->Chunks -= chunks;
            uint8_t* rest = image_.MutableAt(it->Offset);
            rest[0] = blockFree;
            PutU16(rest + 1, uint16_t(it->Chunks));
            image_.MarkChanged(it->Offset, 3);
        }
        return at;
    }
    const std::size_t at = image_.Size();
    image_.Resize(at + std::size_t(chunks) * kChunk);
    return at;
}

void MemoFile::FreeChunks(std::size_t offset, int chunks) {
    // Freed text is wiped: the file may hold codes.
    std::memset(image_.MutableAt(offset), 0, std::size_t(chunks) * kChunk);
    image_.MutableAt(offset)[0] = blockFree;
    PutU16(image_.MutableAt(offset + 1), uint16_t(chunks));
    // The whole run is marked so the zeroed bytes reach the disk.
    image_.MarkChanged(offset, std::size_t(chunks) * kChunk);
    freeRuns_.push_back({offset, chunks});
}

// Sorts the used unit ranges of the occupied slots and moves a start cursor past each one until
// the gap before the next range holds units. Answers 0 when even the tail up to unit 256 is too
// short. E.g. used [21,24) and [30,32) with 5 units: start moves to 24, then 30-24 = 6 fits, so
// the answer is 24.
std::size_t MemoFile::FindGap(std::size_t block, int units) const {
    std::vector<std::pair<int, int>> used;  // [first unit, end unit)
    for (int s = 0; s < kSlots; ++s) {
        const uint8_t* slot = image_.At(block + kSlotTable + std::size_t(s) * kSlotSize);
        if (slot[0]) used.emplace_back(slot[0], slot[0] + slot[1]);
    }
    std::sort(used.begin(), used.end());
    int start = kFirstDataUnit;
    for (const auto& [first, end] : used) {
        if (first - start >= units) break;
        start = std::max(start, end);
    }
    return kUnitsPerChunk - start >= units ? std::size_t(start) : 0;
}

uint32_t MemoFile::StoreSmall(std::string_view text, uint16_t modification) {
    // E.g. 32 bytes take 32/16+1 = 3 units with 0 in the last-unit count, which SlotLength reads
    // back as (3-1)*16+0 = 32.
    const int units = int(text.size() / 16) + 1;
    auto freeSlot = [&](std::size_t block) {
        for (int s = 0; s < kSlots; ++s)
            if (image_.At(block + kSlotTable + std::size_t(s) * kSlotSize)[0] == 0) return s;
        return -1;
    };
    std::size_t block = 0, unit = 0;
    int slot = -1;
    // Small blocks are searched newest first; a block must have both a gap and an unused slot, and
    // the loop stops at the first that does.
    for (auto it = smallBlocks_.rbegin(); it != smallBlocks_.rend() && slot < 0; ++it) {
        if ((unit = FindGap(*it, units)) != 0 && (slot = freeSlot(*it)) >= 0) block = *it;
    }
    // With no room anywhere, a fresh chunk becomes a small block with an empty slot table, and the
    // text takes slot 0 at the first data unit.
    if (slot < 0) {
        block = TakeChunks(1);
        std::memset(image_.MutableAt(block), 0, kChunk);
        image_.MutableAt(block)[0] = blockSmall;
        PutU16(image_.MutableAt(block + 1), 1);
        smallBlocks_.push_back(block);
        unit = kFirstDataUnit;
        slot = 0;
    }
    uint8_t* entry = image_.MutableAt(block + kSlotTable + std::size_t(slot) * kSlotSize);
    entry[0] = uint8_t(unit);
    entry[1] = uint8_t(units);
    PutU16(entry + 2, modification);
    entry[4] = uint8_t(text.size() % 16);
    std::memcpy(image_.MutableAt(block + unit * 16), text.data(), text.size());
    // Marking the whole chunk covers both the slot entry and the text.
    image_.MarkChanged(block, kChunk);
    // Block offsets are multiples of 4096, so the slot fits in the free low byte.
    return uint32_t(block) | uint32_t(slot);
}

uint32_t MemoFile::StoreLarge(std::string_view text, uint16_t modification) {
    // The 9-byte header plus the text is rounded up to whole chunks; e.g. 5000 bytes need
    // (9+5000+4095)/4096 = 2 chunks.
    const int chunks = int((kLargeHeader + text.size() + kChunk - 1) / kChunk);
    const std::size_t block = TakeChunks(chunks);
    uint8_t* p = image_.MutableAt(block);
    std::memset(p, 0, std::size_t(chunks) * kChunk);
    p[0] = blockLarge;
    PutU16(p + 1, uint16_t(chunks));
    PutU32(p + 3, uint32_t(text.size()));
    PutU16(p + 7, modification);
    std::memcpy(p + kLargeHeader, text.data(), text.size());
    image_.MarkChanged(block, std::size_t(chunks) * kChunk);
    return uint32_t(block) | kLargeSlot;
}

// The field is cleared first and the leader always gets the text's first bytes. Only text longer
// than the leader is stored in the file, so an empty text leaves a zeroed field that reads back as
// the empty memo.
void MemoFile::Write(uint8_t* field, int fieldSize, std::string_view text) {
    const std::size_t leader = std::size_t(fieldSize - kMemoPointerSize);
    std::memset(field, 0, std::size_t(fieldSize));
    if (text.empty()) return;
    std::memcpy(field, text.data(), std::min(leader, text.size()));
    if (text.size() > 0x7FFFFFF0u) throw EDatabaseError("Memo too long");
    Pointer ptr{0, uint32_t(text.size()), 0};
    if (text.size() > leader) {
        Survey();
        // The chunk count of a large block is 16 bits wide.
        if (text.size() + kLargeHeader > 0xFFFFu * kChunk) throw EDatabaseError("Memo too long");
        ptr.Modification = NextModification();
        // Text of at most 2048 bytes takes at most 2048/16+1 = 129 units, within the 235 units
        // after the slot table.
        ptr.Offset = text.size() <= kSmallLimit ? StoreSmall(text, ptr.Modification) : StoreLarge(text, ptr.Modification);
    }
    PutPointer(field, fieldSize, ptr);
}

// Leader-only and empty memos own no space in the file. A large block goes back to the free runs
// whole, while a small memo has its text and slot entry zeroed, which frees both for FindGap and
// StoreSmall's slot search; the small block stays small even when it empties.
void MemoFile::Release(const uint8_t* field, int fieldSize) {
    const Pointer ptr = GetPointer(field, fieldSize);
    if (ptr.Length == 0 || ptr.Offset == 0) return;
    Survey();
    const ByteView mb = View();
    // LocateMemo checks the pointer first, so a bad pointer raises before anything is freed.
    const std::size_t at = LocateMemo(mb, ptr);
    const std::size_t block = ptr.Offset & ~uint32_t(0xFF);
    const int slot = int(ptr.Offset & 0xFF);
    if (slot == kLargeSlot) {
        // The chunk count comes from the block's own header.
        FreeChunks(block, mb.U16(block + 1));
        return;
    }
    std::memset(image_.MutableAt(at), 0, ptr.Length);
    std::memset(image_.MutableAt(block + kSlotTable + std::size_t(slot) * kSlotSize), 0, kSlotSize);
    image_.MarkChanged(block, kChunk);
}

}  // namespace vx::paradox
