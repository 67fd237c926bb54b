/*
 * Tests the geometry behind drawing skin images. FrameRect cuts one frame out of a strip of
 * frames, FitMargins and CollapseMargins size the margins of a sliced image, and NearestSource and
 * StretchCell choose which source pixel each stretched pixel shows. Every test walks a table of
 * cases and reports the failing inputs.
 */
#include "skin/PixelBlit.h"
#include "skin/SkinFrames.h"

#include "SkinPixelsSupport.h"

namespace vx {
namespace {

// Frames share the image by integer division along the layout axis. For example, 12 columns in 4
// frames gives 3 each, so frame 3 spans 6..9; 5x12 stacked in 3 frames gives 4 rows each. A frame
// number below 1 selects the first frame and one above the count selects the last, as with frame 9
// of 2, which gives rows 6..12. A count below 1 means the whole image, a count wider than the
// image yields a zero-width rectangle, and an image with no width yields an empty rectangle.
TEST(SkinFramesTest, FindsEachFrameInsideItsImage) {
    struct Case {
        int width, height;
        TImageFrame frame;
        TPixelRect expected;
    };
    constexpr auto Side = TFrameLayout::SideBySide;
    constexpr auto Stacked = TFrameLayout::Stacked;
    const Case cases[] = {
        {12, 5, {1, 1, Side}, {0, 0, 12, 5}},
        {12, 5, {4, 1, Side}, {0, 0, 3, 5}},
        {12, 5, {4, 3, Side}, {6, 0, 9, 5}},
        {14, 5, {4, 4, Side}, {9, 0, 12, 5}},  // the columns left over belong to no frame
        {5, 12, {3, 2, Stacked}, {0, 4, 5, 8}},
        {5, 12, {2, 9, Stacked}, {0, 6, 5, 12}},
        {12, 5, {4, 0, Side}, {0, 0, 3, 5}},
        {12, 5, {4, -8, Side}, {0, 0, 3, 5}},
        {12, 5, {-4, 3, Side}, {0, 0, 12, 5}},
        {12, 5, {2147483647, 2147483647, Side}, {0, 0, 0, 5}},
        {0, 5, {1, 1, Side}, {}},
    };
    for (const Case& c : cases) {
        TRawImage image;
        image.Allocate(c.width, c.height);
        const TPixelRect rect = FrameRect(image, c.frame);
        EXPECT_EQ(rect, c.expected) << c.width << "x" << c.height << " frame " << c.frame.Number << " of "
                                    << c.frame.Count;
    }
}

// Margins are ordered left, top, right, bottom. FitMargins raises negatives to 0 and fits left,
// then right, into the frame width (8 and 8 in 10 becomes 8 and 2), and top, then bottom, into the
// height (6 and 0). A frame with no size zeroes them all. CollapseMargins zeroes one axis's pair
// when the pair is larger than the target: 1+3=4 exceeds a width of 3, but 4 fits a width of 4.
TEST(SkinFramesTest, FitsMarginsIntoTheFrameAndCollapsesThemForTheTarget) {
    struct Case {
        TSliceMargins margins;
        int frameWidth, frameHeight, width, height;
        TSliceMargins fitted, collapsed;
    };
    // This value is the largest int; adding two such margins would overflow, which the final check
    // relies on.
    const int big = 2147483647;
    const Case cases[] = {
        {{1, 2, 3, 4}, 10, 10, 10, 10, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {{1, 2, 3, 4}, 10, 10, 3, 6, {1, 2, 3, 4}, {0, 2, 0, 4}},
        {{1, 2, 3, 4}, 10, 10, 4, 5, {1, 2, 3, 4}, {1, 0, 3, 0}},
        {{-1, -2, 3, 4}, 10, 10, 3, 4, {0, 0, 3, 4}, {0, 0, 3, 4}},
        {{8, 8, 8, 8}, 10, 6, 100, 100, {8, 6, 2, 0}, {8, 6, 2, 0}},
        {{big, big, big, big}, 10, 6, 100, 100, {10, 6, 0, 0}, {10, 6, 0, 0}},
        {{5, 5, 5, 5}, 0, -3, 100, 100, {}, {}},
    };
    for (const Case& c : cases) {
        const TSliceMargins fitted = FitMargins(c.margins, c.frameWidth, c.frameHeight);
        EXPECT_EQ(fitted, c.fitted);
        EXPECT_EQ(CollapseMargins(fitted, c.width, c.height), c.collapsed);
    }
    // Straight from a skin, margins may add up past int.
    EXPECT_EQ(CollapseMargins({big, big, big, big}, 100, 100), TSliceMargins{});
}

// Measured with the system's StretchBlt in COLORONCOLOR mode: for each
// source and target size, the source pixel every target pixel shows, across
// and down (down measured only where noted).
TEST(SkinFramesTest, StretchesAsTheSystemDoes) {
    struct Case {
        int source, target;
        std::vector<int> across, down;
    };
    // When the source is smaller than the target, both axes give the same indices. When it
    // shrinks, they differ (10 to 3 gives 2, 6, 9 across but 0, 3, 7 down), so the axis argument
    // changes which pixel is picked.
    const Case cases[] = {
        {4, 7, {0, 0, 1, 1, 2, 3, 3}, {0, 0, 1, 1, 2, 3, 3}},
        {3, 8, {0, 0, 0, 1, 1, 2, 2, 2}, {0, 0, 0, 1, 1, 2, 2, 2}},
        {4, 10, {0, 0, 0, 1, 1, 2, 2, 2, 3, 3}, {}},
        {2, 9, {0, 0, 0, 0, 0, 1, 1, 1, 1}, {}},
        {1, 5, {0, 0, 0, 0, 0}, {}},
        {5, 5, {0, 1, 2, 3, 4}, {}},
        {10, 3, {2, 6, 9}, {0, 3, 7}},
        {7, 4, {1, 3, 4, 6}, {0, 2, 4, 5}},
        {9, 2, {4, 8}, {0, 5}},
        {6, 4, {1, 2, 4, 5}, {0, 2, 3, 5}},
        {13, 5, {2, 4, 7, 9, 12}, {0, 3, 5, 8, 10}},
        {11, 5, {}, {0, 2, 4, 7, 9}},
    };
    // The same x is passed for both axes, so across[i] and down[i] are the picks for column i and
    // row i.
    for (const Case& c : cases) {
        std::vector<int> across, down;
        for (int x = 0; x < c.target; ++x) {
            across.push_back(NearestSource(x, c.source, c.target, TAxis::Across));
            down.push_back(NearestSource(x, c.source, c.target, TAxis::Down));
        }
        if (!c.across.empty()) EXPECT_EQ(across, c.across) << c.source << " to " << c.target;
        if (!c.down.empty()) EXPECT_EQ(down, c.down) << c.source << " to " << c.target;
        // StretchCell follows the rule on both axes.
        TRawImage target;
        // The target is square and 32-bit, so its diagonal pixel (i, i) can be checked against
        // both lists at once. Numbered stores the source column in the first byte and the source
        // row in the second.
        target.Allocate(c.target, c.target, 32);
        StretchCell(target, {0, 0, c.target, c.target}, test::Numbered(c.source, c.source), {0, 0, c.source, c.source});
        for (int i = 0; i < c.target; ++i)
            EXPECT_EQ(test::SourceOf(target, i, i), std::pair(across[size_t(i)], down[size_t(i)]));
    }
}

}  // namespace
}  // namespace vx
