/*
 * Decodes Windows bitmap files into a TRawImage and writes a TRawImage back as an uncompressed
 * 24-bit bitmap. ReadHeader checks the file and info headers and gathers the size, pixel format,
 * palette and masks into a THeader, throwing before any pixel is read. DecodeBmp then hands
 * run-length data to TRleDecoder or reads each stored row with the indexed, bit-masked or copying
 * reader. Bottom-up files become top-down image rows. Pixels come out as blue, green, red, with a
 * fourth byte only for 32-bit input.
 */
#include "BmpImage.h"

#include "ByteView.h"
#include "SysUtils.h"

#include <algorithm>
#include <array>
#include <bit>

namespace vx {

namespace {

// The file header's 14 bytes are followed by the info header, whose first 32 bits give its size
// and so its kind.
constexpr size_t FileHeaderSize = 14;
constexpr uint32_t CoreHeaderSize = 12;
constexpr uint32_t InfoHeaderSize = 40;
enum : uint32_t { BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitFields = 3, BiJpeg = 4, BiPng = 5, BiAlphaBitFields = 6 };

// The decoder's one error exit.
[[noreturn]] void Invalid(const String& why) { throw EInvalidGraphic("Bitmap image is not valid: " + why); }
// Has the shape of ByteView's error callback; the first string is ignored and only the reason
// reaches the message.
void InvalidData(const String&, const String& why) { Invalid(why); }

// One colour channel of a bit-masked pixel, scaled to 0..255.
class TChannel {
public:
    // shift_ is the mask's lowest set bit and bits_ the width above it: 0x03E0 gives shift 5 and 5
    // bits. A zero mask makes a channel that always reads 0.
    explicit TChannel(uint32_t mask) : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0) {
        bits_ = mask ? unsigned(std::bit_width(mask >> shift_)) : 0;
    }
    uint8_t operator()(uint32_t pixel) const {
        if (bits_ == 0) return 0;
        const uint32_t value = (pixel & mask_) >> shift_;
        // Wider channels keep their top eight bits: a 10-bit 1023 gives 1023 >> 2 = 255.
        if (bits_ >= 8) return uint8_t(value >> (bits_ - 8));
        const uint32_t top = (1u << bits_) - 1;
        // Narrower channels are scaled with rounding so their largest value becomes 255: a 5-bit
        // 16 gives (16 * 255 + 15) / 31 = 132.
        return uint8_t((value * 255 + top / 2) / top);
    }

private:
    uint32_t mask_;
    unsigned shift_;
    unsigned bits_ = 0;
};

struct THeader {
    int64_t width = 0, height = 0;  // height < 0: rows top-down
    unsigned bitCount = 0;
    uint32_t compression = BiRgb;
    uint32_t colours = 0;      // palette entries
    size_t paletteAt = 0;      // offset of the palette
    size_t paletteEntry = 4;   // bytes per palette entry
    std::array<uint32_t, 4> masks{};  // red, green, blue, alpha
    bool hasMasks = false;
    size_t pixelsAt = 0;
};

THeader ReadHeader(const uint8_t* data, size_t size) {
    // The first Span covers the magic, the pixel offset and the info header size, the 18 bytes
    // read before the header kind is known.
    const ByteView in(data, size, InvalidData, ByteView::Unnamed(), "the file ends inside its headers");
    in.Span(0, FileHeaderSize + 4);
    if (data[0] != 'B' || data[1] != 'M') Invalid("it does not start with \"BM\"");
    THeader h;
    h.pixelsAt = in.U32(10);
    const uint32_t infoSize = in.U32(FileHeaderSize);
    const size_t info = FileHeaderSize;
    size_t afterInfo = 0;
    // The 12-byte header has unsigned 16-bit sizes, so its rows always run bottom-up, and it has
    // no compression or palette count.
    if (infoSize == CoreHeaderSize) {
        h.width = in.U16(info + 4);
        h.height = in.U16(info + 6);
        h.bitCount = in.U16(info + 10);
        h.paletteEntry = 3;
        afterInfo = info + CoreHeaderSize;
    } else if (infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 108 || infoSize == 124) {
        // The whole header must be present before its fields are read; width and height are signed
        // 32-bit values.
        in.Span(info, infoSize);
        h.width = int32_t(in.U32(info + 4));
        h.height = int32_t(in.U32(info + 8));
        h.bitCount = in.U16(info + 14);
        h.compression = in.U32(info + 16);
        h.colours = in.U32(info + 32);
        afterInfo = info + infoSize;
        // Masks stand inside the larger headers, or right after the plain one.
        const size_t maskCount = h.compression == BiAlphaBitFields ? 4 : h.compression == BiBitFields ? 3 : 0;
        if (maskCount > 0) {
            // In headers larger than 40 bytes the masks sit at offset 40, and as many are read as
            // fit, at most four (52 bytes hold three). After a 40-byte header they follow it, and
            // the palette offset moves past them.
            const size_t masksAt = infoSize > InfoHeaderSize ? info + InfoHeaderSize : afterInfo;
            const size_t present = infoSize > InfoHeaderSize ? std::min<size_t>(4, (infoSize - InfoHeaderSize) / 4) : maskCount;
            for (size_t i = 0; i < present; ++i) h.masks[i] = in.U32(masksAt + 4 * i);
            if (infoSize == InfoHeaderSize) afterInfo += 4 * maskCount;
            h.hasMasks = true;
        }
    } else {
        Invalid(Format("its header size %u is not one of a bitmap", infoSize));
    }

    switch (h.compression) {
        case BiRgb: break;
        case BiRle8:
        case BiRle4:
            if (h.bitCount != (h.compression == BiRle8 ? 8u : 4u))
                Invalid(Format("%s needs %u bits per pixel", h.compression == BiRle8 ? "RLE8" : "RLE4",
                               h.compression == BiRle8 ? 8u : 4u));
            // Their lines run from the bottom up, by definition.
            if (h.height < 0) Invalid("run-length compressed rows cannot run top-down");
            break;
        case BiJpeg:
        // Invalid does not return, so these cases never reach the mask check.
        case BiPng: Invalid("bitmaps holding JPEG or PNG data are not supported");
        case BiBitFields:
        case BiAlphaBitFields:
            if (h.bitCount != 16 && h.bitCount != 32) Invalid("bit masks need 16 or 32 bits per pixel");
            break;
        default: Invalid(Format("its compression %u is unknown", h.compression));
    }
    if (h.bitCount != 1 && h.bitCount != 4 && h.bitCount != 8 && h.bitCount != 16 && h.bitCount != 24 &&
        h.bitCount != 32)
        Invalid(Format("%u bits per pixel are not supported", h.bitCount));
    // 64 bits hold the negation of the most negative 32-bit height.
    const int64_t rows = h.height < 0 ? -h.height : h.height;
    // A zero side raises the separate empty-bitmap error, not Invalid.
    if (h.width == 0 || rows == 0)
        throw EEmptyBitmap(Format("Bitmap image is empty: %d x %d pixels", h.width, h.height));
    if (h.width < 0 || h.width > MaxBmpSide || rows > MaxBmpSide)
        Invalid(Format("its size of %d x %d pixels is out of range", h.width, h.height));

    // Palette bitmaps may name fewer colours than their bits allow, 0 meaning all: 4 bits with 0
    // colours gives 16 entries, which at 4 bytes must fill 64 bytes after the headers.
    if (h.bitCount <= 8) {
        const uint32_t most = 1u << h.bitCount;
        if (h.colours > most) Invalid(Format("its palette of %u colours is larger than %u bits allow", h.colours, h.bitCount));
        if (h.colours == 0) h.colours = most;
        h.paletteAt = afterInfo;
        in.Span(h.paletteAt, h.colours * h.paletteEntry);
        afterInfo += h.colours * h.paletteEntry;
    }
    // The pixels must start past both headers and no later than the end, so size - pixelsAt cannot
    // wrap later.
    if (h.pixelsAt < FileHeaderSize + infoSize || h.pixelsAt > size)
        Invalid(Format("its pixel offset %u lies outside the data", uint64_t(h.pixelsAt)));
    return h;
}

// The blue, green and red of a palette entry; an index past the palette
// draws black, as Windows does.
void PutPaletteColour(const THeader& h, const uint8_t* data, unsigned index, uint8_t* dst) {
    if (index >= h.colours) {
        dst[0] = dst[1] = dst[2] = 0;
        return;
    }
    const uint8_t* colour = data + h.paletteAt + index * h.paletteEntry;
    dst[0] = colour[0];
    dst[1] = colour[1];
    dst[2] = colour[2];
}

void ReadIndexedRow(const uint8_t* src, uint8_t* dst, const THeader& h, const uint8_t* data) {
    const unsigned bits = h.bitCount;
    const unsigned perByte = 8 / bits;
    const unsigned mask = (1u << bits) - 1;
    for (int64_t x = 0; x < h.width; ++x, dst += 3) {
        // The leftmost pixel sits in the highest bits: with 4 bits, x = 0 shifts by 4 and x = 1 by
        // 0; with 1 bit, x = 0 shifts by 7.
        const unsigned shift = 8 - bits * unsigned(x % perByte + 1);
        PutPaletteColour(h, data, (src[x / perByte] >> shift) & mask, dst);
    }
}

void ReadMaskedRow(const uint8_t* src, uint8_t* dst, const THeader& h, const std::array<TChannel, 4>& channels,
                   size_t outBytes) {
    const size_t inBytes = h.bitCount / 8;
    for (int64_t x = 0; x < h.width; ++x, src += inBytes, dst += outBytes) {
        const uint32_t pixel = inBytes == 4 ? GetU32(src) : GetU16(src);
        // Output is blue, green, red from masks 2, 1 and 0; alpha comes only for 4-byte output,
        // from mask 3.
        dst[0] = channels[2](pixel);
        dst[1] = channels[1](pixel);
        dst[2] = channels[0](pixel);
        if (outBytes == 4) dst[3] = channels[3](pixel);
    }
}

// ---- run-length data (RLE8, RLE4) ---------------------------------------------

// Pairs of bytes from the bottom line up. A count above 0 repeats its value
// byte (RLE4: its two nibbles by turns); a count of 0 escapes: 0 ends the
// line, 1 ends the bitmap, 2 moves right and up by the next two bytes, and
// 3 and more are that many pixels given one by one (bytes or nibbles),
// padded to an even number of bytes. Every run and move is checked against
// the bytes left and the room left in its line before anything is written;
// data that stops between two pairs ends the bitmap as 1 would.
class TRleDecoder {
public:
    // Reading starts at the pixel offset; rle_ spans the whole file, so its checks are against the
    // file's end.
    TRleDecoder(const THeader& h, const uint8_t* data, size_t size, TRawImage& image)
        : h_(h),
          data_(data),
          rle_(data, size, InvalidData, ByteView::Unnamed(), "its run-length data ends inside a run"),
          at_(h.pixelsAt),
          image_(image),
          nibbles_(h.compression == BiRle4) {}

