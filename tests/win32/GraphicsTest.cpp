/*
 * Checks the Win32 graphics classes against GDI itself: pictures loading JPEG, BMP and icon data
 * and refusing damaged streams, scan lines against canvas pixels, transparent and stretched
 * drawing, copy modes, text, image lists, property reflection, form streaming and GDI object
 * ownership. Most checks write pixels with Paint and read them back with ColourAt straight from
 * the scan lines, so what GDI drew is compared with the raw bytes. TColor keeps red in its low
 * byte and blue in its third, while a scan line stores each pixel as blue, green, red.
 */
#include "framework/portable/AnsiText.h"
#include "framework/portable/FormReader.h"
#include "framework/portable/Streams.h"
#include "framework/portable/TypeInfo.h"
#include "framework/win32/Bitmap.h"
#include "framework/win32/Icon.h"
#include "framework/win32/ImageList.h"
#include "framework/win32/JpegGraphic.h"
#include "framework/win32/Picture.h"
#include "tests/portable/JpegTestUtil.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace vx {
namespace {

// ---- helpers ------------------------------------------------------------

using TColourAt = std::function<TColor(int x, int y)>;

// Read straight from the pixels, so GDI's view and the scan lines are checked against each other.
TColor ColourAt(const TBitmap& bitmap, int x, int y) {
    // A 1-bit row packs eight pixels to a byte with the leftmost in the high bit, so pixel 9 is
    // bit 0x40 of byte 1; a set bit reads as white.
    if (bitmap.PixelFormat() == pf1bit) return (bitmap.ScanLine(y)[x / 8] & (0x80 >> (x % 8))) ? clWhite : clBlack;
    const size_t bytes = bitmap.PixelFormat() == pf32bit ? 4 : 3;
    // Any other format is taken as 24-bit with 3 bytes a pixel, or 32-bit with 4, and only the
    // first three bytes are read.
    const uint8_t* p = bitmap.ScanLine(y) + x * bytes;
    // Byte 2 is red and becomes the low byte of TColor, byte 0 is blue and becomes the third, so
    // bytes 33 22 11 read as 0x112233.
    return TColor(p[2] | p[1] << 8 | p[0] << 16);
}

// Writes colourAt's value into every pixel, blue byte first; only 24- and 32-bit bitmaps are
// handled, and a 32-bit pixel's fourth byte is left as it was.
void Paint(TBitmap& bitmap, const TColourAt& colourAt) {
    const size_t bytes = bitmap.PixelFormat() == pf32bit ? 4 : 3;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            uint8_t* p = bitmap.ScanLine(y) + x * bytes;
            const TColor colour = colourAt(x, y);
            p[0] = uint8_t(colour >> 16);
            p[1] = uint8_t(colour >> 8);
            p[2] = uint8_t(colour);
        }
}

void Fill(TBitmap& bitmap, TColor colour) { Paint(bitmap, [colour](int, int) { return colour; }); }

// Gives each pixel of the small bitmaps here its own colour: at 4,2 it is 0x102030 + 4 * 0x0A0B0C
// + 2 * 0x200000 = 0x784C60, still within 24 bits, so a shifted or swapped pixel shows.
TColor Distinct(int x, int y) { return TColor(0x102030 + 0x0A0B0C * x + 0x200000 * y); }

// Stops at the first wrong pixel, since ASSERT_EQ returns from this helper, and names its
// coordinates.
void ExpectPixels(const TBitmap& bitmap, const TColourAt& expected) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            ASSERT_EQ(ColourAt(bitmap, x, y), expected(x, y)) << "pixel " << x << "," << y;
}

TMemoryStream StreamOf(const std::vector<uint8_t>& bytes) {
    TMemoryStream stream;
    // WriteBuffer is skipped for no bytes, so an empty vector gives an empty stream at position 0.
    if (!bytes.empty()) stream.WriteBuffer(bytes.data(), bytes.size());
    stream.SetPosition(0);
    return stream;
}

using test::BytesOf;
using test::TBinaryCapture;

