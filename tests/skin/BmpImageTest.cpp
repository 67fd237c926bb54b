/*
 * Tests the BMP decoder and encoder by building files byte by byte from a TBmpFields value with
 * Build, decoding them with DecodeBmp and comparing colours read back through PixelColour. Build
 * writes the file header, then the info header (masks inside it), then the palette, the padded
 * rows and any raw run-length data, in that order. A test can change one field before building, or
 * poke bytes afterwards, to make files other writers would never produce. The cases cover every
 * uncompressed layout, RLE8 and RLE4 data, headers and runs that must raise EInvalidGraphic, the
 * separate EEmptyBitmap, and a write-then-read round trip.
 */
#include "framework/portable/BmpImage.h"

#include <gtest/gtest.h>

#include <functional>

namespace vx {
namespace {

using Bytes = std::vector<uint8_t>;

// The fields of a BMP file; Build lays them out, so a test can make files
// that other writers would never produce.
struct TBmpFields {
    // 12 picks the old core header in Build, with 2-byte width and height and 3-byte palette
    // entries; any other value writes the 40-byte layout and pads it with zeros up to this size.
    // For 124 with four masks that is 40 bytes, 16 mask bytes and 68 zeros.
    uint32_t headerSize = 40;
    int32_t width = 0, height = 0;
    uint16_t bits = 24;
    uint32_t compression = 0;
    uint32_t colours = 0;
    std::vector<uint32_t> masks;    // inside a larger header, or after a plain one
    std::vector<uint32_t> palette;  // 0x00RRGGBB
    std::vector<Bytes> rows;        // in file order, padded by Build
    Bytes data;                     // after the rows as it stands (run-length data)
};

// Appends value little-endian, lowest byte first: Put(out, 0x1234, 2) appends 0x34, 0x12.
void Put(Bytes& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// The 14-byte file header's size counts the header, palette, padded rows and data. Its pixel
// offset is 14 plus the header and palette, so pixels start right after the palette. A 0x00RRGGBB
// palette entry written little-endian comes out as blue, green, red, which is the order BMP
// stores.
Bytes Build(const TBmpFields& f) {
    Bytes header;
    Put(header, f.headerSize, 4);
    if (f.headerSize == 12) {
        Put(header, uint32_t(f.width), 2);
        Put(header, uint32_t(f.height), 2);
        Put(header, 1, 2);
        Put(header, f.bits, 2);
    } else {
        Put(header, uint32_t(f.width), 4);
        Put(header, uint32_t(f.height), 4);
        Put(header, 1, 2);
        Put(header, f.bits, 2);
        Put(header, f.compression, 4);
        for (int i = 0; i < 3; ++i) Put(header, 0, 4);  // image size and resolution
        Put(header, f.colours, 4);
        Put(header, 0, 4);
        for (uint32_t mask : f.masks) Put(header, mask, 4);
        // Masks that run past the declared size are kept, not cut. With size 40 and three masks
        // the header grows to 52, which puts the masks after a plain header.
        header.resize(std::max<size_t>(header.size(), f.headerSize), 0);
    }
    for (uint32_t colour : f.palette) Put(header, colour, f.headerSize == 12 ? 3 : 4);
    Bytes file{'B', 'M'};
    size_t pixelBytes = 0;
    // Each row is rounded up to a multiple of 4 bytes: a 3-byte row counts 4, a 6-byte row counts
    // 8.
    for (const Bytes& row : f.rows) pixelBytes += (row.size() + 3) & ~size_t{3};
    pixelBytes += f.data.size();
    Put(file, uint32_t(14 + header.size() + pixelBytes), 4);
    Put(file, 0, 4);
    Put(file, uint32_t(14 + header.size()), 4);
    file.insert(file.end(), header.begin(), header.end());
    for (const Bytes& row : f.rows) {
        file.insert(file.end(), row.begin(), row.end());
        // Fills the rounding gap after each row with zero bytes.
        file.resize(file.size() + (((row.size() + 3) & ~size_t{3}) - row.size()), 0);
    }
    file.insert(file.end(), f.data.begin(), f.data.end());
    return file;
}

// Expected colours are 0x00BBGGRR, red in the low byte. So the 24-bit bytes 0, 0, 255 (blue,
// green, red) read as kRed.
constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kBlack = 0;

// Lists pixels row by row from the top, left to right, in the order the expected lists are
// written.
std::vector<uint32_t> Colours(const TRawImage& image) {
    std::vector<uint32_t> colours;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) colours.push_back(PixelColour(image, x, y));
    return colours;
}

TEST(BmpImageTest, ReadsEveryUncompressedLayout) {
    struct Case {
        const char* what;
        TBmpFields fields;
        int bitsPerPixel;
        std::vector<uint32_t> expected;  // rows top-down, as 0x00BBGGRR
    };
    // With a positive height the first file row is the bottom line. In "1-bit, bottom-up" the top
    // row therefore comes from 0b010…, giving black, white, black. An index past the declared
    // colours (200 with 2 colours) is expected as black. In 5-5-5, 0x4210 holds 16 in each 5-bit
    // field and is expected as 0x84 per channel.
    const Case cases[] = {
        {"1-bit, bottom-up", {.width = 3, .height = 2, .bits = 1, .palette = {0x000000, 0xFFFFFF},
                              .rows = {{0b10100000}, {0b01000000}}},
         24, {kBlack, kWhite, kBlack, kWhite, kBlack, kWhite}},
        {"4-bit, short palette", {.width = 3, .height = 1, .bits = 4, .colours = 3,
                                  .palette = {0xFF0000, 0x00FF00, 0x0000FF}, .rows = {{0x21, 0x00}}},
         24, {kBlue, kGreen, kRed}},
        {"8-bit, index past the palette", {.width = 3, .height = 1, .bits = 8, .colours = 2,
                                           .palette = {0xFFFFFF, 0xFF0000}, .rows = {{1, 0, 200}}},
         24, {kRed, kWhite, kBlack}},
        {"16-bit, 5-5-5", {.width = 4, .height = 1, .bits = 16, .rows = {{0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0x10, 0x42}}},
         24, {kRed, kGreen, kBlue, 0x848484}},
        {"16-bit, 5-6-5 masks after the header",
         {.width = 2, .height = 1, .bits = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F},
          .rows = {{0x00, 0xF8, 0xE0, 0x07}}},
         24, {kRed, kGreen}},
        {"24-bit, top-down", {.width = 2, .height = -2, .bits = 24,
                              .rows = {{0, 0, 255, 0, 255, 0}, {255, 0, 0, 1, 2, 3}}},
         24, {kRed, kGreen, kBlue, 0x010203}},
        {"32-bit", {.width = 1, .height = 1, .bits = 32, .rows = {{1, 2, 3, 4}}}, 32, {0x010203}},
        {"32-bit, version 5 header with masks",
         {.headerSize = 124, .width = 1, .height = 1, .bits = 32, .compression = 3,
          .masks = {0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF}, .rows = {{4, 3, 2, 1}}},
         32, {0x010203}},
        {"old core header, 8-bit", {.headerSize = 12, .width = 2, .height = 1, .bits = 8,
                                    .palette = std::vector<uint32_t>(256, 0x00FF00), .rows = {{0, 255}}},
         24, {kGreen, kGreen}},
    };
    for (const Case& c : cases) {
        const Bytes file = Build(c.fields);
        const TRawImage image = DecodeBmp(file.data(), file.size());
        // Every layout below 32 bits is expected to come out as 24 bits per pixel; 32-bit input
        // stays 32.
        EXPECT_EQ(image.BitsPerPixel, c.bitsPerPixel) << c.what;
        // The pixel buffer must be exactly Stride rows deep, neither short nor oversized.
        EXPECT_EQ(image.Pixels.size(), image.Stride() * size_t(image.Height)) << c.what;
        EXPECT_EQ(Colours(image), c.expected) << c.what;
    }
}

// Run-length data: pairs from the bottom line up, escapes for the end of a
// line, the end of the bitmap, a move, and pixels given one by one.
TEST(BmpImageTest, ReadsRunLengthCompressedPalettes) {
    // One-letter names keep the expected rows readable; K is also what skipped pixels become.
    constexpr uint32_t K = kBlack, W = kWhite, R = kRed, G = kGreen, B = kBlue;
    const std::vector<uint32_t> palette = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};  // white, red, green, blue
    struct Case {
        const char* what;
        uint32_t compression;  // 1: RLE8, 2: RLE4
        int width, height;
        Bytes data;
        std::vector<uint32_t> expected;  // rows top-down; skipped pixels black
    };
    // Take {4,1, 0,0, 2,2, 2,3, 0,1}: four index-1 pixels (red) on the bottom line, end of line,
    // two green, two blue, end of bitmap. Read top-down that is G,G,B,B,R,R,R,R. A move
    // (0,2,dx,dy) jumps right and up: in the third case, after one red it moves 2 right and 1 up
    // to x 3 of the top line, where one blue goes.
    const Case cases[] = {
        {"RLE8 runs, one line each", 1, 4, 2, {4, 1, 0, 0, 2, 2, 2, 3, 0, 1}, {G, G, B, B, R, R, R, R}},
        {"RLE8 pixels one by one, an odd count padded", 1, 4, 2, {0, 3, 1, 2, 3, 0, 1, 0, 0, 0, 4, 2, 0, 1},
         {G, G, G, G, R, G, B, W}},
        {"RLE8 move right and up", 1, 4, 2, {1, 1, 0, 2, 2, 1, 1, 3, 0, 1}, {K, K, K, B, R, K, K, K}},
        {"RLE8 end of bitmap early", 1, 4, 2, {2, 1, 0, 1, 4, 3}, {K, K, K, K, R, R, K, K}},
        {"RLE8 data ending between pairs", 1, 4, 2, {4, 2}, {K, K, K, K, G, G, G, G}},
        {"RLE8 end of line after the last line", 1, 2, 1, {2, 3, 0, 0, 0, 1}, {B, B}},
        {"RLE8 index past the palette", 1, 2, 1, {1, 9, 1, 1}, {K, R}},
        {"RLE4 nibbles by turns", 2, 5, 1, {5, 0x12, 0, 1}, {R, G, R, G, R}},
        {"RLE4 pixels one by one, padded", 2, 6, 1, {0, 5, 0x12, 0x30, 0x10, 0, 1, 0x22, 0, 1}, {R, G, B, W, R, G}},
        {"RLE4 an even count, unpadded", 2, 3, 1, {0, 3, 0x31, 0x20, 0, 1}, {B, R, G}},
    };
    for (const Case& c : cases) {
        // RLE8 needs 8 bits per pixel and RLE4 needs 4. The run-length bytes go in data, straight
        // after the palette, with no row padding.
        TBmpFields fields{.width = c.width, .height = c.height, .bits = uint16_t(c.compression == 1 ? 8 : 4),
                          .compression = c.compression, .colours = 4, .palette = palette, .data = c.data};
        const Bytes file = Build(fields);
        TRawImage image;
        ASSERT_NO_THROW(image = DecodeBmp(file.data(), file.size())) << c.what;
        EXPECT_EQ(image.BitsPerPixel, 24) << c.what;
        EXPECT_EQ(Colours(image), c.expected) << c.what;
    }
}