    void Run() {
        while (at_ < rle_.Size()) {
            // Declarators initialise in order, so count is read before value.
            const unsigned count = Byte(), value = Byte();
            if (count > 0) {
                Room(count);
                // RLE4 starts with the high nibble: count 5 with 0x12 gives 1, 2, 1, 2, 1.
                for (unsigned i = 0; i < count; ++i) Put(nibbles_ ? (i % 2 ? value & 15 : value >> 4) : value);
                continue;
            }
            switch (value) {
                case 0:
                    // An end of line on the last line is allowed and leaves y_ at Rows(); every
                    // later run or end of line is then refused.
                    if (y_ >= Rows()) Invalid("its run-length data has more lines than the bitmap");
                    x_ = 0;
                    ++y_;
                    break;
                case 1: return;
                case 2: {
                    const unsigned right = Byte(), up = Byte();
                    // A move may land exactly on the line's end or just past the last line; Room
                    // then refuses any further pixels there.
                    if (right > h_.width - x_ || up > Rows() - y_)
                        Invalid("a move of its run-length data leaves the bitmap");
                    x_ += right;
                    y_ += up;
                    break;
                }
                default: Absolute(value);
            }
        }
    }

private:
    int64_t Rows() const { return h_.height; }

    unsigned Byte() { return rle_.U8(at_++); }
    void Room(unsigned count) const {
        if (y_ >= Rows()) Invalid("its run-length data goes on past the last line");
        if (count > h_.width - x_) Invalid("a run of its run-length data goes past the end of a line");
    }
    void Put(unsigned index) {
        PutPaletteColour(h_, data_, index, image_.Pixel(int(x_), int(Rows() - 1 - y_)));
        ++x_;
    }

