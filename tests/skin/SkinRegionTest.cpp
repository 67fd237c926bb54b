/*
 * Tests how skin pictures become rectangles for a window region. Picture paints a text grid in
 * magenta and grey, RegionRectangles turns each row's runs of non-key pixels into one-row
 * rectangles shifted by dx and dy and groups them into batches, and TKeyRange decides which
 * colours count as the transparent key. The tests also cover batch sizes and refusing coordinates
 * that would overflow.
 */
#include "skin/SkinRegion.h"

#include <gtest/gtest.h>

#include <string>

namespace vx {
namespace {

// A picture drawn as text, one string a row: '.' magenta, '#' grey.
TRawImage Picture(const std::vector<std::string>& rows, int bits = 24) {
    // Width comes from the first row, so every row must be as long as the first. An empty list
    // gives a 0x0 image.
    TRawImage image;
    image.Allocate(rows.empty() ? 0 : int(rows[0].size()), int(rows.size()), bits);
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            uint8_t* p = image.Pixel(x, y);
            const bool key = rows[size_t(y)][size_t(x)] == '.';
            // Bytes go in blue, green, red order; magenta reads the same either way, but the byte
            // order matters in the tolerance test below.
            p[0] = key ? 255 : 128, p[1] = key ? 0 : 128, p[2] = key ? 255 : 128;
        }
    return image;
}

// Concatenates the batches in order, so tests can compare the full rectangle sequence.
std::vector<TPixelRect> All(const std::vector<TRectBatch>& batches) {
    std::vector<TPixelRect> all;
    for (const TRectBatch& batch : batches) all.insert(all.end(), batch.begin(), batch.end());
    return all;
}

// Runs are never merged across rows: a 3x2 grey block gives two rectangles. Offsets shift each
// run, so "#.##.#" at (10, 20) gives x ranges 10..11, 12..14 and 15..16 on row 20. These small
// cases fit one batch, and no rectangles means no batch. The 24- and 32-bit forms must agree.
TEST(SkinRegionTest, TurnsEveryRowsRunsIntoRectangles) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int dx, dy;
        std::vector<TPixelRect> expected;
    };
    const Case cases[] = {
        {"all magenta", {"...", "..."}, 0, 0, {}},
        {"no magenta: the bounding rectangle, row by row", {"###", "###"}, 5, -7, {{5, -7, 8, -6}, {5, -6, 8, -5}}},
        {"corners cut", {".##.", "####", ".##."}, 0, 0, {{1, 0, 3, 1}, {0, 1, 4, 2}, {1, 2, 3, 3}}},
        {"runs at both ends", {"#.##.#"}, 10, 20, {{10, 20, 11, 21}, {12, 20, 14, 21}, {15, 20, 16, 21}}},
        {"an empty row in between", {"#", ".", "#"}, 0, 0, {{0, 0, 1, 1}, {0, 2, 1, 3}}},
        {"no pixels", {}, 0, 0, {}},
    };
    for (const Case& c : cases)
        for (const int bits : {24, 32}) {
            const std::vector<TRectBatch> batches = RegionRectangles(Picture(c.rows, bits), c.dx, c.dy, SkinKeyRange());
            EXPECT_EQ(All(batches), c.expected) << c.what;
            EXPECT_EQ(batches.size(), c.expected.empty() ? 0u : 1u) << c.what;
        }
}

