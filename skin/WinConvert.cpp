#include "WinConvert.h"

#include "LzhModel.h"
#include "framework/portable/ByteView.h"
#include "framework/portable/Streams.h"
#include "framework/portable/SysUtils.h"

#include <algorithm>
#include <new>

namespace vx {

using namespace lzh;

namespace {

// The codec's one error exit.
[[noreturn]] void Refuse(const String& why) { throw ElzhException("LZH : " + why); }
void RefuseData(const String&, const String& why) { Refuse(why); }

// Hands out the bits of a byte string, most significant first, then zeros
// for ever. Up to 64 bits are buffered at a time, so most calls neither
// branch to a refill nor touch memory.
class TBitSource {
public:
    TBitSource(const uint8_t* data, size_t length) : data_(data), length_(length) {}

    unsigned Bit() {
        if (count_ == 0) Refill();
        const unsigned bit = unsigned(buffer_ >> 63);
        buffer_ <<= 1;
        --count_;
        return bit;
    }

    // n is 1 to 8.
    unsigned Bits(unsigned n) {
        if (count_ < n) Refill();
        const unsigned value = unsigned(buffer_ >> (64 - n));
        buffer_ <<= n;
        count_ -= n;
        return value;
    }

    uint64_t BitsTaken() const { return fetched_ * 8 - count_; }

private:
    // Tops the buffer up to at least 57 bits. Bits below the counted ones
    // are either zero or already the next bits of the data, so OR-ing the
    // same bits in again leaves them right.
    void Refill() {
        if (fetched_ + 8 <= length_) {
            uint64_t next = 0;
            for (unsigned i = 0; i < 8; ++i) next = (next << 8) | data_[fetched_ + i];
            buffer_ |= next >> count_;
            fetched_ += (63 - count_) >> 3;
            count_ |= 56;
            return;
        }
        while (count_ <= 56) {
            const uint64_t byte = fetched_ < length_ ? data_[fetched_] : 0;
            buffer_ |= byte << (56 - count_);
            ++fetched_;
            count_ += 8;
        }
    }

    const uint8_t* data_;
    size_t length_;
    size_t fetched_ = 0;  // counts the zero bytes past the end too
    uint64_t buffer_ = 0;
    unsigned count_ = 0;
};

// The reference reader fetches a byte whenever fewer than 9 bits are left
// before it takes a bit; the last thing read is always a single bit.
size_t FetchedByByteReader(uint64_t bitsTaken, size_t length) {
    if (bitsTaken == 0) return 0;
    return size_t(std::min<uint64_t>((bitsTaken + 15) / 8, length));
}

// The output lives in one buffer whose first RingSize bytes stand for the
// ring before anything is written: a match reaches back at most RingSize
// bytes, so it always reads inside this buffer, and the ring position
// p maps to buffer offset (p + LongestMatch) mod RingSize below the output.
std::vector<uint8_t> MakeWindow(uint32_t size) {
    std::vector<uint8_t> window;
    try {
        window.resize(RingSize + size_t(size) + LongestMatch);
    } catch (const std::bad_alloc&) {
        Refuse("Cannot get memory for dictionary tables");
    }
    std::fill(window.begin() + LongestMatch, window.begin() + RingSize, uint8_t(' '));
    return window;
}

}  // namespace

TLzhDecoded LzhDecodeBits(const uint8_t* bits, size_t length, uint32_t size) {
    if (size > LzhMaxDecodedSize)
        Refuse(Format("Decoded size of %u bytes exceeds the limit of %u bytes", size, LzhMaxDecodedSize));
    std::vector<uint8_t> window = MakeWindow(size);
    uint8_t* const out = window.data() + RingSize;
    TBitSource source(bits, length);
    TLzhTree tree;
    const TLzhPositionCode& code = PositionCode();

    size_t count = 0;
    while (count < size) {
        unsigned symbol = tree.Child(Root);
        while (symbol < NodeCount) symbol = tree.Child(symbol + source.Bit());
        symbol -= NodeCount;
        tree.Update(symbol);
        if (symbol < LiteralCount) {
            out[count++] = uint8_t(symbol);
            continue;
        }
        const unsigned first = source.Bits(8);
        const unsigned more = code.Bits[first] - 2u;
        const unsigned low = ((first << more) | source.Bits(more)) & 63u;
        const size_t distance = ((size_t(code.Upper[first]) << 6) | low) + 1;
        // Byte by byte on purpose: a match may overlap the bytes it writes.
        const uint8_t* from = out + count - distance;
        uint8_t* to = out + count;
        for (unsigned k = 0, n = MatchLength(symbol); k < n; ++k) to[k] = from[k];
        count += MatchLength(symbol);
    }

    window.resize(RingSize + count);
    window.erase(window.begin(), window.begin() + RingSize);
    return {std::move(window), FetchedByByteReader(source.BitsTaken(), length)};
}

uint32_t LzhAnnouncedSize(const uint8_t* blob, size_t length) {
    const char* const tooShort = "The data is too short to hold its decoded size";
    return ByteView(blob, length, RefuseData, ByteView::Unnamed(), tooShort).U32(0);
}

TLzhDecoded LzhDecode(const uint8_t* blob, size_t length) {
    const uint32_t size = LzhAnnouncedSize(blob, length);
    return LzhDecodeBits(blob + 4, length - 4, size);
}

void TLZH::Decode(uint32_t size) {
    if (!Source || !Sink) Refuse("No source or sink stream to decode with");
    if (size == 0) return;
    const int64_t start = Source->Position();
    std::vector<uint8_t> bits(size_t(std::max<int64_t>(Source->Size() - start, 0)));
    bits.resize(Source->Read(bits.data(), bits.size()));
    const TLzhDecoded decoded = LzhDecodeBits(bits.data(), bits.size(), size);
    Source->SetPosition(start + int64_t(decoded.BytesFetched));
    Sink->WriteBuffer(decoded.Bytes.data(), decoded.Bytes.size());
}

}  // namespace vx