    void Absolute(unsigned count) {
        Room(count);
        // Pixel bytes are padded to an even count: RLE8 with 3 pixels takes 4 bytes, and RLE4 with
        // 5 takes 3 plus 1. The padding must be present too.
        const size_t bytes = nibbles_ ? (count + 1) / 2 : count;
        const uint8_t* pixels = rle_.Span(at_, bytes + bytes % 2);
        for (unsigned i = 0; i < count; ++i)
            Put(nibbles_ ? (i % 2 ? pixels[i / 2] & 15 : pixels[i / 2] >> 4) : pixels[i]);
        at_ += bytes + bytes % 2;
    }

    const THeader& h_;
    const uint8_t* data_;
    const ByteView rle_;
    size_t at_;
    TRawImage& image_;
    bool nibbles_;
    int64_t x_ = 0, y_ = 0;  // y counts lines from the bottom
};

TRawImage DecodeRle(const THeader& h, const uint8_t* data, size_t size) {
    // A few bytes can describe any size (the bitmap may end at once), so the
    // size is bounded by what a picture may reasonably hold.
    const uint64_t bytes = (uint64_t(h.width) * 3 + 3) / 4 * 4 * uint64_t(h.height);
    if (bytes > MaxRleBmpPixelBytes)
        Invalid(Format("its %d x %d run-length compressed pixels would take more than %u MiB", h.width, h.height,
                       uint64_t(MaxRleBmpPixelBytes >> 20)));
    TRawImage image;
    image.Allocate(int(h.width), int(h.height), 24);
    TRleDecoder(h, data, size, image).Run();
    return image;
}

}  // namespace

