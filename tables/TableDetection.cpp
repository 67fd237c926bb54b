/*
 * Classifies a file's bytes. The memo test on its first 4096 bytes runs first. Then the header is
 * parsed, and a parse error or a short file answers None.
 */
#include "tables/TableDetection.h"

#include "tables/ParadoxFormat.h"

namespace vx {

using namespace paradox;

TableFileKind DetectTableFile(const uint8_t* data, std::size_t size) {
    constexpr std::size_t kChunk = 4096;
    // A memo file needs at least one 4096-byte chunk whose first byte is 0 and whose 16-bit value
    // at offset 1 is 1. It must also be exactly one chunk long or have 2, 3 or 4 as the byte that
    // opens its second chunk.
    if (size >= kChunk && data[0] == 0 && GetU16(data + 1) == 1) {
        const bool firstBlockFits = size == kChunk || data[kChunk] == 2 || data[kChunk] == 3 || data[kChunk] == 4;
        if (firstBlockFits) return TableFileKind::Memo;
    }
    const String name = "table";
    try {
        const ByteView file = TableView(data, size, name);
        const TableHeader h = ParseHeader(file);
        // A file shorter than the offset after its last declared block counts as None.
        if (file.Size() < h.BlockOffset(h.FileBlocks + 1)) return TableFileKind::None;
        return h.IsDataFile() ? TableFileKind::Data : TableFileKind::PrimaryIndex;
    } catch (const EDatabaseError&) {
        return TableFileKind::None;
    }
}

}  // namespace vx