TEST(BmpImageTest, RefusesRunLengthDataThatLeavesTheBitmap) {
    struct Case {
        const char* what;
        uint32_t compression;
        int width, height;
        uint16_t bits;
        Bytes data;
    };
    // Each case must be refused, not read in part. In the first, a run of 5 does not fit a 4-pixel
    // line. "rows top-down" refuses run-length data with a negative height. The last case is
    // refused on its size alone, though its data is only an end marker.
    const Case cases[] = {
        {"a run past the end of its line", 1, 4, 2, 8, {5, 1, 0, 1}},
        {"a second run past the end of its line", 1, 4, 2, 8, {3, 1, 2, 1, 0, 1}},
        {"pixels one by one past the end of their line", 1, 4, 2, 8, {0, 5, 1, 1, 1, 1, 1, 0, 0, 1}},
        {"RLE4 nibbles past the end of their line", 2, 3, 1, 4, {4, 0x11, 0, 1}},
        {"pixels one by one cut short", 1, 4, 2, 8, {0, 4, 1, 1}},
        {"an odd count without its padding", 1, 4, 2, 8, {0, 3, 1, 2, 3}},
        {"RLE4 pixels cut short", 2, 6, 1, 4, {0, 5, 0x12, 0x30}},
        {"a pair cut in half", 1, 4, 2, 8, {4, 1, 4}},
        {"a move cut short", 1, 4, 2, 8, {0, 2, 1}},
        {"a move past the right edge", 1, 4, 2, 8, {2, 1, 0, 2, 3, 0, 0, 1}},
        {"a move past the top", 1, 4, 2, 8, {0, 2, 0, 3, 0, 1}},
        {"more lines than the bitmap", 1, 4, 2, 8, {0, 0, 0, 0, 0, 0, 0, 1}},
        {"a run after the last line", 1, 4, 2, 8, {0, 0, 0, 0, 1, 1, 0, 1}},
        {"RLE8 on 4 bits", 1, 4, 2, 4, {0, 1}},
        {"RLE4 on 8 bits", 2, 4, 2, 8, {0, 1}},
        {"rows top-down", 1, 4, -2, 8, {0, 1}},
        {"more pixels than a picture may hold", 1, MaxBmpSide, MaxBmpSide, 8, {0, 1}},
    };
    for (const Case& c : cases) {
        TBmpFields fields{.width = c.width, .height = c.height, .bits = c.bits, .compression = c.compression,
                          .colours = 2, .palette = {0xFFFFFF, 0xFF0000}, .data = c.data};
        const Bytes file = Build(fields);
        EXPECT_THROW(DecodeBmp(file.data(), file.size()), EInvalidGraphic) << c.what;
    }
}

