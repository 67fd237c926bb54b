// The skin's drawing on a real device context: what reaches the DC is the
// portable picture, at the right place, with the key colour left out where
// asked; stretching agrees with the system's own; regions cut the key out.
#include "framework/portable/PixelOps.h"
#include "skin/NineSlice.h"
#include "skin/PixelBlit.h"
#include "skin/WinSkinData.h"
#include "skin/win32/PixelDib.h"
#include "skin/win32/SkinDraw.h"
#include "skin/win32/WindowRegion.h"

#include <gtest/gtest.h>

#include <functional>

namespace vx {
namespace {

// blue = x, green = y, red 200, but magenta on the diagonal.
TRawImage Numbered(int width, int height) {
    // A 24-bit image whose bytes are blue, green and red, so each pixel's colour gives its
    // position; the channels wrap past 255, and every image here is smaller than that.
    TRawImage image;
    image.Allocate(width, height, 24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.Pixel(x, y);
            const bool key = x == y;
            p[0] = key ? 255 : uint8_t(x), p[1] = key ? 0 : uint8_t(y), p[2] = key ? 255 : 200;
        }
    return image;
}

// A memory DC over a 40 x 30 picture of grey 0x777777.
TPixelDib Canvas() {
    // A 32-bit image with every byte 0x77, including the fourth byte of each pixel.
    TRawImage grey;
    grey.Allocate(40, 30, 32);
    std::fill(grey.Pixels.begin(), grey.Pixels.end(), uint8_t(0x77));
    return TPixelDib(grey);
}

// The canvas must show picture at (left, top), grey elsewhere, and grey
// where picture has the key colour when keyed.
void ExpectDrawn(const TPixelDib& canvas, const TRawImage& picture, int left, int top, bool keyed,
                 const std::string& what) {
    // Every canvas pixel is compared, so a stray pixel outside the picture fails as well;
    // ASSERT_EQ leaves this helper at the first mismatch.
    const TRawImage shown = canvas.Pixels();
    for (int y = 0; y < shown.Height; ++y)
        for (int x = 0; x < shown.Width; ++x) {
            const int px = x - left, py = y - top;
            uint32_t expected = 0x777777;
            if (px >= 0 && py >= 0 && px < picture.Width && py < picture.Height) {
                const uint32_t colour = PixelColour(picture, px, py);
                // When keyed, the picture's key-coloured pixels must leave the grey canvas
                // showing.
                if (!keyed || colour != SkinKeyColour) expected = colour;
            }
            ASSERT_EQ(PixelColour(shown, x, y), expected) << what << " at " << x << "," << y;
        }
}

TEST(SkinDrawTest, PutsThePortablePictureOnTheDC) {
    const TRawImage image = Numbered(12, 8);  // two 6 x 8 frames
    // A 17 x 11 rectangle at (5, 3), so the 40 x 30 canvas has grey on all four sides of it.
    const RECT rect{5, 3, 5 + 17, 3 + 11};
    const TImageFrame second{2, 2, TFrameLayout::SideBySide};
    const TSliceMargins margins{2, 2, 1, 3};
    struct Case {
        const char* what;
        std::function<void(HDC, bool transparent)> draw;
        TRawImage expected;
    };
    TDataSkinObject element;
    element.Image = image;
    // These fields are the same left 2, top 2, right 1 and bottom 3 as margins, so DrawElement
    // must match ComposeNineSlice with those margins.
    element.LeftWidth = 2, element.TopHeight = 2, element.RightWidth = 1, element.BottomHeight = 3;
    element.Tile = 1;
    const Case cases[] = {
        {"nine-slice", [&](HDC dc, bool t) { DrawNineSlice(dc, rect, image, second, false, t, margins); },
         ComposeNineSlice(17, 11, image, margins, second, false)},
        {"element", [&](HDC dc, bool t) { element.Trans = t ? 1 : 0, DrawElement(dc, rect, 2, 2, element); },
         ComposeNineSlice(17, 11, image, margins, second, true)},
        {"strip", [&](HDC dc, bool t) { DrawStrip(dc, rect, image, second, t, 2, 1); },
         ComposeStrip(17, 11, image, second, 2, 1)},
        {"frame", [&](HDC dc, bool t) { DrawFrame(dc, rect, image, t, 2, 1); },
         ComposeFrame(17, 11, image, {2, 1, TFrameLayout::SideBySide})},
    };
    // Each drawing runs on a fresh canvas, once opaque and once transparent, against the same
    // composed picture; only the transparent run leaves key pixels grey.
    for (const Case& c : cases)
        for (const bool transparent : {false, true}) {
            const TPixelDib canvas = Canvas();
            c.draw(canvas.DC(), transparent);
            ExpectDrawn(canvas, c.expected, rect.left, rect.top, transparent,
                        std::string(c.what) + (transparent ? " transparent" : ""));
        }
}

TEST(SkinDrawTest, EdgesLeaveTheCentreAsItWas) {
    const TRawImage image = Numbered(6, 6);
    const TPixelDib canvas = Canvas();
    // Expected starts as a copy of the canvas, so whatever ComposeEdges leaves untouched stays
    // grey, as on the DC.
    TRawImage expected = canvas.Pixels();
    ComposeEdges(expected, {4, 2, 30, 20}, image, {}, {2, 2, 2, 2});
    DrawEdges(canvas.DC(), {4, 2, 30, 20}, image, {}, {2, 2, 2, 2});
    ExpectDrawn(canvas, expected, 0, 0, false, "edges");
    // (15, 10) lies inside the rectangle and more than 2 pixels from each of its sides, so it is
    // in the centre that edges must leave grey.
    EXPECT_EQ(PixelColour(canvas.Pixels(), 15, 10), 0x777777u);
}

TEST(SkinDrawTest, InvertedRectanglesDrawNothing) {
    const TRawImage image = Numbered(6, 6);
    const TRawImage untouched = Canvas().Pixels();
    // Right before left, bottom above top, and a rectangle of no size.
    for (const RECT rect : {RECT{20, 5, 10, 15}, RECT{5, 20, 15, 10}, RECT{8, 8, 8, 8}}) {
        const TPixelDib canvas = Canvas();
        DrawNineSlice(canvas.DC(), rect, image, {}, true, false, {1, 1, 1, 1});
        DrawStrip(canvas.DC(), rect, image, {}, false, 1, 1);
        DrawEdges(canvas.DC(), rect, image, {}, {1, 1, 1, 1});
        DrawFrame(canvas.DC(), rect, image, false, 1, 1);
        TransparentBlit(canvas.DC(), rect, image, SkinKeyColour);
        // The raw pixel bytes must equal those of a canvas nothing was drawn on.
        EXPECT_EQ(canvas.Pixels().Pixels, untouched.Pixels);
    }
}

// The portable stretch claims to pick the pixels StretchBlt picks in
// COLORONCOLOR mode, growing and shrinking, across and down.
TEST(SkinDrawTest, StretchesAsStretchBltDoes) {
    const TRawImage image = Numbered(13, 11);
    const TPixelDib source(image);
    // The sizes grow and shrink across and down, keep the source size, and fill the whole canvas.
    for (const auto& [width, height] : {std::pair{29, 5}, {4, 31}, {13, 11}, {7, 23}, {40, 30}}) {
        const TPixelDib canvas = Canvas();
        SetStretchBltMode(canvas.DC(), COLORONCOLOR);
        StretchBlt(canvas.DC(), 0, 0, width, height, source.DC(), 0, 0, 13, 11, SRCCOPY);
        TRawImage expected = canvas.Pixels();
        // StretchCell draws into a copy of the canvas, so the area outside the target stays grey
        // in both pictures and they compare pixel for pixel.
        StretchCell(expected, {0, 0, width, height}, image, {0, 0, 13, 11});
        ExpectDrawn(canvas, expected, 0, 0, false, std::to_string(width) + " x " + std::to_string(height));
    }
}

TEST(SkinDrawTest, RegionsCutTheKeyColourOut) {
    // Magenta corners of 2 x 2 pixels on a 10 x 8 picture.
    TRawImage picture;
    picture.Allocate(10, 8, 24);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            uint8_t* p = picture.Pixel(x, y);
            const bool corner = (x < 2 || x >= 8) && (y < 2 || y >= 6);
            // Corners have blue and red 255 with green 0, which is magenta; all other pixels are
            // white.
            p[0] = 255, p[1] = corner ? 0 : 255, p[2] = 255;
        }
    // The region is placed at (100, 50); only pixels outside the key range are in it.
    const TGdiRegion region = RegionFromBitmap(picture, 100, 50, SkinKeyRange());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool corner = (x < 2 || x >= 8) && (y < 2 || y >= 6);
            EXPECT_EQ(PtInRegion(region, 100 + x, 50 + y) != 0, !corner) << x << "," << y;
        }
    RECT box{};
    // The cut corners make the region complex; its box reaches from left 100 to bottom 58, 50 plus
    // the 8 rows, because the middle columns of the bottom row are still in it.
    EXPECT_EQ(GetRgnBox(region, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.bottom, 58);

    // Every pixel becomes magenta, so the region is empty.
    std::fill(picture.Pixels.begin(), picture.Pixels.end(), uint8_t(0));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) picture.Pixel(x, y)[0] = 255, picture.Pixel(x, y)[2] = 255;
    EXPECT_EQ(GetRgnBox(RegionFromBitmap(picture, 0, 0, SkinKeyRange()), &box), NULLREGION);
}

TEST(SkinDrawTest, RegionsOfManyBatchesHoldEveryRun) {
    // A chequer board of 100 x 60: 3000 runs, two batches.
    TRawImage picture;
    // Every pixel where x + y is odd is magenta, which makes 100 * 60 / 2 = 3000 single-pixel
    // runs.
    picture.Allocate(100, 60, 32);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            if ((x + y) % 2) picture.Pixel(x, y)[0] = 255, picture.Pixel(x, y)[2] = 255;
    const TGdiRegion region = RegionFromBitmap(picture, 0, 0, SkinKeyRange());
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_EQ(PtInRegion(region, x, y) != 0, (x + y) % 2 == 0) << x << "," << y;
}

}  // namespace
}  // namespace vx
