/*
 * Keeps a data table file as a byte image and edits it in place. Records sit in fixed-size blocks
 * joined by a doubly linked chain whose 16-bit next and prev links open each block header. On load
 * ReadChain walks and checks the chain, filling slots_ (block and index of each record in chain
 * order), rowIds_, chain_ and the free blocks. Insert, Replace and Erase then change the image
 * bytes and these lists together, marking each touched block. Header counters stay in header_
 * until FlushHeader writes them back.
 */
#include "tables/DataFile.h"

#include "framework/portable/SysUtils.h"

#include <algorithm>
#include <cstring>

namespace vx::paradox {

// Block numbers are stored in 16-bit links and slots, so 0xFFFF is the most a file can have.
constexpr int kMaxBlocks = 0xFFFF;

DataFile::DataFile(std::vector<uint8_t> bytes, const String& fileName)
    : fileName_(fileName), image_(std::move(bytes)) {
    const ByteView file = TableView(image_.At(0), image_.Size(), fileName_);
    header_ = ParseHeader(file);
    if (!header_.IsDataFile()) file.Fail("this is an index file, not a data file");
    // Only indexed data files have a key: the leading KeyFields fields, whose sizes add up to the
    // byte prefix LowerBound compares.
    if (header_.FileType == fileIndexedData)
        for (int i = 0; i < header_.KeyFields; ++i) keySize_ += header_.Fields[std::size_t(i)].Size;
    ReadChain(file);
}

std::vector<uint8_t> DataFile::CreateImage(TableHeader header) {
    header.RecordSize = 0;
    for (const FieldDef& f : header.Fields) header.RecordSize += f.Size;
    header.FileType = header.KeyFields > 0 ? fileIndexedData : filePlainData;
    header.RecordCount = 0;
    header.BlocksInUse = header.FileBlocks = header.FirstBlock = header.LastBlock = 0;
    return BuildHeader(header);
}

void DataFile::ReadChain(const ByteView& file) {
    // Blocks are numbered from 1, so block FileBlocks ends where block FileBlocks + 1 would start.
    const std::size_t end = header_.BlockOffset(header_.FileBlocks + 1);
    if (end > file.Size()) file.Fail(Format("%d blocks announced, fewer present", header_.FileBlocks));
    std::vector<bool> seen(std::size_t(header_.FileBlocks) + 1, false);
    const int perBlock = header_.RecordsPerBlock();
    int prev = 0;
    for (int block = header_.FirstBlock; block != 0; block = NextOf(block)) {
        if (block > header_.FileBlocks || seen[std::size_t(block)]) file.Fail("the block chain is broken");
        seen[std::size_t(block)] = true;
        // Each block must point back at the one before it, and the first block at 0, so the links
        // agree in both directions.
        if (PrevOf(block) != prev) file.Fail("the block chain is broken");
        // The header holds the last record's offset, (count - 1) * RecordSize, so -RecordSize
        // means empty; with RecordSize 20, an offset of 40 gives (40 + 20) / 20 = 3 records.
        const int lastOffset = file.S16(header_.BlockOffset(block) + 4);
        if (lastOffset < -header_.RecordSize || (lastOffset + header_.RecordSize) % header_.RecordSize != 0 ||
            (lastOffset + header_.RecordSize) / header_.RecordSize > perBlock)
            file.Fail(Format("block %d has an invalid record count", block));
        const int count = (lastOffset + header_.RecordSize) / header_.RecordSize;
        for (int i = 0; i < count; ++i) {
            slots_.push_back({uint16_t(block), uint16_t(i)});
            // Row ids are numbered from 1 in chain order as the records are found.
            rowIds_.push_back(++lastRowId_);
        }
        chain_.push_back(block);
        prev = block;
    }
    if (prev != header_.LastBlock && !chain_.empty()) file.Fail("the last block is not the end of the chain");
    if (slots_.size() != header_.RecordCount)
        file.Fail(Format("the header counts %u records, the blocks hold %u", header_.RecordCount, slots_.size()));
    // Every block the chain does not reach becomes free, for AllocateBlock to reuse before the
    // file grows.
    for (int block = 1; block <= header_.FileBlocks; ++block)
        if (!seen[std::size_t(block)]) free_.insert(block);
}

const uint8_t* DataFile::Record(int pos) const {
    const Slot& s = slots_[std::size_t(pos)];
    return image_.At(RecordOffset(s.Block, s.Index));
}

int DataFile::FindRow(uint64_t rowId, int hint) const {
    // The hint is tried first, so a caller that still knows a row's position skips the linear
    // search.
    if (hint >= 0 && hint < RecordCount() && rowIds_[std::size_t(hint)] == rowId) return hint;
    auto it = std::find(rowIds_.begin(), rowIds_.end(), rowId);
    return it == rowIds_.end() ? -1 : int(it - rowIds_.begin());
}

int DataFile::LowerBound(const uint8_t* record, bool& found) const {
    int low = 0, high = RecordCount();
    while (low < high) {
        // A binary search on the key bytes alone, by memcmp, so records must be kept in that byte
        // order; low ends at the first record not below record.
        const int mid = low + (high - low) / 2;
        if (std::memcmp(Record(mid), record, std::size_t(keySize_)) < 0) low = mid + 1;
        else high = mid;
    }
    // A table with no key never reports found, even though a keySize_ of 0 makes every memcmp
    // equal.
    found = keySize_ > 0 && low < RecordCount() && std::memcmp(Record(low), record, std::size_t(keySize_)) == 0;
    return low;
}

// ---- block headers -----------------------------------------------------------------

int DataFile::BlockCount(int block) const {
    const int lastOffset = int16_t(GetU16(image_.At(header_.BlockOffset(block) + 4)));
    return (lastOffset + header_.RecordSize) / header_.RecordSize;
}

void DataFile::SetBlockCount(int block, int count) {
    // Stores (count - 1) * RecordSize, the reverse of BlockCount, so a count of 0 is written as
    // -RecordSize.
    PutU16(image_.MutableAt(header_.BlockOffset(block) + 4), uint16_t((count - 1) * header_.RecordSize));
    MarkBlock(block);
}

int DataFile::NextOf(int block) const { return GetU16(image_.At(header_.BlockOffset(block))); }
int DataFile::PrevOf(int block) const { return GetU16(image_.At(header_.BlockOffset(block) + 2)); }

void DataFile::SetLinks(int block, int prev, int next) {
    uint8_t* p = image_.MutableAt(header_.BlockOffset(block));
    PutU16(p, uint16_t(next));
    PutU16(p + 2, uint16_t(prev));
    MarkBlock(block);
}

void DataFile::MarkBlock(int block) { image_.MarkChanged(header_.BlockOffset(block), std::size_t(header_.BlockSize)); }

// ---- chain changes -------------------------------------------------------------------

int DataFile::AllocateBlock() {
    int block;
    if (!free_.empty()) {
        block = *free_.begin();
        free_.erase(free_.begin());
    } else {
        if (header_.FileBlocks >= kMaxBlocks) throw EDatabaseError(Format("Table %s is full", ExtractFileName(fileName_)));
        block = ++header_.FileBlocks;
        image_.Resize(header_.BlockOffset(block + 1));
    }
    SetLinks(block, 0, 0);
    SetBlockCount(block, 0);
    headerChanged_ = true;
    return block;
}

void DataFile::LinkAfter(int block, int added) {
    if (block == 0) {  // the first block of an empty chain
        SetLinks(added, 0, 0);
        header_.FirstBlock = header_.LastBlock = added;
        chain_.push_back(added);
    } else {
        const int next = NextOf(block);
        SetLinks(added, block, next);
        SetLinks(block, PrevOf(block), added);
        if (next) SetLinks(next, added, NextOf(next));
        else header_.LastBlock = added;
        chain_.insert(std::find(chain_.begin(), chain_.end(), block) + 1, added);
    }
    header_.BlocksInUse = int(chain_.size());
    headerChanged_ = true;
}

void DataFile::Unlink(int block) {
    const int prev = PrevOf(block), next = NextOf(block);
    if (prev) SetLinks(prev, PrevOf(prev), next);
    else header_.FirstBlock = next;
    if (next) SetLinks(next, prev, NextOf(next));
    else header_.LastBlock = prev;
    SetLinks(block, 0, 0);
    SetBlockCount(block, 0);
    // A freed block keeps no old record bytes.
    std::memset(image_.MutableAt(RecordOffset(block, 0)), 0, std::size_t(header_.BlockSize - kBlockHeaderSize));
    chain_.erase(std::find(chain_.begin(), chain_.end(), block));
    free_.insert(block);
    header_.BlocksInUse = int(chain_.size());
    headerChanged_ = true;
}

void DataFile::Split(int block, int firstPos) {
    // The upper half moves to a new block linked right after: with 11 records the old block keeps
    // 5 and the new one takes 6.
    const int count = BlockCount(block), keep = count / 2;
    const int added = AllocateBlock();
    LinkAfter(block, added);
    const std::size_t rs = std::size_t(header_.RecordSize);
    std::memcpy(image_.MutableAt(RecordOffset(added, 0)), image_.At(RecordOffset(block, keep)), rs * std::size_t(count - keep));
    std::memset(image_.MutableAt(RecordOffset(block, keep)), 0, rs * std::size_t(count - keep));
    SetBlockCount(block, keep);
    SetBlockCount(added, count - keep);
    // firstPos is the position of the block's first record, so firstPos + i is record i of the
    // block.
    for (int i = keep; i < count; ++i) slots_[std::size_t(firstPos + i)] = {uint16_t(added), uint16_t(i - keep)};
}

void DataFile::InsertIntoBlock(int block, int index, int pos, const uint8_t* record) {
    const int count = BlockCount(block);
    const std::size_t rs = std::size_t(header_.RecordSize);
    uint8_t* at = image_.MutableAt(RecordOffset(block, index));
    // Records from index up shift one place to make room; Insert splits or adds a block first when
    // this one is full.
    std::memmove(at + rs, at, rs * std::size_t(count - index));
    std::memcpy(at, record, rs);
    SetBlockCount(block, count + 1);
    // The moved records still hold positions pos onward until the slot inserted below pushes them
    // one further.
    for (int i = pos; i < pos + (count - index); ++i) ++slots_[std::size_t(i)].Index;
    slots_.insert(slots_.begin() + pos, {uint16_t(block), uint16_t(index)});
}

// ---- record changes ------------------------------------------------------------------

uint64_t DataFile::Insert(int pos, const uint8_t* record, uint64_t rowId) {
    const int n = RecordCount();
    if (n == 0) {
        const int block = chain_.empty() ? AllocateBlock() : chain_.front();
        if (chain_.empty()) LinkAfter(0, block);
        InsertIntoBlock(block, 0, 0, record);
    } else {
        // Appending aims at the place just past the last record of the last block.
        const Slot at = pos == n ? Slot{slots_[std::size_t(n - 1)].Block, uint16_t(slots_[std::size_t(n - 1)].Index + 1)}
                                 : slots_[std::size_t(pos)];
        int block = at.Block, index = at.Index;
        if (BlockCount(block) >= header_.RecordsPerBlock()) {
            if (pos == n) {  // appending: start a new last block and keep the full one full
                const int added = AllocateBlock();
                LinkAfter(block, added);
                block = added;
                index = 0;
            } else {
                // index is the record's place in its block, so pos - index is the position of that
                // block's first record.
                const int firstPos = pos - index;
                Split(block, firstPos);
                // After the split, the slot at pos shows whether the new record falls in the old
                // half or the new block.
                const Slot moved = slots_[std::size_t(pos)];
                block = moved.Block;
                index = moved.Index;
            }
        }
        InsertIntoBlock(block, index, pos, record);
    }
    // A rowId of 0 asks for a fresh id; any other value is kept as given, so a row can get its
    // earlier id back.
    if (rowId == 0) rowId = ++lastRowId_;
    rowIds_.insert(rowIds_.begin() + pos, rowId);
    ++header_.RecordCount;
    headerChanged_ = true;
    return rowId;
}

void DataFile::Replace(int pos, const uint8_t* record) {
    const Slot& s = slots_[std::size_t(pos)];
    std::memcpy(image_.MutableAt(RecordOffset(s.Block, s.Index)), record, std::size_t(header_.RecordSize));
    MarkBlock(s.Block);
}

void DataFile::Erase(int pos) {
    const Slot s = slots_[std::size_t(pos)];
    const int count = BlockCount(s.Block);
    const std::size_t rs = std::size_t(header_.RecordSize);
    uint8_t* at = image_.MutableAt(RecordOffset(s.Block, s.Index));
    std::memmove(at, at + rs, rs * std::size_t(count - 1 - s.Index));
    std::memset(image_.MutableAt(RecordOffset(s.Block, count - 1)), 0, rs);
    SetBlockCount(s.Block, count - 1);
    for (int i = pos + 1; i < pos + (count - s.Index); ++i) --slots_[std::size_t(i)].Index;
    slots_.erase(slots_.begin() + pos);
    rowIds_.erase(rowIds_.begin() + pos);
    // A block left empty leaves the chain and becomes free.
    if (count == 1) Unlink(s.Block);
    --header_.RecordCount;
    headerChanged_ = true;
}

int32_t DataFile::NextAutoInc() {
    headerChanged_ = true;
    return ++header_.AutoInc;
}

void DataFile::FlushHeader() {
    // Header counters reach the image only here, and only when something has changed them since
    // the last flush.
    if (!headerChanged_) return;
    PatchHeaderCounters(image_.MutableAt(0), header_);
    image_.MarkChanged(0, 0x58);
    headerChanged_ = false;
}

}  // namespace vx::paradox
