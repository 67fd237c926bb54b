/*
 * Checks the nine-slice, strip, whole-frame and edges-only composers by where each target pixel
 * takes its colour from. Each case lists, per target column and per target row, the source column
 * and row that must feed it, with -1 for a pixel left black, and ExpectSources compares those
 * lists with the composed picture; every case runs on 24- and 32-bit images. Further tests cover
 * empty or inverted targets, an empty source, and sizes or images the composers refuse with
 * EInvalidGraphic.
 */
#include "skin/NineSlice.h"

#include "SkinPixelsSupport.h"

namespace vx {
namespace {

using test::ExpectSources;
using test::Numbered;
using Lines = std::vector<int>;

constexpr TFrameLayout Side = TFrameLayout::SideBySide;
constexpr TFrameLayout Stacked = TFrameLayout::Stacked;

// Every grid cell maps columns and rows on its own, so the columns and rows
// each target pixel takes from describe a composed picture completely.
TEST(NineSliceTest, ComposesEveryCellFromWhereItBelongs) {
    struct Case {
        const char* what;
        int imageWidth, imageHeight;
        // Frame count, frame number counted from 1, and whether frames lie side by side or
        // stacked.
        TImageFrame frame;
        // In the order left, top, right, bottom.
        TSliceMargins margins;
        bool tile;
        int width, height;
        Lines columns, rows;
    };
    // For "stretched", the 6-wide image keeps column 0 for the left margin and columns 4, 5 for
    // the right; centre columns 1 to 3 spread over the 9 - 1 - 2 = 6 remaining target columns as
    // 1, 1, 2, 2, 3, 3, and rows 1, 2 over 5 - 2 = 3 rows as 1, 1, 2. With tiling, the same centre
    // repeats instead: 1, 2, 3, 1, 2, 3, 1 across 7 columns. Frame 2 of three in a 9-wide image is
    // columns 3 to 5.
    const Case cases[] = {
        {"same size", 5, 4, {1, 1, Side}, {1, 1, 1, 1}, false, 5, 4, {0, 1, 2, 3, 4}, {0, 1, 2, 3}},
        {"stretched", 6, 4, {1, 1, Side}, {1, 1, 2, 1}, false, 9, 5, {0, 1, 1, 2, 2, 3, 3, 4, 5}, {0, 1, 1, 2, 3}},
        {"second of three side by side", 9, 3, {3, 2, Side}, {1, 1, 1, 1}, false, 5, 3, {3, 4, 4, 4, 5}, {0, 1, 2}},
        {"second of two stacked", 3, 6, {2, 2, Stacked}, {1, 1, 1, 1}, false, 3, 5, {0, 1, 2}, {3, 4, 4, 4, 5}},
        {"count 1 frame 1 is the whole image", 4, 2, {1, 1, Side}, {}, false, 4, 2, {0, 1, 2, 3}, {0, 1}},
        // Too narrow or too low for the margins: the centre fills that way.
        {"narrower than L + R", 6, 3, {1, 1, Side}, {2, 1, 2, 1}, false, 3, 3, {1, 3, 5}, {0, 1, 2}},
        {"lower than T + B", 3, 6, {1, 1, Side}, {1, 3, 1, 3}, false, 3, 2, {0, 1, 2}, {0, 3}},
        {"exactly L + R wide", 4, 1, {1, 1, Side}, {2, 0, 2, 0}, false, 4, 1, {0, 1, 2, 3}, {0}},
        {"frame past the count: the last", 6, 1, {3, 7, Side}, {}, false, 2, 1, {4, 5}, {0}},
        {"frame number 0 takes the first", 6, 1, {3, 0, Side}, {}, false, 2, 1, {0, 1}, {0}},
        {"frame count 0 takes the whole image", 6, 1, {0, 1, Side}, {}, false, 6, 1, {0, 1, 2, 3, 4, 5}, {0}},
        {"more frames than pixels draw nothing", 2, 1, {3, 1, Side}, {}, false, 2, 1, {-1, -1}, {0}},
        {"negative margins count as 0", 2, 2, {1, 1, Side}, {-5, -1, -7, -1}, false, 4, 2, {0, 0, 1, 1}, {0, 1}},
        {"margin past the frame", 4, 4, {1, 1, Side}, {10, 0, 10, 0}, false, 6, 4, {0, 1, 2, 3, -1, -1}, {0, 1, 2, 3}},
        // The edges beside a tiled centre still stretch, so these keep to one direction at a time.
        {"tiles under right edge", 5, 1, {1, 1, Side}, {1, 0, 1, 0}, true, 9, 2, {0, 1, 2, 3, 1, 2, 3, 1, 4}, {0, 0}},
        {"a tile larger than the centre is cut", 5, 1, {1, 1, Side}, {1, 0, 1, 0}, true, 4, 2, {0, 1, 2, 4}, {0, 0}},
        {"tiles under bottom edge", 2, 4, {1, 1, Side}, {0, 1, 0, 1}, true, 2, 7, {0, 1}, {0, 1, 2, 1, 2, 1, 3}},
        {"a tile of no width draws nothing", 2, 2, {1, 1, Side}, {1, 0, 1, 0}, true, 4, 2, {0, -1, -1, 1}, {0, 1}},
        {"tiles of a stacked frame", 4, 6, {2, 2, Stacked}, {}, true, 6, 4, {0, 1, 2, 3, 0, 1}, {3, 4, 5, 3}},
    };
    for (const Case& c : cases)
        for (const int bits : {24, 32}) {
            const TRawImage image = Numbered(c.imageWidth, c.imageHeight, bits);
            ExpectSources(ComposeNineSlice(c.width, c.height, image, c.margins, c.frame, c.tile), c.columns, c.rows,
                          c.what);
        }
}

TEST(NineSliceTest, DrawsStripsOfEndsAndRepeatedMiddles) {
    struct Case {
        const char* what;
        int imageWidth, imageHeight;
        TImageFrame frame;
        int left, right;
        int width, height;
        Lines columns, rows;
    };
    // In the first case, ends of 2 keep columns 0, 1 and 5, 6 of the 7-wide image and the middle 2
    // to 4 repeats across the 8 columns between; the right end is drawn over the left, so on a
    // 3-wide target only column 0 of the left end survives.
    const Case cases[] = {
        {"middle under right end", 7, 2, {1, 1, Side}, 2, 2, 12, 2, {0, 1, 2, 3, 4, 2, 3, 4, 2, 3, 5, 6}, {0, 1}},
        {"every part stretched to the height", 3, 2, {1, 1, Side}, 1, 1, 3, 4, {0, 1, 2}, {0, 0, 1, 1}},
        {"ends alone when nothing lies between them", 4, 1, {1, 1, Side}, 2, 2, 7, 1, {0, 1, -1, -1, -1, 2, 3}, {0}},
        {"the right end covers the left on a narrow target", 4, 1, {1, 1, Side}, 2, 2, 3, 1, {0, 2, 3}, {0}},
        {"second frame side by side", 8, 1, {2, 2, Side}, 1, 1, 5, 1, {4, 5, 6, 5, 7}, {0}},
        {"second frame stacked", 3, 4, {2, 2, Stacked}, 1, 1, 4, 2, {0, 1, 1, 2}, {2, 3}},
        {"ends wider than the frame are cut to it", 3, 1, {1, 1, Side}, 9, 9, 4, 1, {0, 1, 2, -1}, {0}},
        {"negative ends count as 0", 3, 1, {1, 1, Side}, -1, -4, 4, 1, {0, 1, 2, 0}, {0}},
    };
    for (const Case& c : cases)
        for (const int bits : {24, 32}) {
            const TRawImage image = Numbered(c.imageWidth, c.imageHeight, bits);
            ExpectSources(ComposeStrip(c.width, c.height, image, c.frame, c.left, c.right), c.columns, c.rows, c.what);
        }
}

TEST(NineSliceTest, ScalesOneFrameToTheTarget) {
    const TRawImage image = Numbered(6, 2);
    // The third of three frames in a 6-wide image is columns 4 and 5, each doubled over 4 target
    // columns; the first of two stacked frames in a 2 x 4 image is rows 0 and 1, halved to row 0.
    ExpectSources(ComposeFrame(4, 2, image, {3, 3, Side}), {4, 4, 5, 5}, {0, 1}, "third frame, twice as wide");
    ExpectSources(ComposeFrame(2, 1, Numbered(2, 4), {2, 1, Stacked}), {0, 1}, {0}, "first stacked frame, halved");
}

TEST(NineSliceTest, EdgesLeaveTheCentreAndTheRestOfTheTargetAlone) {
    struct Case {
        const char* what;
        TPixelRect rect;
        // Of the 8 x 6 target, -1 outside rect; the centre keeps what it had too.
        Lines columns, rows;
        // The rect inset by the margins, which ComposeEdges leaves untouched.
        TPixelRect centre;
    };
    // A 3 x 3 image with margins 1 on each side.
    const Case cases[] = {
        {"inside", {1, 1, 7, 5}, {-1, 0, 1, 1, 1, 1, 2, -1}, {-1, 0, 1, 1, 2, -1}, {2, 2, 6, 4}},
        {"cut by the target", {-2, -1, 4, 3}, {1, 1, 1, 2, -1, -1, -1, -1}, {1, 1, 2, -1, -1, -1}, {0, 0, 3, 2}},
        {"no columns", {1, 1, 2, 5}, {-1, 2, -1, -1, -1, -1, -1, -1}, {-1, 0, 1, 1, 2, -1}, {1, 2, 2, 4}},
    };
    const TRawImage image = Numbered(3, 3);
    // In the cut case the rect spans x from -2 to 3: x = -2 takes column 0, x from -1 to 2 the
    // stretched centre column 1, x = 3 column 2, so target columns 0 to 3 read 1, 1, 1, 2. A rect
    // one column wide gets only the right edge's column 2.
    for (const Case& c : cases) {
        TRawImage target;
        target.Allocate(8, 6, 32);
        // A known fill so any pixel an edge writes wrongly shows up against 0x777777.
        std::fill(target.Pixels.begin(), target.Pixels.end(), uint8_t(0x77));
        ComposeEdges(target, c.rect, image, {1, 1, Side}, {1, 1, 1, 1});
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                const int column = c.columns[size_t(x)], row = c.rows[size_t(y)];
                const bool centre =
                    x >= c.centre.Left && x < c.centre.Right && y >= c.centre.Top && y < c.centre.Bottom;
                // Outside the rect and inside the centre the fill must survive.
                if (column < 0 || row < 0 || centre)
                    EXPECT_EQ(PixelColour(target, x, y), 0x777777u) << c.what << " at " << x << "," << y;
                else
                    EXPECT_EQ(test::SourceOf(target, x, y), std::pair(column, row))
                        << c.what << " at " << x << "," << y;
            }
    }
}

TEST(NineSliceTest, DrawsNothingForEmptyOrInvertedTargets) {
    const TRawImage image = Numbered(3, 3);
    // Zero or negative sizes give an empty image from each composer, not a throw.
    for (const auto& [width, height] : {std::pair{0, 5}, {5, 0}, {-3, 4}, {4, -3}, {-1, -1}}) {
        EXPECT_TRUE(ComposeNineSlice(width, height, image, {1, 1, 1, 1}, {}, true).Empty());
        EXPECT_TRUE(ComposeStrip(width, height, image, {}, 1, 1).Empty());
        EXPECT_TRUE(ComposeFrame(width, height, image, {}).Empty());
    }
    TRawImage target;
    target.Allocate(4, 4, 32);
    // Right at or before left, or bottom at or before top: the target must keep the zero bytes it
    // started with.
    for (const TPixelRect rect : {TPixelRect{3, 0, 1, 4}, TPixelRect{0, 3, 4, 1}, TPixelRect{2, 2, 2, 2}}) {
        ComposeEdges(target, rect, image, {}, {1, 1, 1, 1});
        EXPECT_EQ(target.Pixels, std::vector<uint8_t>(target.Pixels.size(), 0));
    }
}

TEST(NineSliceTest, AnEmptyImageLeavesTheTargetBlack) {
    const TRawImage empty;
    // A source with no pixels still yields the requested size, with every pixel black.
    ExpectSources(ComposeNineSlice(3, 2, empty, {1, 1, 1, 1}, {}, false), {-1, -1, -1}, {-1, -1}, "nine-slice");
    ExpectSources(ComposeStrip(3, 2, empty, {}, 1, 1), {-1, -1, -1}, {-1, -1}, "strip");
    ExpectSources(ComposeFrame(3, 2, empty, {5, 2}), {-1, -1, -1}, {-1, -1}, "frame");
}

TEST(NineSliceTest, RefusesTargetsTooLargeAndDamagedImages) {
    const TRawImage image = Numbered(3, 3);
    // Each size must make all three composers throw.
    for (const auto& [width, height] : {std::pair{MaxPixelSide + 1, 1}, {1, 40000}, {20000, 20000}}) {
        EXPECT_THROW(ComposeNineSlice(width, height, image, {}, {}, false), EInvalidGraphic);
        EXPECT_THROW(ComposeStrip(width, height, image, {}, 1, 1), EInvalidGraphic);
        EXPECT_THROW(ComposeFrame(width, height, image, {}), EInvalidGraphic);
    }
    TRawImage target;
    target.Allocate(4, 4, 32);
    // The rect's width, 4,000,000,000, is beyond the largest int.
    EXPECT_THROW(ComposeEdges(target, {-2000000000, 0, 2000000000, 4}, image, {}, {1, 1, 1, 1}), EInvalidGraphic);
    TRawImage notThirtyTwo;
    notThirtyTwo.Allocate(4, 4, 24);
    // ComposeEdges draws only into 32-bit targets.
    EXPECT_THROW(ComposeEdges(notThirtyTwo, {0, 0, 4, 4}, image, {}, {1, 1, 1, 1}), EInvalidGraphic);

    TRawImage damaged = Numbered(3, 3);
    // A buffer too short for 3 x 3, and below a depth of 16 bits, must both be refused.
    damaged.Pixels.resize(5);
    EXPECT_THROW(ComposeNineSlice(3, 3, damaged, {}, {}, false), EInvalidGraphic);
    damaged = Numbered(3, 3);
    damaged.BitsPerPixel = 16;
    EXPECT_THROW(ComposeFrame(3, 3, damaged, {}), EInvalidGraphic);
}

}  // namespace
}  // namespace vx