// A 16 x 16 icon file with one 32-bit image: opaque colour on the left half, transparent on the right.
std::vector<uint8_t> IconFileBytes(TColor colour) {
    const COLORREF rgb = ColorToRGB(colour);
    // Icon pixels are 32-bit values with alpha in the top byte and red, green, blue below it, so
    // the COLORREF's channels are rearranged; transparent pixels are all zero.
    const uint32_t opaque = 0xFF000000u | GetRValue(rgb) << 16 | GetGValue(rgb) << 8 | GetBValue(rgb);
    constexpr int side = 16;
    // A 16-pixel mask row needs 2 bytes and is padded to 4, so the image is a 40-byte header, 16 *
    // 16 * 4 = 1024 colour bytes and 16 * 4 = 64 mask bytes, 1128 in all.
    constexpr uint32_t maskRow = 4, imageSize = 40 + side * side * 4 + side * maskRow;
    std::vector<uint8_t> bytes = {0, 0, 1, 0, 1, 0, side, side, 0, 0, 1, 0, 32, 0};
    const auto put = [&bytes](uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
    };
    put(imageSize, 4);
    // The image's offset in the file: the 14 bytes above plus these two 4-byte values make 22, so
    // the image starts right after them.
    put(22, 4);
    // The image's header gives twice the height: the colour rows, then the transparency mask.
    put(40, 4), put(side, 4), put(2 * side, 4), put(1, 2), put(32, 2), put(BI_RGB, 4);
    for (int i = 0; i < 5; ++i) put(0, 4);  // image size, resolution, palette
    // Every row is alike, so the order in which rows are stored does not show in the result.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) put(x < side / 2 ? opaque : 0, 4);
    for (int y = 0; y < side; ++y) put(0x0000FF00u, 4);  // bytes 00 FF: the right eight pixels are transparent
    return bytes;
}

constexpr TColor clGreenish = 0x20A040;

// GDI objects alive in this process. Wine's GetGuiResources answers 0, so
// there the handle values GetObjectType recognises are counted instead.
DWORD GdiObjectCount() {
    if (DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return count;
    DWORD count = 0;
    for (ULONG_PTR handle = 1; handle <= 0xFFFF; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}

// ---- pictures and bitmap files ------------------------------------------

TEST(GraphicsTest, JpegDecodesThroughAPictureIntoABitmap) {
    const std::vector<uint8_t> jpeg =
        test::EncodeJpeg({16, 8, JCS_RGB, JCS_YCbCr, 3, {200, 40, 20, 0}, {30, 90, 220, 0}});
    TMemoryStream stream = StreamOf(jpeg);
    TPicture picture;
    picture.LoadFromStream(stream);
    ASSERT_NE(dynamic_cast<TJPEGImage*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 16);
    EXPECT_EQ(picture.Height(), 8);

    TBitmap decoded;
    // Both Assign and drawing on a canvas must turn the JPEG into pixels, and each result is
    // checked the same way.
    decoded.Assign(picture.Graphic());
    TBitmap drawn(16, 8);
    drawn.Canvas()->Draw(0, 0, picture.Graphic());
    for (const TBitmap* bitmap : {&decoded, &drawn}) {
        ASSERT_EQ(bitmap->Width(), 16);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                const TColor colour = ColourAt(*bitmap, x, y);
                const int expected[3] = {x < 8 ? 200 : 30, x < 8 ? 40 : 90, x < 8 ? 20 : 220};
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(colour >> (8 * c) & 0xFF, expected[c], 4) << x << "," << y << " channel " << c;
            }
    }
    TMemoryStream saved;
    picture.SaveToStream(saved);
    // Saving gives back the stream that was loaded, byte for byte, not a new encoding.
    EXPECT_EQ(BytesOf(saved), jpeg);
}

TEST(GraphicsTest, BitmapsSurviveABmpRoundTrip) {
    const test::TestFolder folder;
    for (TPixelFormat format : {pf24bit, pf32bit}) {
        SCOPED_TRACE(GetEnumName(PixelFormatInfo, format));
        TBitmap original(5, 3, format);
        Paint(original, Distinct);
        const String file = folder.File("round-trip.bmp");
        original.SaveToFile(file);

        TPicture picture;
        // TPicture must pick the bitmap class from the file's contents.
        picture.LoadFromFile(file);
        auto* copy = dynamic_cast<TBitmap*>(picture.Graphic());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Width(), 5);
        EXPECT_EQ(copy->Height(), 3);
        // Even the 32-bit original comes back as 24-bit, with the same pixels.
        EXPECT_EQ(copy->PixelFormat(), pf24bit);
        ExpectPixels(*copy, Distinct);
    }
}

