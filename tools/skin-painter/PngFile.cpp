/*
 * Writes PNG files without a library. EncodePng converts each blue-first pixel row to RGB, picks a
 * PNG filter per row, and hands the filtered bytes to Deflate. Deflate finds LZ77 matches through
 * hash chains and emits them with deflate's fixed Huffman codes through TBitWriter, in one final
 * block wrapped as a zlib stream. Chunk frames each PNG chunk with its big-endian length and a
 * Crc32.
 */
#include "PngFile.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace vx {

namespace {

// Bits leave least significant first, as deflate packs them.
class TBitWriter {
public:
    // The value's low bit is written first, the order deflate uses for block headers and extra
    // bits.
    void Bits(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
    }
    // Huffman codes go most significant bit first.
    void Code(uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
    }
    // A partial last byte is padded with zero high bits. The buffer is moved out, so the writer is
    // empty afterwards.
    std::vector<uint8_t> Finish() {
        if (used_ > 0) bytes_.push_back(current_);
        used_ = current_ = 0;
        return std::move(bytes_);
    }

private:
    void Bit(uint32_t bit) {
        // used_ counts the bits already in current_, so each new bit goes one position higher.
        current_ = uint8_t(current_ | bit << used_);
        if (++used_ == 8) {
            bytes_.push_back(current_);
            used_ = current_ = 0;
        }
    }
    std::vector<uint8_t> bytes_;
    uint8_t current_ = 0;
    int used_ = 0;
};

// These are the length and distance base values and their extra-bit counts from the deflate
// format; Match indexes them by code number.
constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistanceBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Symbols fall into deflate's fixed code groups: 0-143 in 8 bits, 144-255 in 9, 256-279 in 7 and
// 280-287 in 8. Symbol 65 is sent as 0x30 + 65 = 0x71 in 8 bits.
void LiteralOrLength(TBitWriter& out, int symbol) {
    if (symbol < 144)
        out.Code(0x30 + symbol, 8);
    else if (symbol < 256)
        out.Code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        out.Code(symbol - 256, 7);
    else
        out.Code(0xC0 + symbol - 280, 8);
}

// The loop steps down to the last code whose base is not above length. For length 20,
// kLengthBase[12] is 19, so the output is symbol 269 with 2 extra bits holding 1. Length 258 uses
// code 28 with no extra bits.
void Match(TBitWriter& out, int length, int distance) {
    int code = 28;
    while (kLengthBase[code] > length) --code;
    LiteralOrLength(out, 257 + code);
    out.Bits(uint32_t(length - kLengthBase[code]), kLengthExtra[code]);
    // Distance codes are plain 5-bit codes. Distance 3, one RGB pixel back, is code 2 with no
    // extra bits.
    int d = 29;
    while (kDistanceBase[d] > distance) --d;
    out.Code(uint32_t(d), 5);
    out.Bits(uint32_t(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

void BigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

// The CRC covers the four type bytes and the data, but not the length.
void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    BigEndian(png, uint32_t(data.size()));
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    BigEndian(png, Crc32(png.data() + start, png.size() - start));
}

}  // namespace

uint32_t Crc32(const uint8_t* data, size_t length, uint32_t crc) {
    // The function-local static builds the table once, on the first call.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Because the value is inverted on entry and exit, a caller can pass an earlier result as crc
    // to continue over more bytes; the default 0 starts a fresh checksum.
    crc = ~crc;
    for (size_t i = 0; i < length; ++i) crc = table[(crc ^ data[i]) & 255] ^ (crc >> 8);
    return ~crc;
}

uint32_t Adler32(const uint8_t* data, size_t length) {
    uint32_t a = 1, b = 0;
    for (size_t i = 0; i < length; ++i) {
        // Both sums are reduced at every byte, so they cannot overflow whatever the length. An
        // empty input gives 1.
        a = (a + data[i]) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

std::vector<uint8_t> Deflate(const uint8_t* data, size_t length) {
    constexpr size_t kWindow = 32768, kMaxMatch = 258, kChain = 48;
    constexpr uint32_t kHashSize = 1u << 15;
    // head holds the latest position for each three-byte hash. previous links each position to the
    // earlier one with the same hash, indexed modulo the window.
    std::vector<int64_t> head(kHashSize, -1), previous(kWindow, -1);
    auto hash = [&](size_t i) { return (uint32_t(data[i]) << 10 ^ uint32_t(data[i + 1]) << 5 ^ data[i + 2]) & (kHashSize - 1); };
    auto insert = [&](size_t i) {
        // Positions within two bytes of the end have no three-byte hash and are not inserted.
        if (i + 2 >= length) return;
        const uint32_t h = hash(i);
        previous[i % kWindow] = head[h];
        head[h] = int64_t(i);
    };

    TBitWriter out;
    out.Bits(1, 1);  // the last block
    out.Bits(1, 2);  // fixed Huffman codes
    size_t i = 0;
    while (i < length) {
        size_t bestLength = 0, bestDistance = 0;
        if (i + 2 < length) {
            int64_t candidate = head[hash(i)];
            // limit stops a match at 258 bytes or at the end of the data, whichever comes first.
            const size_t limit = std::min(kMaxMatch, length - i);
            for (size_t steps = 0; candidate >= 0 && steps < kChain; ++steps) {
                const size_t distance = i - size_t(candidate);
                // Candidates farther back than the window are dropped. This also guarantees that
                // the previous slot of any kept candidate has not been overwritten by a later
                // position, so the chain stays valid.
                if (distance > kWindow - 1) break;
                size_t n = 0;
                while (n < limit && data[size_t(candidate) + n] == data[i + n]) ++n;
                // A match may run on past i into the bytes being coded; deflate allows this
                // because the decoder copies byte by byte.
                if (n > bestLength) bestLength = n, bestDistance = distance;
                // A match that reaches the limit cannot be beaten, so the search stops there;
                // otherwise at most kChain candidates are tried.
                if (n == limit) break;
                candidate = previous[size_t(candidate) % kWindow];
            }
        }
        // Parsing is greedy, taking the longest match at each position. Matches shorter than three
        // bytes are sent as literals.
        if (bestLength >= 3) {
            Match(out, int(bestLength), int(bestDistance));
            // Every position covered by a match is still hashed, so later data can refer back to
            // it.
            for (size_t k = 0; k < bestLength; ++k) insert(i + k);
            i += bestLength;
        } else {
            LiteralOrLength(out, data[i]);
            insert(i);
            ++i;
        }
    }
    // Symbol 256 ends the block.
    LiteralOrLength(out, 256);
    // The two-byte zlib header comes before the deflate body, and the Adler-32 of the uncompressed
    // data follows it, big-endian.
    std::vector<uint8_t> stream = {0x78, 0x01};
    const std::vector<uint8_t> body = out.Finish();
    stream.insert(stream.end(), body.begin(), body.end());
    BigEndian(stream, Adler32(data, length));
    return stream;
}

std::vector<uint8_t> EncodePng(const TRawImage& image) {
    if (image.Empty()) throw EInvalidGraphic("An empty picture cannot be written as PNG");
    const size_t rowBytes = size_t(image.Width) * 3;
    // Each row takes the filter (none, left or above) whose output sums smallest.
    std::vector<uint8_t> filtered;
    std::vector<uint8_t> row(rowBytes), above(rowBytes, 0), best, trial(rowBytes);
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            const uint8_t* p = image.Pixel(x, y);
            row[size_t(x) * 3] = p[2];
            row[size_t(x) * 3 + 1] = p[1];
            row[size_t(x) * 3 + 2] = p[0];
        }
        // Ties keep the earlier filter, because only a strictly smaller cost replaces the best.
        uint64_t bestCost = UINT64_MAX;
        uint8_t bestFilter = 0;
        for (uint8_t filter = 0; filter < 3; ++filter) {
            uint64_t cost = 0;
            for (size_t i = 0; i < rowBytes; ++i) {
                // The first pixel sees a left neighbour of 0 and the first row sees an above row
                // of 0. Example: a row of grey 200 costs 56 per byte unfiltered (200 read as
                // signed is -56). With the left filter it costs only 3 × 56, since every later
                // byte equals its left neighbour.
                const uint8_t left = i >= 3 ? row[i - 3] : 0;
                const uint8_t predicted = filter == 0 ? 0 : filter == 1 ? left : above[i];
                trial[i] = uint8_t(row[i] - predicted);
                cost += uint64_t(std::abs(int(int8_t(trial[i]))));
            }
            if (cost < bestCost) bestCost = cost, bestFilter = filter, best = trial;
        }
        filtered.push_back(bestFilter);
        filtered.insert(filtered.end(), best.begin(), best.end());
        // above keeps the unfiltered RGB row, which is what the up filter predicts from.
        above = row;
    }
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    BigEndian(header, uint32_t(image.Width));
    BigEndian(header, uint32_t(image.Height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
    Chunk(png, "IHDR", header);
    // All the image data goes into a single IDAT chunk.
    Chunk(png, "IDAT", Deflate(filtered.data(), filtered.size()));
    Chunk(png, "IEND", {});
    return png;
}

}  // namespace vx
