/*
 * Checks the pixel operations on TRawImage in both 24- and 32-bit forms: key-colour masks,
 * clearing through a mask, format conversion, transparent copying with clipping, and nearest-pixel
 * stretching. MakeImage fills an image from a colour function, and PixelColour has to read back
 * the value that SetColour stored. Distinct gives every pixel of the small test images its own
 * colour, so a pixel taken from the wrong place shows up.
 */
#include "framework/portable/PixelOps.h"

#include <gtest/gtest.h>

#include <functional>

namespace vx {
namespace {

using TColourAt = std::function<uint32_t(int x, int y)>;

// Stores a 0xXXYYZZ value high byte first in the pixel's first three bytes.
void SetColour(TRawImage& image, int x, int y, uint32_t colour) {
    uint8_t* p = image.Pixel(x, y);
    p[0] = uint8_t(colour >> 16);
    p[1] = uint8_t(colour >> 8);
    p[2] = uint8_t(colour);
}

TRawImage MakeImage(int width, int height, int bitsPerPixel, const TColourAt& colourAt) {
    TRawImage image;
    image.Allocate(width, height, bitsPerPixel);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetColour(image, x, y, colourAt(x, y));
    return image;
}

// Example: (2, 1) gives 0x010203 * 3 + 0x100000 = 0x130609; for the sizes used here the value
// never equals kKey.
uint32_t Distinct(int x, int y) { return uint32_t(0x010203 * (x + 1) + 0x100000 * y); }

constexpr uint32_t kKey = 0xFF00FF;

TEST(PixelOpsTest, MaskMarksTheKeyColourInMonochromeRows) {
    // 33 columns: the mask row spills into a second 32-bit word, whose padding must stay clear.
    const auto keyOnDiagonal = [](int x, int y) { return x == y || x == 32 ? kKey : 0xFE00FFu; };
    for (int bits : {24, 32}) {
        SCOPED_TRACE(bits);
        const TRawImage image = MakeImage(33, 3, bits, keyOnDiagonal);
        const TMonoMask mask = MakeMask(image, kKey);
        // 33 bits need 5 bytes, and rows are rounded up to two 32-bit words, so the stride is 8
        // and 3 rows take 24 bytes.
        ASSERT_EQ(mask.Stride(), 8u);
        ASSERT_EQ(mask.Bits.size(), 24u);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 33; ++x) EXPECT_EQ(mask.Test(x, y), x == y || x == 32) << x << "," << y;
            EXPECT_EQ(mask.Bits[y * 8 + 4], 0x80) << "column 32 is the top bit of byte 4";
            for (int pad = 5; pad < 8; ++pad) EXPECT_EQ(mask.Bits[y * 8 + pad], 0);
        }
        // Bits run from the top bit: column 0 is 0x80 of row 0's first byte, and column 1 is 0x40
        // of row 1's first byte at index 8.
        EXPECT_EQ(mask.Bits[0], 0x80);
        EXPECT_EQ(mask.Bits[8], 0x40);
    }
}

TEST(PixelOpsTest, ClearMaskedBlackensWhereTheMaskIsSet) {
    // Row 0's odd columns hold the key; every other pixel is distinct.
    const auto keyInFirstRow = [](int x, int y) { return y == 0 && x % 2 ? kKey : Distinct(x, y); };
    for (int bits : {24, 32}) {
        SCOPED_TRACE(bits);
        TRawImage image = MakeImage(9, 2, bits, keyInFirstRow);
        // Gives a key pixel a nonzero fourth byte, to check that clearing zeroes all four bytes.
        if (bits == 32) image.Pixel(1, 0)[3] = 0x7F;
        ClearMasked(image, MakeMask(image, kKey));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 9; ++x) EXPECT_EQ(PixelColour(image, x, y), y == 0 && x % 2 ? 0u : Distinct(x, y));
        if (bits == 32) {
            EXPECT_EQ(image.Pixel(1, 0)[3], 0);
        }
        // A mask made from a 9 x 1 image does not fit the 9 x 2 image, so ClearMasked throws.
        EXPECT_THROW(ClearMasked(image, MakeMask(MakeImage(9, 1, bits, Distinct), kKey)), EInvalidGraphic);
    }
}