TRawImage DecodeBmp(const uint8_t* data, size_t size) {
    const THeader h = ReadHeader(data, size);
    if (h.compression == BiRle8 || h.compression == BiRle4) return DecodeRle(h, data, size);
    // Rows are padded to 32 bits: width 3 at 24 bits is 72 bits, rounded up to 96, so 12 bytes.
    const uint64_t srcStride = (uint64_t(h.width) * h.bitCount + 31) / 32 * 4;
    const int64_t rows = h.height < 0 ? -h.height : h.height;
    if (srcStride * uint64_t(rows) > size - h.pixelsAt)
        Invalid(Format("its pixels need %u bytes but only %u follow the headers", srcStride * uint64_t(rows),
                       uint64_t(size - h.pixelsAt)));

    TRawImage image;
    // Only 32-bit input keeps a fourth byte; everything else decodes to three.
    image.Allocate(int(h.width), int(rows), h.bitCount == 32 ? 32 : 24);
    const bool masked = h.bitCount == 16 || h.hasMasks;
    std::array<uint32_t, 4> masks = h.masks;
    // A 16-bit bitmap without masks has five bits each of red, green and blue, with the top bit
    // unused.
    if (h.bitCount == 16 && !h.hasMasks) masks = {0x7C00, 0x03E0, 0x001F, 0};
    const std::array<TChannel, 4> channels{TChannel(masks[0]), TChannel(masks[1]), TChannel(masks[2]),
                                           TChannel(masks[3])};
    for (int64_t r = 0; r < rows; ++r) {
        const uint8_t* src = data + h.pixelsAt + size_t(r) * srcStride;
        // Top-down files fill the image in order, bottom-up ones from its last row up.
        uint8_t* dst = image.Row(int(h.height < 0 ? r : rows - 1 - r));
        if (h.bitCount <= 8)
            ReadIndexedRow(src, dst, h, data);
        else if (masked)
            ReadMaskedRow(src, dst, h, channels, image.BytesPerPixel());
        else
            std::copy(src, src + size_t(h.width) * image.BytesPerPixel(), dst);
    }
    return image;
}

std::vector<uint8_t> EncodeBmp(const TRawImage& image) {
    if (image.Empty()) Invalid("an empty image cannot be written");
    // Rows are padded to four bytes: width 5 gives 15 bytes, rounded up to 16.
    const size_t stride = (size_t(image.Width) * 3 + 3) & ~size_t{3};
    const size_t pixelBytes = stride * size_t(image.Height);
    const size_t offset = FileHeaderSize + InfoHeaderSize;
    std::vector<uint8_t> out;
    out.reserve(offset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    AppendU32(out, uint32_t(offset + pixelBytes));
    AppendU32(out, 0);
    AppendU32(out, uint32_t(offset));
    AppendU32(out, InfoHeaderSize);
    AppendU32(out, uint32_t(image.Width));
    // A positive height makes the file bottom-up, hence the loop from the last row below.
    AppendU32(out, uint32_t(image.Height));
    AppendU16(out, 1);
    AppendU16(out, 24);
    AppendU32(out, BiRgb);
    AppendU32(out, uint32_t(pixelBytes));
    for (int i = 0; i < 4; ++i) AppendU32(out, 0);  // resolution and palette counts
    const size_t bytes = image.BytesPerPixel();
    for (int y = image.Height; y-- > 0;) {
        const uint8_t* src = image.Row(y);
        // Only the first three bytes of each pixel are written, so a 32-bit image loses its
        // fourth.
        for (int x = 0; x < image.Width; ++x, src += bytes) out.insert(out.end(), src, src + 3);
        out.resize(out.size() + stride - size_t(image.Width) * 3, 0);
    }
    return out;
}

}  // namespace vx