TEST(GraphicsTest, CorruptStreamsGiveAClearErrorAndKeepTheOldPicture) {
    TBitmap valid(4, 4);
    TMemoryStream stream;
    valid.SaveToStream(stream);
    const std::vector<uint8_t> bmp = BytesOf(stream);
    std::vector<uint8_t> wide = bmp;
    // Bytes 18 to 20 are the low three bytes of the width in the bitmap info header, so the width
    // 4 turns into 0x7F7F7F.
    wide[18] = wide[19] = wide[20] = 0x7F;  // the width
    const struct {
        const char* Name;
        std::vector<uint8_t> Data;
        const char* Message;
    } cases[] = {
        {"cut in the pixels", {bmp.begin(), bmp.end() - 10}, "Bitmap image is not valid"},
        {"cut in the header", {bmp.begin(), bmp.begin() + 20}, "Bitmap image is not valid"},
        {"absurd width", wide, "Bitmap image is not valid"},
        {"no picture at all", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, "Unknown picture format"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TPicture picture;
        // Each case starts from a 2 x 2 greenish bitmap, which the failed load must leave in
        // place.
        picture.Bitmap()->SetSize(2, 2);
        Fill(*picture.Bitmap(), clGreenish);
        TMemoryStream data = StreamOf(test.Data);
        try {
            picture.LoadFromStream(data);
            ADD_FAILURE() << "loaded";
        } catch (const EInvalidGraphic& e) {
            // The message has to name the failure: damaged bitmap data or an unrecognised format.
            EXPECT_NE(e.Message().find(test.Message), String::npos) << e.Message();
        }
        ASSERT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);
        EXPECT_EQ(picture.Width(), 2);
        EXPECT_EQ(ColourAt(*picture.Bitmap(), 1, 1), clGreenish);
        data.SetPosition(0);
        // Loading straight into the bitmap fails the same way and leaves its size alone too.
        EXPECT_THROW(picture.Bitmap()->LoadFromStream(data), EInvalidGraphic);
        EXPECT_EQ(picture.Width(), 2);
    }
}

// ---- pixels ---------------------------------------------------------------

TEST(GraphicsTest, ScanLinesAreTopDownBlueGreenRedRows) {
    const struct {
        TPixelFormat Format;
        size_t BytesPerPixel;
        size_t RowSize;  // of a 7 pixels wide row
    } cases[] = {{pf24bit, 3, 24}, {pf32bit, 4, 28}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.RowSize);
        TBitmap bitmap(7, 3, test.Format);
        // Rows are padded to a multiple of 4 bytes: 7 pixels take 21 bytes at 24 bits, rounded up
        // to 24, and exactly 28 at 32 bits.
        ASSERT_EQ(bitmap.ScanLineSize(), test.RowSize);
        // Row 1 follows row 0 in memory, so rows run top-down.
        EXPECT_EQ(size_t(bitmap.ScanLine(1) - bitmap.ScanLine(0)), test.RowSize);

        uint8_t* bottom = bitmap.ScanLine(2) + 3 * test.BytesPerPixel;
        bottom[0] = 0x11, bottom[1] = 0x22, bottom[2] = 0x33;
        // Bytes 11 22 33 at 3,2 mean blue 0x11, green 0x22, red 0x33, which TColor writes as
        // 0x112233.
        EXPECT_EQ(bitmap.Canvas()->Pixel(3, 2), 0x112233);

        bitmap.Canvas()->SetPixel(6, 0, 0x445566);
        const uint8_t* top = bitmap.ScanLine(0) + 6 * test.BytesPerPixel;
        EXPECT_EQ(top[0], 0x44);
        EXPECT_EQ(top[1], 0x55);
        EXPECT_EQ(top[2], 0x66);

        // Row 3 is one past the last of three rows, and a negative row is refused too.
        EXPECT_THROW(bitmap.ScanLine(3), EInvalidGraphicOperation);
        EXPECT_THROW(bitmap.ScanLine(-1), EInvalidGraphicOperation);
    }
}

