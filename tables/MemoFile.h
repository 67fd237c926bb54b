// The memo file (.MB) of a table with memo fields, in memory.
//
// The file is made of 4 KB chunks. Chunk 0 is the header; after it come
// blocks that start with a type byte and their length in chunks:
//   type 2  one memo: length (4 bytes), modification number (2), the text
//   type 3  up to 64 small memos: a table of 64 five-byte slots (offset and
//           length in 16-byte units, modification number, length mod 16)
//           and the texts
//   type 4  free chunks
// A memo field in a record holds the start of the text (the leader), then
// the memo's place in the file (offset of its block plus the slot number, or
// 0xFF for a type 2 block), its length and modification number. A text that
// fits in the leader is kept there alone, without a block.
#pragma once

#include "tables/FileImage.h"
#include "tables/ParadoxFormat.h"

#include <string_view>

namespace vx::paradox {

// Reads the memo of a field (leader and pointer, fieldSize bytes); mb may be
// null when the table has no memo file. Raises ECorruptTable.
String ReadMemo(const uint8_t* field, int fieldSize, const ByteView* mb);

class MemoFile {
public:
    // Takes a whole .MB image; raises ECorruptTable when its header is damaged.
    MemoFile(std::vector<uint8_t> bytes, const String& fileName);
    // A memo file without memos.
    static std::vector<uint8_t> CreateImage();

    FileImage& Image() { return image_; }
    ByteView View() const { return TableView(image_.At(0), image_.Size(), fileName_); }
    String Read(const uint8_t* field, int fieldSize) const;
    // Stores text for a field and fills its fieldSize bytes.
    void Write(uint8_t* field, int fieldSize, std::string_view text);
    // Frees the blocks the field's memo occupies.
    void Release(const uint8_t* field, int fieldSize);

private:
    struct Run {
        std::size_t Offset;
        int Chunks;
    };
    // Lists the free runs and small-memo blocks; done once, before the first change.
    void Survey();
    uint32_t StoreSmall(std::string_view text, uint16_t modification);
    uint32_t StoreLarge(std::string_view text, uint16_t modification);
    std::size_t TakeChunks(int chunks);
    void FreeChunks(std::size_t offset, int chunks);
    // Offset of a gap of units 16-byte units in a small-memo block, or 0.
    std::size_t FindGap(std::size_t block, int units) const;
    uint16_t NextModification();

    String fileName_;
    FileImage image_;
    bool surveyed_ = false;
    std::vector<Run> freeRuns_;
    std::vector<std::size_t> smallBlocks_;
};

}  // namespace vx::paradox
