/*
 * Builds and checks the primary index (.PX). BuildPrimaryIndex makes the lowest level one entry
 * per data block, holding that block's first key, its number and its record count. Each higher
 * level holds one entry per block of the level below, until a level fits in a single block. Blocks
 * are numbered from the root down, with the root as block 1. CheckPrimaryIndex validates an
 * existing index's header and block headers against the table's header.
 */
#include "tables/PrimaryIndex.h"

#include "framework/portable/SysUtils.h"

#include <algorithm>
#include <cstring>

namespace vx::paradox {

namespace {


// Key points into the data file's bytes and is not copied; it stays valid only while that DataFile
// is alive.
struct Entry {
    const uint8_t* Key;
    int Block;
    int Count;
};

// The index header lists only the key fields; each entry is the key plus the 6-byte trailer.
TableHeader IndexHeader(const TableHeader& data, int keySize) {
    TableHeader h;
    h.FileType = filePrimaryIndex;
    h.FileVersion = data.FileVersion;
    h.BlockSize = data.BlockSize;
    h.KeyFields = data.KeyFields;
    h.TableName = data.TableName;
    h.Fields.assign(data.Fields.begin(), data.Fields.begin() + data.KeyFields);
    h.RecordSize = keySize + kEntryTrailer;
    return h;
}

}  // namespace

std::vector<uint8_t> BuildPrimaryIndex(const DataFile& data) {
    const int keySize = data.KeySize();
    TableHeader h = IndexHeader(data.Header(), keySize);
    const std::size_t perBlock = std::size_t(h.RecordsPerBlock());
    // A level always gets at least one block, even with no entries. For example, 250 entries at
    // 100 per block need 3 blocks.
    auto blocksFor = [&](std::size_t entries) { return std::max<std::size_t>(1, (entries + perBlock - 1) / perBlock); };

    // Entries level by level from the lowest, which points at the data blocks.
    std::vector<std::vector<Entry>> levels(1);
    data.ForEachBlock([&](int block, int count, const uint8_t* first) { levels[0].push_back({first, block, count}); });
    std::vector<std::size_t> sizes{levels[0].size()};
    while (sizes.back() > perBlock) sizes.push_back(blocksFor(sizes.back()));
    // The root is block 1, each level below follows the one above it.
    std::vector<int> firstBlock(sizes.size());
    int next = 1;
    // With sizes [250, 3], level 1 is block 1, level 0 takes blocks 2 to 4, and next ends at 5.
    for (std::size_t l = sizes.size(); l-- > 0;) {
        firstBlock[l] = next;
        next += int(blocksFor(sizes[l]));
    }
    for (std::size_t l = 1; l < sizes.size(); ++l) {
        const std::vector<Entry>& below = levels[l - 1];
        std::vector<Entry> entries;
        for (std::size_t begin = 0; begin < below.size(); begin += perBlock) {
            int records = 0;
            for (std::size_t i = begin; i < std::min(below.size(), begin + perBlock); ++i) records += below[i].Count;
            // Each entry describes one block below: its first key, its block number and its total
            // records, capped at 32767 to fit the 2-byte field.
            entries.push_back({below[begin].Key, firstBlock[l - 1] + int(begin / perBlock), std::min(records, 32767)});
        }
        levels.push_back(std::move(entries));
    }

    // Every block written is in use, so the block count, blocks in use and last block are all the
    // same.
    h.FileBlocks = h.BlocksInUse = h.LastBlock = next - 1;
    h.FirstBlock = h.IndexRoot = 1;
    h.IndexLevels = int(levels.size());
    for (const auto& level : levels) h.RecordCount += uint32_t(level.size());
    std::vector<uint8_t> image = BuildHeader(h);
    for (std::size_t l = levels.size(); l-- > 0;) {
        const std::vector<Entry>& entries = levels[l];
        for (std::size_t b = 0; b < blocksFor(entries.size()); ++b) {
            const int number = firstBlock[l] + int(b);
            std::vector<uint8_t> block(std::size_t(h.BlockSize), 0);
            const std::size_t begin = b * perBlock, end = std::min(entries.size(), begin + perBlock);
            // Blocks are chained consecutively across levels: the last block's next pointer is 0,
            // and the root's previous pointer is 0.
            PutU16(block.data(), uint16_t(number < h.LastBlock ? number + 1 : 0));
            PutU16(block.data() + 2, uint16_t(number - 1));
            // Holds the offset of the last entry, (n - 1) times RecordSize. An empty block stores
            // -RecordSize, which CheckPrimaryIndex accepts.
            PutU16(block.data() + 4, uint16_t((int(end - begin) - 1) * h.RecordSize));
            uint8_t* out = block.data() + kBlockHeaderSize;
            for (std::size_t i = begin; i < end; ++i, out += h.RecordSize) {
                std::memcpy(out, entries[i].Key, std::size_t(keySize));
                // Block numbers and counts use the same sign-flipped encoding as integer fields.
                PutNumber(out + keySize, 2, entries[i].Block);
                PutNumber(out + keySize + 2, 2, entries[i].Count);
                PutNumber(out + keySize + 4, 2, 0);
            }
            image.insert(image.end(), block.begin(), block.end());
        }
    }
    return image;
}

void CheckPrimaryIndex(const ByteView& file, const TableHeader& data) {
    const TableHeader h = ParseHeader(file);
    if (h.FileType != filePrimaryIndex) file.Fail("this is not a primary index");
    if (h.KeyFields != data.KeyFields || h.Fields.size() != std::size_t(data.KeyFields))
        file.Fail("the index does not match its table's key");
    for (int i = 0; i < data.KeyFields; ++i)
        if (h.Fields[std::size_t(i)].Type != data.Fields[std::size_t(i)].Type ||
            h.Fields[std::size_t(i)].Size != data.Fields[std::size_t(i)].Size)
            file.Fail("the index does not match its table's key");
    // A different block size is accepted only when the index has no blocks.
    if (h.BlockSize != data.BlockSize && h.FileBlocks > 0) file.Fail("the index block size differs from the table's");
    // BlockOffset(FileBlocks + 1) is where the last block ends, so the file must reach at least
    // that far.
    if (h.IndexRoot > h.FileBlocks || file.Size() < h.BlockOffset(h.FileBlocks + 1))
        file.Fail(Format("%d index blocks announced, fewer present", h.FileBlocks));
    for (int block = 1; block <= h.FileBlocks; ++block) {
        const std::size_t at = h.BlockOffset(block);
        const int lastOffset = file.S16(at + 4);
        // Next and previous pointers must stay within the block count. The last-entry offset must
        // be -RecordSize (an empty block) or a multiple of RecordSize whose entry ends inside the
        // block's data area.
        if (file.U16(at) > h.FileBlocks || file.U16(at + 2) > h.FileBlocks || lastOffset < -h.RecordSize ||
            (lastOffset + h.RecordSize) % h.RecordSize != 0 || lastOffset + h.RecordSize > h.BlockSize - kBlockHeaderSize)
            file.Fail(Format("index block %d is damaged", block));
    }
}

}  // namespace vx::paradox
