/*
 * Parses the header and entry table of an icon file and chooses one entry by size.
 * ReadIconDirectory checks the header and each entry's byte range against the buffer, so callers
 * can slice each image without further bounds checks. PickIcon then scores those entries against a
 * wanted size.
 */
#include "IconFile.h"

#include "ByteView.h"

#include <cstdlib>

namespace vx {

namespace {

constexpr size_t DirectorySize = 6;
constexpr size_t EntrySize = 16;

void Invalid(const String&, const String& why) { throw EInvalidGraphic("Icon image is not valid: " + why); }

}  // namespace

std::vector<TIconEntry> ReadIconDirectory(const uint8_t* data, size_t size) {
    const ByteView file(data, size, Invalid, ByteView::Unnamed(), "the file is too short");
    file.Span(0, DirectorySize);
    if (file.U16(0) != 0 || file.U16(2) != 1) file.Fail("the file is no icon file");
    const size_t count = file.U16(4);
    if (count == 0) file.Fail("the file holds no image");
    if (count > (size - DirectorySize) / EntrySize) file.Fail("the directory runs past the end of the file");
    std::vector<TIconEntry> entries(count);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = DirectorySize + i * EntrySize;
        TIconEntry& entry = entries[i];
        // A zero width or height byte stands for 256.
        entry.Width = file.U8(at) ? file.U8(at) : 256;
        entry.Height = file.U8(at + 1) ? file.U8(at + 1) : 256;
        entry.BitCount = int(file.U16(at + 6));
        entry.Size = file.U32(at + 8);
        entry.Offset = file.U32(at + 12);
        if (entry.Size == 0 || !file.Has(entry.Offset, entry.Size)) file.Fail("an image lies outside the file");
    }
    return entries;
}

size_t PickIcon(const std::vector<TIconEntry>& entries, int width, int height) {
    size_t best = 0;
    long bestDistance = -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Distance is the sum of the width and height gaps. Wanting 32 x 32, both 48 x 48 and 16 x
        // 16 score 32. The higher BitCount then wins, and on a full tie the earlier entry stays.
        const long distance = std::labs(long(entries[i].Width) - width) + std::labs(long(entries[i].Height) - height);
        if (bestDistance < 0 || distance < bestDistance ||
            (distance == bestDistance && entries[i].BitCount > entries[best].BitCount)) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace vx