TEST(PixelOpsTest, ConvertPixelFormatKeepsColoursBothWays) {
    const TRawImage image24 = MakeImage(5, 2, 24, Distinct);
    const TRawImage image32 = ConvertPixelFormat(image24, 32);
    ASSERT_EQ(image32.BitsPerPixel, 32);
    ASSERT_EQ(image32.Stride(), 20u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(PixelColour(image32, x, y), Distinct(x, y));
            // The added fourth byte of each pixel is 0.
            EXPECT_EQ(image32.Pixel(x, y)[3], 0);
        }
    const TRawImage back = ConvertPixelFormat(image32, 24);
    EXPECT_EQ(back.Pixels, image24.Pixels);  // row padding included
    // Only 24 and 32 bits are accepted here; 8 throws.
    EXPECT_THROW(ConvertPixelFormat(image24, 8), EInvalidGraphic);
}

TEST(PixelOpsTest, TransparentCopyLeavesTheKeyAndClips) {
    struct TCase {
        const char* Name;
        int X, Y;
        int TargetBits, SourceBits;
    };
    // The source is 3 x 3 and the target 5 x 4, so negative offsets clip on the top left, (3, 2)
    // clips on the bottom right, and x = 9 leaves the target unchanged.
    const TCase cases[] = {
        {"inside", 1, 1, 24, 24},
        {"past the top left corner", -1, -2, 24, 32},
        {"past the bottom right corner", 3, 2, 32, 24},
        {"wholly outside", 9, 0, 32, 32},
    };
    constexpr uint32_t kBackground = 0x123456;
    // The source's middle column is the key colour.
    const auto source = [](int x, int y) { return x == 1 ? kKey : Distinct(x, y); };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        TRawImage target = MakeImage(5, 4, test.TargetBits, [](int, int) { return kBackground; });
        TransparentCopy(target, test.X, test.Y, MakeImage(3, 3, test.SourceBits, source), kKey);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) {
                // Maps a target pixel back to the source. With offset (-1, -2), target (0, 0)
                // meets source (1, 2), the key, and keeps the background, while target (1, 0)
                // takes source (2, 2).
                const int sx = x - test.X, sy = y - test.Y;
                const bool covered = sx >= 0 && sx < 3 && sy >= 0 && sy < 3 && sx != 1;
                EXPECT_EQ(PixelColour(target, x, y), covered ? Distinct(sx, sy) : kBackground) << x << "," << y;
            }
    }
}

TEST(PixelOpsTest, StretchTakesTheNearestSourcePixel) {
    const TRawImage source = MakeImage(4, 2, 32, Distinct);
    struct TCase {
        int Width, Height;
        std::vector<int> SourceX;  // per target column
        std::vector<int> SourceY;  // per target row
    };
    // The expected columns follow x * 4 / width rounded down: for width 3, column 2 takes 8 / 3,
    // that is 2. Rows follow the same rule with the source height 2.
    const TCase cases[] = {
        {8, 4, {0, 0, 1, 1, 2, 2, 3, 3}, {0, 0, 1, 1}},
        {2, 1, {0, 2}, {0}},
        {3, 2, {0, 1, 2}, {0, 1}},
        {4, 2, {0, 1, 2, 3}, {0, 1}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Width << " x " << test.Height);
        const TRawImage result = StretchImage(source, test.Width, test.Height);
        ASSERT_EQ(result.BitsPerPixel, 32);
        for (int y = 0; y < test.Height; ++y)
            for (int x = 0; x < test.Width; ++x)
                EXPECT_EQ(PixelColour(result, x, y), Distinct(test.SourceX[x], test.SourceY[y]));
    }
    // An empty source stretched to 2 x 2 gives four zeroed 4-byte pixels.
    EXPECT_EQ(StretchImage(TRawImage{}, 2, 2).Pixels, std::vector<uint8_t>(16, 0));
    // A zero size gives an empty image, while a negative size throws.
    EXPECT_TRUE(StretchImage(source, 0, 3).Empty());
    EXPECT_THROW(StretchImage(source, -1, 2), EInvalidGraphic);
}

}  // namespace
}  // namespace vx
