#include "IconFile.h"

#include <cstdlib>

namespace vx {

namespace {

constexpr size_t DirectorySize = 6;
constexpr size_t EntrySize = 16;

[[noreturn]] void Invalid(const char* why) { throw EInvalidGraphic(String("Icon image is not valid: ") + why); }

// Callers have checked that the bytes are there.
uint32_t Little(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
    return value;
}

}  // namespace

std::vector<TIconEntry> ReadIconDirectory(const uint8_t* data, size_t size) {
    if (size < DirectorySize) Invalid("the file is too short");
    if (Little(data, 2) != 0 || Little(data + 2, 2) != 1) Invalid("the file is no icon file");
    const size_t count = Little(data + 4, 2);
    if (count == 0) Invalid("the file holds no image");
    if (count > (size - DirectorySize) / EntrySize) Invalid("the directory runs past the end of the file");
    std::vector<TIconEntry> entries(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = data + DirectorySize + i * EntrySize;
        TIconEntry& entry = entries[i];
        entry.Width = p[0] ? p[0] : 256;
        entry.Height = p[1] ? p[1] : 256;
        entry.BitCount = int(Little(p + 6, 2));
        entry.Size = Little(p + 8, 4);
        entry.Offset = Little(p + 12, 4);
        if (entry.Size == 0 || entry.Offset > size || entry.Size > size - entry.Offset)
            Invalid("an image lies outside the file");
    }
    return entries;
}

size_t PickIcon(const std::vector<TIconEntry>& entries, int width, int height) {
    size_t best = 0;
    long bestDistance = -1;
    for (size_t i = 0; i < entries.size(); ++i) {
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