TEST(GraphicsTest, SizeAndFormatChangesKeepThePixels) {
    TBitmap bitmap(4, 3);
    Paint(bitmap, Distinct);
    // Asking for a pixel makes the canvas hold the bitmap, so the format change below has to
    // replace the image from under it.
    bitmap.Canvas()->Pixel(0, 0);  // the canvas holds the bitmap while it is replaced
    bitmap.SetPixelFormat(pf32bit);
    ExpectPixels(bitmap, Distinct);
    bitmap.SetSize(6, 2);
    // Growing to 6 columns keeps the first 4 and fills the new ones black, and going down to 2
    // rows drops row 2.
    ExpectPixels(bitmap, [](int x, int y) { return x < 4 ? Distinct(x, y) : clBlack; });
    EXPECT_EQ(bitmap.Canvas()->Pixel(5, 1), clBlack);
    EXPECT_EQ(bitmap.Canvas()->Pixel(1, 1), Distinct(1, 1));
}

TEST(GraphicsTest, MaskIsWhiteWhereTheColourWas) {
    TBitmap bitmap(9, 2);
    const auto keyed = [](int x, int y) { return (x + y) % 3 == 0 ? clFuchsia : Distinct(x, y); };
    Paint(bitmap, keyed);
    // With nothing set, the transparent colour is that of the bottom-left pixel 0,1; (0 + 1) % 3
    // is not 0, so it is Distinct(0, 1), not fuchsia.
    EXPECT_EQ(bitmap.TransparentColor(), Distinct(0, 1)) << "the bottom-left pixel";
    // Mask turns the bitmap itself into a 1-bit one, white where the given colour was and black
    // elsewhere.
    bitmap.Mask(clFuchsia);
    ASSERT_EQ(bitmap.PixelFormat(), pf1bit);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 9; ++x) {
            // Nine pixels need two bytes a row, and pixel 8 is the high bit of byte 1.
            const bool white = (bitmap.ScanLine(y)[x / 8] & (0x80 >> (x % 8))) != 0;
            EXPECT_EQ(white, keyed(x, y) == clFuchsia) << x << "," << y;
            EXPECT_EQ(bitmap.Canvas()->Pixel(x, y), white ? clWhite : clBlack);
        }
}

// ---- drawing --------------------------------------------------------------

TEST(GraphicsTest, TransparentBitmapsLeaveTheDestinationUnderTheirTransparentColour) {
    // Magenta but for a diagonal; the bottom-left pixel makes magenta the transparent colour.
    TBitmap source(4, 4);
    const auto sourceAt = [](int x, int y) { return x == y ? Distinct(x, y) : clFuchsia; };
    Paint(source, sourceAt);
    source.SetTransparent(true);
    // The bottom-left pixel 0,3 is off the diagonal, so fuchsia becomes the transparent colour.
    ASSERT_EQ(source.TransparentColor(), clFuchsia);
    const struct {
        const char* Name;
        RECT Rect;
    } cases[] = {{"at its size", {2, 3, 6, 7}}, {"stretched to twice its size", {1, 1, 9, 9}}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TBitmap target(10, 10);
        Fill(target, clGreenish);
        const RECT& r = test.Rect;
        // A 4-wide rectangle uses Draw, any other uses StretchDraw.
        if (r.right - r.left == 4) target.Canvas()->Draw(r.left, r.top, &source);
        else target.Canvas()->StretchDraw(r, &source);
        ExpectPixels(target, [&](int x, int y) {
            if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) return clGreenish;
            // Maps each target pixel back to its source pixel: in the doubled case, target x 5 in
            // a rectangle starting at 1 is source (5 - 1) * 4 / 8 = 2.
            const TColor colour = sourceAt((x - r.left) * 4 / (r.right - r.left), (y - r.top) * 4 / (r.bottom - r.top));
            return colour == clFuchsia ? clGreenish : colour;
        });
    }
}

