// A Paradox data file (.DB) in memory: its header, its chain of data blocks
// and the records in browse order. Keyed tables keep their records sorted by
// the bytes of the key fields (which come first in a record), unkeyed ones in
// the order they were added. Changes are made to the image and remembered
// for the next write.
#pragma once

#include "tables/FileImage.h"
#include "tables/ParadoxFormat.h"

#include <set>

namespace vx::paradox {

class DataFile {
public:
    // Reads a whole .DB image; raises ECorruptTable when the bytes are no valid data file.
    DataFile(std::vector<uint8_t> bytes, const String& fileName);
    // An empty data file with the header's fields, keys, block size and name.
    static std::vector<uint8_t> CreateImage(TableHeader header);

    const TableHeader& Header() const { return header_; }
    FileImage& Image() { return image_; }
    bool Keyed() const { return keySize_ > 0; }
    int KeySize() const { return keySize_; }
    int RecordCount() const { return int(slots_.size()); }
    const uint8_t* Record(int pos) const;

    // An identity that stays with a record while others come and go.
    uint64_t RowId(int pos) const { return rowIds_[std::size_t(pos)]; }
    // The position of a row, trying hint first; -1 when the row is gone.
    int FindRow(uint64_t rowId, int hint) const;

    // Where a record with this key belongs; found tells whether one has it already.
    int LowerBound(const uint8_t* record, bool& found) const;
    // Inserts a copy of record at pos; answers its row id (rowId when given, else a new one).
    uint64_t Insert(int pos, const uint8_t* record, uint64_t rowId = 0);
    void Replace(int pos, const uint8_t* record);
    void Erase(int pos);
    // Hands out the next auto-increment value.
    int32_t NextAutoInc();
    // Writes the header counters into the image when they changed.
    void FlushHeader();

    // Calls visit(block number, record count, first record) for each block in chain order.
    template <class F>
    void ForEachBlock(F&& visit) const {
        for (int block : chain_) {
            const int count = BlockCount(block);
            if (count > 0) visit(block, count, image_.At(RecordOffset(block, 0)));
        }
    }

private:
    struct Slot {
        uint16_t Block;
        uint16_t Index;
    };

    std::size_t RecordOffset(int block, int index) const {
        return header_.BlockOffset(block) + kBlockHeaderSize + std::size_t(index) * header_.RecordSize;
    }
    int BlockCount(int block) const;
    void SetBlockCount(int block, int count);
    int NextOf(int block) const;
    int PrevOf(int block) const;
    void SetLinks(int block, int prev, int next);
    void ReadChain(const ByteView& file);

    int AllocateBlock();
    void LinkAfter(int block, int added);
    void Unlink(int block);
    // Moves the upper half of a full block into a new block after it.
    void Split(int block, int firstPos);
    void InsertIntoBlock(int block, int index, int pos, const uint8_t* record);
    void MarkBlock(int block);

    String fileName_;
    FileImage image_;
    TableHeader header_;
    int keySize_ = 0;
    std::vector<Slot> slots_;
    std::vector<uint64_t> rowIds_;
    std::vector<int> chain_;
    std::set<int> free_;
    uint64_t lastRowId_ = 0;
    bool headerChanged_ = false;
};

}  // namespace vx::paradox