// A file without pixels is sound in itself; callers may leave it out rather
// than give up on everything around it.
TEST(BmpImageTest, TellsAFileWithoutPixelsFromADamagedOne) {
    struct Case {
        int width, height;
        bool empty;
    } cases[] = {{0, 2, true}, {2, 0, true}, {0, 0, true}, {-2, 2, false}, {MaxBmpSide + 1, 2, false}};
    for (const Case& c : cases) {
        // No rows are given, so the file holds headers only.
        const Bytes file = Build({.width = c.width, .height = c.height, .bits = 24});
        // Decoding without any exception counts as a failure. Which exception arrives decides
        // whether the size was judged empty or damaged.
        try {
            DecodeBmp(file.data(), file.size());
            ADD_FAILURE() << c.width << " x " << c.height << " was read";
        } catch (const EEmptyBitmap&) {
            EXPECT_TRUE(c.empty) << c.width << " x " << c.height;
        } catch (const EInvalidGraphic&) {
            EXPECT_FALSE(c.empty) << c.width << " x " << c.height;
        }
    }
}

TEST(BmpImageTest, KeepsTheFourthByteOf32BitPixels) {
    // With the 0x000000FF fourth mask, bytes 0x80,3,2,1 read as the little-endian word 0x01020380.
    // Red is 3, green 2, blue 1, and 0x80 is expected as the fourth byte of the decoded pixel.
    TBmpFields fields{.headerSize = 124, .width = 1, .height = 1, .bits = 32, .compression = 3,
                      .masks = {0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF}, .rows = {{0x80, 3, 2, 1}}};
    Bytes file = Build(fields);
    EXPECT_EQ(DecodeBmp(file.data(), file.size()).Pixels[3], 0x80);
    // A plain 32-bit file without masks keeps its fourth byte (0x44) too.
    fields = {.width = 1, .height = 1, .bits = 32, .rows = {{1, 2, 3, 0x44}}};
    file = Build(fields);
    EXPECT_EQ(DecodeBmp(file.data(), file.size()).Pixels[3], 0x44);
}

