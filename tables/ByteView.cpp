/*
 * Bounds checks for ByteView reads, and the ECorruptTable message, which names only the file's
 * base name.
 */
#include "tables/ByteView.h"

#include "framework/portable/SysUtils.h"

namespace vx {

void RaiseCorrupt(const String& fileName, const String& detail) {
    throw ECorruptTable(Format("Corrupt table file %s: %s", ExtractFileName(fileName), detail));
}

namespace paradox {

const uint8_t* ByteView::Span(std::size_t offset, std::size_t count) const {
    // Checked as count > size_ - offset once offset <= size_ is known, so offset + count is never
    // computed and cannot overflow.
    if (offset > size_ || count > size_ - offset)
        Corrupt(Format("%u bytes needed at offset %u, the file ends at %u", count, offset, size_));
    return data_ + offset;
}

uint16_t ByteView::U16(std::size_t offset) const { return GetU16(Span(offset, 2)); }
uint32_t ByteView::U32(std::size_t offset) const { return GetU32(Span(offset, 4)); }

}  // namespace paradox
}  // namespace vx
