#include "ByteView.h"

#include "SysUtils.h"

namespace vx {

const String& ByteView::Unnamed() {
    static const String none;
    return none;
}

const uint8_t* ByteView::Span(std::size_t offset, std::size_t count) const {
    if (!Has(offset, count))
        Fail(overrun_ ? String(overrun_)
                      : Format("%u bytes needed at offset %u, the file ends at %u", count, offset, size_));
    return data_ + offset;
}

void ByteView::Fail(const String& why) const {
    exit_(*name_, why);
    // An exit that returns is a mistake of ours; the data is refused all the same.
    throw EReadError(why);
}

}  // namespace vx