TEST(GraphicsTest, CopyRectStretchesWithExactColoursAndTheCopyMode) {
    TBitmap source(4, 4);
    const TColor quadrants[2][2] = {{clRed, 0x00C000}, {clBlue, 0x808000}};  // [row][column]
    Paint(source, [&](int x, int y) { return quadrants[y / 2][x / 2]; });
    const struct {
        const char* Name;
        RECT Dest;
        TCopyMode Mode;
        int Scale;  // source pixels per target pixel, times four
        bool Inverted;
    } cases[] = {
        {"enlarged", {0, 0, 8, 8}, cmSrcCopy, 2, false},
        {"shrunk without blending", {0, 0, 2, 2}, cmSrcCopy, 8, false},
        {"inverted", {0, 0, 4, 4}, cmNotSrcCopy, 4, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        TBitmap target(8, 8);
        Fill(target, clGreenish);
        target.Canvas()->SetCopyMode(test.Mode);
        target.Canvas()->CopyRect(test.Dest, *source.Canvas(), RECT{0, 0, 4, 4});
        ExpectPixels(target, [&](int x, int y) {
            if (x >= test.Dest.right || y >= test.Dest.bottom) return clGreenish;
            // Target x times Scale / 4 gives the source pixel, and half of that the quadrant:
            // shrunk to 2 x 2, target 1 is source 1 * 8 / 4 = 2, quadrant 1, so each target pixel
            // takes one source colour unmixed.
            const TColor colour = quadrants[y * test.Scale / 4 / 2][x * test.Scale / 4 / 2];
            // The not-source copy mode inverts each of the 24 colour bits.
            return test.Inverted ? ~colour & 0xFFFFFF : colour;
        });
    }
}

TEST(GraphicsTest, TextIsDrawnInTheFontColourOnTheBrush) {
    const struct {
        TBrushStyle Style;
        TColor Background;
    } cases[] = {{bsSolid, clYellow}, {bsClear, clGreenish}};
    for (const auto& test : cases) {
        SCOPED_TRACE(GetEnumName(BrushStyleInfo, test.Style));
        TBitmap target(60, 30);
        Fill(target, clGreenish);
        TCanvas* canvas = target.Canvas();
        canvas->Font()->SetColor(clBlue);
        canvas->Brush()->SetColor(clYellow);
        canvas->Brush()->SetStyle(test.Style);
        const SIZE extent = canvas->TextExtent("_");
        ASSERT_GT(extent.cx, 0);
        canvas->TextOut(0, 0, "_");
        // The cell's top-left pixel is background: yellow under a solid brush, the untouched fill
        // under a clear one.
        EXPECT_EQ(canvas->Pixel(0, 0), test.Background);
        // One pixel past the text cell nothing is drawn, whatever the brush.
        EXPECT_EQ(canvas->Pixel(extent.cx + 1, 0), clGreenish);
        int inked = 0;
        for (int y = 0; y < extent.cy; ++y)
            for (int x = 0; x < extent.cx; ++x) inked += ColourAt(target, x, y) == clBlue;
        EXPECT_GT(inked, 0);
        RECT rect{0, 0, 200, 0};
        // DT_CALCRECT measures without drawing and returns the text height, which must agree with
        // TextHeight.
        EXPECT_EQ(canvas->DrawText("Ab", rect, DT_CALCRECT | DT_SINGLELINE), canvas->TextHeight("Ab"));
    }
}

TEST(GraphicsTest, ChangesToSelectedObjectsReachTheNextDrawing) {
    TBitmap target(8, 8);
    TCanvas* canvas = target.Canvas();
    const int small = canvas->TextHeight("Ab");
    // A negative height asks for a character height of 30 pixels, larger than the default font's.
    canvas->Font()->SetHeight(-30);
    EXPECT_GT(canvas->TextHeight("Ab"), small);
    canvas->Brush()->SetColor(clRed);
    canvas->FillRect(RECT{0, 0, 8, 8});
    canvas->Brush()->SetColor(clBlue);
    canvas->Pen()->SetColor(clYellow);
    // Rectangle outlines with the pen and fills with the brush, so colour changes made after the
    // earlier FillRect must reach it.
    canvas->Rectangle(0, 0, 8, 8);
    EXPECT_EQ(canvas->Pixel(0, 0), clYellow);
    EXPECT_EQ(canvas->Pixel(4, 4), clBlue);
}

TEST(GraphicsTest, IconsComeFromIconFilesAndDrawTransparently) {
    const std::vector<uint8_t> file = IconFileBytes(clRed);
    TMemoryStream stream = StreamOf(file);
    TPicture picture;
    picture.LoadFromStream(stream);
    ASSERT_NE(dynamic_cast<TIcon*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 16);
    EXPECT_EQ(picture.Height(), 16);
    TBitmap target(16, 16);
    Fill(target, clGreenish);
    target.Canvas()->Draw(0, 0, picture.Graphic());
    // The left half is opaque red, and the right half's mask lets the fill show through.
    ExpectPixels(target, [](int x, int) { return x < 8 ? clRed : clGreenish; });
    TMemoryStream saved;
    picture.SaveToStream(saved);
    EXPECT_EQ(BytesOf(saved), file);
}

TEST(GraphicsTest, ImageListsDrawMaskedAndEmbossedImages) {
    TImageList list(nullptr);
    list.SetSize(8, 8);
    TBitmap strip(16, 8);
    const auto squares = [](int x, int y) {
        const bool inSquare = x % 8 >= 2 && x % 8 <= 5 && y >= 2 && y <= 5;
        return !inSquare ? clFuchsia : x < 8 ? clRed : clBlue;
    };
    Paint(strip, squares);
    // AddMasked cuts the 16-wide strip into two 8 x 8 images and returns the index of the first,
    // 0.
    EXPECT_EQ(list.AddMasked(&strip, clFuchsia), 0);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(ImageList_GetImageCount(list.Handle()), 2);

    TBitmap target(8, 8);
    Fill(target, clGreenish);
    list.Draw(target.Canvas(), 0, 0, 1);
    // Image 1 is the blue square; its fuchsia pixels become transparent and show the fill.
    ExpectPixels(target, [&](int x, int y) { return squares(x + 8, y) == clFuchsia ? clGreenish : clBlue; });

    Fill(target, clGreenish);
    // Drawn with false the image is embossed: its pixels in the button shadow colour, over a copy
    // moved one pixel right and down in the highlight colour, which shows only where the square, 2
    // to 5, does not cover 3 to 6.
    list.Draw(target.Canvas(), 0, 0, 1, false);
    const TColor shadow = TColor(ColorToRGB(clBtnShadow)), highlight = TColor(ColorToRGB(clBtnHighlight));
    ExpectPixels(target, [&](int x, int y) {
        if (squares(x + 8, y) != clFuchsia) return shadow;
        return x >= 3 && x <= 6 && y >= 3 && y <= 6 ? highlight : clGreenish;
    });

    TIcon icon;
    TMemoryStream iconFile = StreamOf(IconFileBytes(clRed));
    icon.LoadFromStream(iconFile);
    TImageList icons(nullptr);
    EXPECT_EQ(icons.AddIcon(&icon), 0);
    TBitmap drawn(16, 16);
    Fill(drawn, clGreenish);
    icons.Draw(drawn.Canvas(), 0, 0, 0);
    ExpectPixels(drawn, [](int x, int) { return x < 8 ? clRed : clGreenish; });

    // Only indices 0 and 1 exist, so index 2 raises EListError.
    EXPECT_THROW(list.Draw(target.Canvas(), 0, 0, 2), EListError);
    list.Delete(0);
    EXPECT_EQ(list.Count(), 1);
    list.SetWidth(12);
    EXPECT_EQ(list.Count(), 0) << "a new size empties the list";
}

// ---- streaming with forms and reflection ----------------------------------

class TPictureHolder : public TComponent {
    VX_CLASS(TPictureHolder, TComponent)

    explicit TPictureHolder(TComponent* owner) : TComponent(owner) {}
    TPicture* Picture() const { return picture_.get(); }
    // The setters copy into the held objects rather than keep the pointer, so the holder goes on
    // owning both.
    void SetPicture(TPicture* value) { picture_->Assign(value); }
    TBitmap* Glyph() const { return glyph_.get(); }
    void SetGlyph(TBitmap* value) { glyph_->Assign(value); }

private:
    std::unique_ptr<TPicture> picture_ = std::make_unique<TPicture>();
    std::unique_ptr<TBitmap> glyph_ = std::make_unique<TBitmap>();
};

const TClassInfo& TPictureHolder::StaticClassInfo() {
    // Publishes Picture and Glyph as object properties, so a description can set their Data
    // sub-properties.
    static const TClassInfo info = TClassBuilder<TPictureHolder>("TPictureHolder", TComponent::StaticClassInfo())
                                       .Object("Picture", &TPictureHolder::Picture, &TPictureHolder::SetPicture)
                                       .Object("Glyph", &TPictureHolder::Glyph, &TPictureHolder::SetGlyph)
                                       .Build();
    return info;
}

TEST(GraphicsTest, FormDescriptionsCarryPicturesAndImageLists) {
    RegisterGraphicsIdents();
    RegisterGraphicsClasses();
    TPicture picture;
    picture.Bitmap()->SetSize(3, 2);
    Paint(*picture.Bitmap(), Distinct);
    TImageList images(nullptr);
    images.SetSize(4, 4);
    TBitmap strip(8, 4);
    const auto corners = [](int x, int y) { return x % 4 == y ? clFuchsia : Distinct(x, y); };
    Paint(strip, corners);
    images.AddMasked(&strip, clFuchsia);

    // Each binary value is the hex of what the object itself writes for that property, so reading
    // has to undo exactly what writing did.
    const String text = "object Holder: TPictureHolder\n"
                        "  Picture.Data = {" + TBinaryCapture(picture, "Data").Hex() + "}\n"
                        "  Glyph.Data = {" + TBinaryCapture(*picture.Bitmap(), "Data").Hex() + "}\n"
                        "  object Images: TImageList\n"
                        "    Width = 4\n"
                        "    Height = 4\n"
                        "    Bitmap = {" + TBinaryCapture(images, "Bitmap").Hex() + "}\n"
                        "  end\n"
                        "end\n";
    TPictureHolder holder(nullptr);
    ReadForm(&holder, text);

    auto* bitmap = dynamic_cast<TBitmap*>(holder.Picture()->Graphic());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->Width(), 3);
    ExpectPixels(*bitmap, Distinct);
    EXPECT_EQ(holder.Glyph()->Width(), 3);
    ExpectPixels(*holder.Glyph(), Distinct);

    auto* read = dynamic_cast<TImageList*>(holder.FindComponent("Images"));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        TBitmap image, mask;
        read->GetBitmap(i, &image);
        read->GetMask(i, &mask);
        // The list stores black where the mask is transparent: the fuchsia diagonal comes back
        // black in the image and white in the mask.
        ExpectPixels(image, [&](int x, int y) { return corners(x, y) == clFuchsia ? clBlack : corners(x + 4 * i, y); });
        ExpectPixels(mask, [&](int x, int y) { return corners(x, y) == clFuchsia ? clWhite : clBlack; });
    }

    // An unreadable image list value must make ReadForm fail, with the image list named in the
    // message.
    const String corrupt = "object Holder: TPictureHolder\n  object Images: TImageList\n    Bitmap = {02000000}\n  end\nend\n";
    TPictureHolder other(nullptr);
    try {
        ReadForm(&other, corrupt);
        ADD_FAILURE() << "read";
    } catch (const EReadError& e) {
        EXPECT_NE(e.Message().find("Image list data is not valid"), String::npos) << e.Message();
    }
}

