/*
 * Checks the in-place pixel moves on TRawImage against an independent statement of where each
 * pixel must land, then checks grey conversion and column copying. Numbered gives every pixel of a
 * small image its own bytes, so matching each output pixel with the input pixel a lambda names
 * proves both the geometry and that every byte of the pixel travelled with it. Each move is also
 * run forward and back to confirm it restores the buffer exactly.
 */
#include "skin/ImgUtil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace vx {
namespace {

// Every pixel a different colour: blue = x, green = y, red = 100 + x + 10 y.
TRawImage Numbered(int width, int height, int bits = 24) {
    TRawImage image;
    image.Allocate(width, height, bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.Pixel(x, y);
            p[0] = uint8_t(x);
            p[1] = uint8_t(y);
            p[2] = uint8_t(100 + x + 10 * y);
            // The fixed fourth byte makes the byte-wise comparisons fail if an operation drops or
            // reorders alpha.
            if (bits == 32) p[3] = 0xAA;
        }
    return image;
}

using Operation = void (*)(TRawImage&);

TEST(ImgUtilTest, MovesEveryPixelWhereTheOperationSays) {
    struct Case {
        const char* what;
        Operation operation;
        bool turns;  // width and height swap
        std::function<std::pair<int, int>(int x, int y, int w, int h)> from;  // old (x, y) of new (x, y); w, h old
    };
    // Each lambda maps new to old: rotating the 5 x 3 image left makes it 3 x 5, and new (0, 0)
    // comes from old (5 - 1 - 0, 0) = (4, 0); rotating right takes it from (0, 3 - 1 - 0) = (0,
    // 2).
    const Case cases[] = {
        {"mirror", MirrorHorizontal, false, [](int x, int y, int w, int) { return std::pair{w - 1 - x, y}; }},
        {"flip", FlipVertical, false, [](int x, int y, int, int h) { return std::pair{x, h - 1 - y}; }},
        {"rotate left", RotateLeft, true, [](int x, int y, int w, int) { return std::pair{w - 1 - y, x}; }},
        {"rotate right", RotateRight, true, [](int x, int y, int, int h) { return std::pair{y, h - 1 - x}; }},
    };
    for (const Case& c : cases) {
        for (const int bits : {24, 32}) {
            const TRawImage before = Numbered(5, 3, bits);
            TRawImage after = before;
            c.operation(after);
            // ASSERT, not EXPECT, so a wrong shape stops before the loop reads outside after.
            ASSERT_EQ(after.Width, c.turns ? 3 : 5) << c.what;
            ASSERT_EQ(after.Height, c.turns ? 5 : 3) << c.what;
            EXPECT_EQ(after.BitsPerPixel, bits) << c.what;
            // The buffer must be resized to the new shape rather than kept from the old one.
            EXPECT_EQ(after.Pixels.size(), after.Stride() * size_t(after.Height)) << c.what;
            for (int y = 0; y < after.Height; ++y)
                for (int x = 0; x < after.Width; ++x) {
                    const auto [ox, oy] = c.from(x, y, before.Width, before.Height);
                    EXPECT_EQ(std::memcmp(after.Pixel(x, y), before.Pixel(ox, oy), before.BytesPerPixel()), 0)
                        << c.what << " at " << x << "," << y;
                }
        }
    }
}

TEST(ImgUtilTest, UndoesItselfOrItsCounterpart) {
    const std::pair<Operation, Operation> pairs[] = {
        {MirrorHorizontal, MirrorHorizontal},
        {FlipVertical, FlipVertical},
        {RotateLeft, RotateRight},
        {RotateRight, RotateLeft},
    };
    for (const auto& [there, back] : pairs) {
        TRawImage image = Numbered(7, 4);
        there(image);
        back(image);
        EXPECT_EQ(image.Pixels, Numbered(7, 4).Pixels);
    }
    for (const Operation operation : {MirrorHorizontal, FlipVertical, RotateLeft, RotateRight}) {
        TRawImage single = Numbered(1, 1);
        operation(single);
        EXPECT_EQ(single.Pixels, Numbered(1, 1).Pixels);
    }
}

TEST(ImgUtilTest, GreysToTheAverageInTwentyFourBits) {
    TRawImage image;
    image.Allocate(3, 1, 32);
    // Bytes are blue, green, red, alpha; averages truncate: 255 / 3 = 85, 61 / 3 = 20, 764 / 3 =
    // 254, and the alpha bytes go.
    const uint8_t pixels[] = {0, 0, 255, 9, 10, 20, 31, 9, 255, 255, 254, 9};  // pure red, then sums 61 and 764
    std::copy(std::begin(pixels), std::end(pixels), image.Pixels.begin());
    Grayscale(image);
    EXPECT_EQ(image.BitsPerPixel, 24);
    // The three trailing zeros pad 9 bytes of 24-bit pixels out to a 12-byte row.
    EXPECT_EQ(image.Pixels, (std::vector<uint8_t>{85, 85, 85, 20, 20, 20, 254, 254, 254, 0, 0, 0}));
}

TEST(ImgUtilTest, CopiesColumns) {
    const TRawImage source = Numbered(12, 2, 32);
    // Columns 4 to 7 of 12: strip column 0 has blue 4, and strip column 3 in row 1 has red 100 + 7
    // + 10 * 1 = 117.
    const TRawImage strip = CopyColumns(source, 4, 4);
    ASSERT_EQ(strip.Width, 4);
    ASSERT_EQ(strip.Height, 2);
    EXPECT_EQ(strip.BitsPerPixel, 32);
    EXPECT_EQ(strip.Pixel(0, 1)[0], 4);
    EXPECT_EQ(strip.Pixel(3, 1)[2], 100 + 7 + 10);
    // Columns 9 to 12 run past the last column, 11.
    EXPECT_THROW(CopyColumns(source, 9, 4), EInvalidGraphic);
    EXPECT_THROW(CopyColumns(source, -1, 2), EInvalidGraphic);
}

}  // namespace
}  // namespace vx