// Overwrites four bytes little-endian in place; at plus 4 must lie within the file. Tests use
// offset 10, the pixel-offset field of the file header.
void PutAt(Bytes& file, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = uint8_t(value >> (8 * i));
}

TEST(BmpImageTest, RefusesHeadersThatLie) {
    // A sound 2 x 2 24-bit picture: rows of 6 bytes padded to 8. Each case spoils one field of it
    // or one byte of its file.
    const TBmpFields good{.width = 2, .height = 2, .bits = 24, .rows = {Bytes(6, 1), Bytes(6, 2)}};
    struct Case {
        const char* what;
        std::function<void(TBmpFields&)> fields;
        std::function<void(Bytes&)> bytes;
    };
    // Generic, so one lambda serves as both the field and the byte hook.
    const auto none = [](auto&) {};
    // "more pixels than data" claims 16000 x 16000 over a few bytes. An offset of 20 points inside
    // the 54 header bytes. One bit allows at most 2 colours, not 3. 200 declared colours have no
    // palette bytes behind them.
    const Case cases[] = {
        {"not BM", none, [](Bytes& b) { b[0] = 'X'; }},
        {"cut inside the header", none, [](Bytes& b) { b.resize(30); }},
        {"unknown header size", [](TBmpFields& f) { f.headerSize = 64; }, none},
        {"run-length compressed", [](TBmpFields& f) { f.compression = 1; }, none},
        {"JPEG inside", [](TBmpFields& f) { f.compression = 4; }, none},
        {"unknown compression", [](TBmpFields& f) { f.compression = 99; }, none},
        {"masks on 24 bits", [](TBmpFields& f) { f.compression = 3; }, none},
        {"7 bits per pixel", [](TBmpFields& f) { f.bits = 7; }, none},
        {"no width", [](TBmpFields& f) { f.width = 0; }, none},
        {"negative width", [](TBmpFields& f) { f.width = -2; }, none},
        {"no height", [](TBmpFields& f) { f.height = 0; }, none},
        {"absurd width", [](TBmpFields& f) { f.width = MaxBmpSide + 1; }, none},
        {"absurd top-down height", [](TBmpFields& f) { f.height = INT32_MIN; }, none},
        {"more pixels than data", [](TBmpFields& f) { f.width = f.height = 16000; }, none},
        {"pixels cut short", none, [](Bytes& b) { b.pop_back(); }},
        {"pixel offset past the end", none, [](Bytes& b) { PutAt(b, 10, uint32_t(b.size() + 1)); }},
        {"pixel offset inside the header", none, [](Bytes& b) { PutAt(b, 10, 20); }},
        {"palette larger than the bits allow", [](TBmpFields& f) { f.bits = 1; f.colours = 3; }, none},
        {"palette past the end", [](TBmpFields& f) { f.bits = 8; f.colours = 200; }, none},
    };
    for (const Case& c : cases) {
        TBmpFields fields = good;
        c.fields(fields);
        Bytes file = Build(fields);
        c.bytes(file);
        EXPECT_THROW(DecodeBmp(file.data(), file.size()), EInvalidGraphic) << c.what;
    }
}