TEST(GraphicsTest, PublishedPropertiesReachTheGdiObjects) {
    TBrush brush;
    TPen pen;
    TImageList list(nullptr);
    // Each property is set through reflection only; the GDI objects read below must show every
    // change.
    SetOrdProp(&brush, GetPropInfo(&brush, "Color"), clRed);
    SetEnumProp(&brush, GetPropInfo(&brush, "Style"), "bsCross");
    SetOrdProp(&pen, GetPropInfo(&pen, "Color"), clBlue);
    SetOrdProp(&pen, GetPropInfo(&pen, "Width"), 3);
    SetEnumProp(&pen, GetPropInfo(&pen, "Style"), "psDash");
    SetOrdProp(&list, GetPropInfo(&list, "Width"), 24);
    SetOrdProp(&list, GetPropInfo(&list, "Height"), 20);

    LOGBRUSH lb{};
    ASSERT_TRUE(GetObjectW(brush.Handle(), sizeof lb, &lb));
    EXPECT_EQ(lb.lbStyle, UINT(BS_HATCHED));
    // bsCross becomes a hatched brush with the cross hatch.
    EXPECT_EQ(lb.lbHatch, ULONG_PTR(HS_CROSS));
    EXPECT_EQ(lb.lbColor, COLORREF(clRed));
    LOGPEN lp{};
    ASSERT_TRUE(GetObjectW(pen.Handle(), sizeof lp, &lp));
    EXPECT_EQ(lp.lopnStyle, UINT(PS_DASH));
    EXPECT_EQ(lp.lopnWidth.x, 3);
    EXPECT_EQ(lp.lopnColor, COLORREF(clBlue));
    int width = 0, height = 0;
    ASSERT_TRUE(ImageList_GetIconSize(list.Handle(), &width, &height));
    EXPECT_EQ(width, 24);
    EXPECT_EQ(height, 20);
}