TEST(SkinRegionTest, CountsColoursWithinTheToleranceAsTheKey) {
    struct Case {
        uint8_t red, green, blue;
        bool transparent;
    };
    // The skins' own rule: magenta with a tolerance of 1 on each channel.
    const Case cases[] = {
        {255, 0, 255, true},  {255, 1, 255, true},  {255, 2, 255, false},
        {254, 0, 255, false}, {255, 0, 254, false}, {0, 0, 0, false},
    };
    const TKeyRange key = SkinKeyRange();
    for (const Case& c : cases) {
        // Contains reads the bytes as blue, green, red, the order Picture writes.
        const uint8_t pixel[3] = {c.blue, c.green, c.red};
        EXPECT_EQ(key.Contains(pixel), c.transparent) << int(c.red) << "," << int(c.green) << "," << int(c.blue);
    }
    // A range ends at 255 and starts at the key; a negative tolerance takes nothing.
    const uint8_t white[3] = {255, 255, 255}, nearWhite[3] = {250, 255, 255}, grey[3] = {10, 10, 10};
    EXPECT_TRUE(TKeyRange(0xFFFFFF, 200, 200, 200).Contains(white));
    EXPECT_FALSE(TKeyRange(0xFFFFFF, 200, 200, 200).Contains(nearWhite));
    EXPECT_TRUE(TKeyRange(0x050505, 5, 5, 5).Contains(grey));
    EXPECT_FALSE(TKeyRange(0x0B0B0B, 5, 5, 5).Contains(grey));
    EXPECT_FALSE(TKeyRange(0xFFFFFF, 0, -1, 0).Contains(white));
}

// Each row holds up to 1000 one-pixel runs, each followed by a magenta pixel. Batches hold
// RegionBatchSize rectangles, except the last. The last run, k = runs-1, sits at row k/1000 and
// column 2*(k%1000); for 4001 runs that is row 4, x 0..1.
TEST(SkinRegionTest, HandsOutRectanglesInBatchesOfTwoThousand) {
    for (const int runs : {1999, 2000, 2001, 4000, 4001}) {
        // Runs of one pixel between magenta ones, over rows of 1000 runs.
        std::vector<std::string> rows;
        // For example, 4001 runs gives rows of 1000, 1000, 1000, 1000 and 1 pixels.
        for (int left = runs; left > 0; left -= 1000) rows.push_back(std::string(size_t(std::min(left, 1000)), '#'));
        for (std::string& row : rows) {
            std::string spaced;
            for (const char pixel : row) spaced += std::string{pixel, '.'};
            // Padding every row to 2000 pixels keeps the rows equal in width, as Picture needs.
            row = spaced + std::string(2000 - spaced.size(), '.');
        }
        const std::vector<TRectBatch> batches = RegionRectangles(Picture(rows), 0, 0, SkinKeyRange());
        ASSERT_EQ(batches.size(), size_t((runs + 1999) / 2000)) << runs;
        for (size_t i = 0; i + 1 < batches.size(); ++i) EXPECT_EQ(batches[i].size(), RegionBatchSize) << runs;
        EXPECT_EQ(All(batches).size(), size_t(runs));
        EXPECT_EQ(batches.back().back(), (TPixelRect{2 * ((runs - 1) % 1000), (runs - 1) / 1000,
                                                     2 * ((runs - 1) % 1000) + 1, (runs - 1) / 1000 + 1}));
    }
}

// A 2-pixel-wide picture at dx = INT_MAX would have a right edge past int, and dy = INT_MAX-1
// would overflow the bottom edge by one. INT_MIN for the left edge is accepted. A pixel buffer
// shorter than the image's size is refused too.
TEST(SkinRegionTest, RefusesOffsetsPastTheCoordinatesAndDamagedPictures) {
    const TRawImage image = Picture({"##", "##"});
    EXPECT_THROW(RegionRectangles(image, 2147483647, 0, SkinKeyRange()), EInvalidGraphic);
    EXPECT_THROW(RegionRectangles(image, 0, 2147483646, SkinKeyRange()), EInvalidGraphic);
    EXPECT_EQ(All(RegionRectangles(image, -2147483647 - 1, 0, SkinKeyRange())).front().Left, -2147483647 - 1);
    TRawImage damaged = image;
    damaged.Pixels.resize(3);
    EXPECT_THROW(RegionRectangles(damaged, 0, 0, SkinKeyRange()), EInvalidGraphic);
}

}  // namespace
}  // namespace vx