TEST(BmpImageTest, WritesWhatItReads) {
    TRawImage image;
    image.Allocate(3, 2, 24);
    // Byte values wrap modulo 256, so every byte differs from its neighbours.
    for (size_t i = 0; i < image.Pixels.size(); ++i) image.Pixels[i] = uint8_t(i * 17);
    // Three 24-bit pixels take 9 bytes, padded to a 12-byte stride. Bytes 9 to 11 are zeroed
    // because the whole buffers are compared below, padding included.
    for (int y = 0; y < 2; ++y) image.Row(y)[9] = image.Row(y)[10] = image.Row(y)[11] = 0;  // padding
    const Bytes file = EncodeBmp(image);
    // 14-byte file header, 40-byte info header and two 12-byte rows: 78 bytes, with no palette.
    EXPECT_EQ(file.size(), 14u + 40u + 2u * 12u);
    const TRawImage back = DecodeBmp(file.data(), file.size());
    EXPECT_EQ(back.BitsPerPixel, 24);
    EXPECT_EQ(back.Pixels, image.Pixels);

    TRawImage wide;
    wide.Allocate(2, 1, 32);
    wide.Pixels = {1, 2, 3, 4, 5, 6, 7, 8};
    // Only the colours of a 32-bit image are checked after the round trip: bytes 1,2,3 read as
    // 0x010203, and the fourth byte of each pixel is not compared.
    const Bytes narrowed = EncodeBmp(wide);
    EXPECT_EQ(Colours(DecodeBmp(narrowed.data(), narrowed.size())), (std::vector<uint32_t>{0x010203, 0x050607}));

    // An image never allocated has nothing to write and is refused.
    EXPECT_THROW(EncodeBmp(TRawImage{}), EInvalidGraphic);
}

}  // namespace
}  // namespace vx