// ---- ownership -------------------------------------------------------------

TEST(GraphicsTest, MemoryDCReachesItsTargetOnlyAtTheEnd) {
    TBitmap target(8, 8);
    Fill(target, clGreenish);
    HDC dc = target.Canvas()->Handle();
    {
        // The buffer covers 2,2-6,6 of the target, and what is drawn into it stays off the target
        // until the buffer is destroyed at the end of this block.
        TMemoryDC buffer(dc, RECT{2, 2, 6, 6});
        TGdiBrush red(CreateSolidBrush(RGB(255, 0, 0)));
        const RECT square{3, 3, 5, 5};
        ::FillRect(buffer, &square, red);
        EXPECT_EQ(ColourAt(target, 3, 3), clGreenish);
    }
    // Only the red square came across; around it the target keeps its fill, inside the buffer's
    // area as well.
    ExpectPixels(target, [](int x, int y) { return x >= 3 && x < 5 && y >= 3 && y < 5 ? clRed : clGreenish; });
}

TEST(GraphicsTest, NothingLeaksGdiObjects) {
    const std::vector<uint8_t> jpeg = test::EncodeJpeg({16, 8, JCS_RGB, JCS_YCbCr, 3, {200, 40, 20, 0}, {30, 90, 220, 0}});
    const std::vector<uint8_t> iconFile = IconFileBytes(clRed);
    // Makes each kind of GDI object these classes use: fonts replaced while selected, brushes,
    // pens, transparent drawing with masks, pictures, image lists, memory buffers and regions; all
    // of it is destroyed when each call ends.
    const auto exercise = [&] {
        TBitmap target(32, 16);
        TCanvas* canvas = target.Canvas();
        canvas->Font()->SetHeight(-13);  // a new font while the old one is selected
        canvas->TextOut(1, 1, "Vaultrix");
        canvas->Brush()->SetStyle(bsDiagCross);
        canvas->Pen()->SetWidth(2);
        canvas->Rectangle(0, 0, 10, 10);
        canvas->Brush()->SetColor(clRed);
        canvas->FillRect(RECT{2, 2, 5, 5});
        TBitmap sprite(6, 6, pf32bit);
        sprite.SetTransparent(true);
        canvas->Draw(1, 1, &sprite);
        canvas->StretchDraw(RECT{0, 0, 12, 12}, &sprite);
        sprite.MaskHandle();
        target.Handle();
        TPicture picture;
        TMemoryStream jpegStream = StreamOf(jpeg);
        picture.LoadFromStream(jpegStream);
        canvas->Draw(0, 0, picture.Graphic());
        TMemoryStream iconStream = StreamOf(iconFile);
        picture.LoadFromStream(iconStream);
        canvas->Draw(0, 0, picture.Graphic());
        TImageList list(nullptr);
        list.AddMasked(&target, clFuchsia);
        list.AddIcon(picture.Icon());
        list.Draw(canvas, 0, 0, 0, false);
        TBinaryCapture(list, "Bitmap");
        TMemoryDC buffer(canvas->Handle(), RECT{0, 0, 10, 10});
        TGdiRegion region(CreateRectRgn(0, 0, 4, 4));
        FillRgn(buffer, region, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    };
    exercise();  // anything made once and kept (stock objects, caches) is made now
    const DWORD before = GdiObjectCount();
    ASSERT_GT(before, 0u);
    for (int i = 0; i < 20; ++i) exercise();
    // Twenty more runs must leave as many GDI objects as the first run left, so every object a run
    // makes is released again.
    EXPECT_EQ(GdiObjectCount(), before);
}

}  // namespace
}  // namespace vx
