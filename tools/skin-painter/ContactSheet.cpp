/*
 * Builds overview pictures. ContactSheet lays out every scheme in a grid of five columns: each is
 * packed into skin data and loaded back through TSkinElements, then WindowPreview draws it with
 * its file and skin name below. ArtSheet places the program's pictures at fixed positions, each
 * small one beside a copy four times enlarged.
 */
#include "ContactSheet.h"

#include "PixelFont.h"
#include "SkinArt.h"
#include "SkinPreview.h"

#include <algorithm>

namespace vx {

namespace {

constexpr int kColumns = 5;
constexpr int kWindowWidth = 320, kWindowHeight = 236;
constexpr int kGap = 24, kLabelHeight = 26;

}  // namespace

TPaintImage ContactSheet() {
    const auto& schemes = SkinSchemes();
    const int count = int(schemes.size());
    // Rows round up: 12 schemes give (12 + 4) / 5 = 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    const int cellWidth = kWindowWidth + kGap, cellHeight = kWindowHeight + kLabelHeight + kGap;
    const int width = kColumns * cellWidth + kGap, height = rows * cellHeight + kGap;
    TPaintImage sheet(width, height, Hex(0xDADDE2));
    // An outline of -1 at every point lies inside everywhere, so the gradient covers the whole
    // sheet.
    sheet.Fill([](double, double) { return -1.0; }, VerticalGradient(0, height, Hex(0xE9EBEE), Hex(0xC9CDD3)));
    for (int i = 0; i < count; ++i) {
        const std::vector<uint8_t> blob = PackSkin(schemes[size_t(i)]);
        TSkinElements skin;
        // A skin that fails to load stops the whole sheet, reporting its file name.
        if (!skin.LoadSkin(blob.data(), blob.size())) throw Exception("The skin " + SkinFileName(size_t(i)) + " does not load");
        const int row = i / kColumns, column = i % kColumns;
        // A short last row is centred.
        const int inRow = std::min(kColumns, count - row * kColumns);
        // Each missing cell in a short row shifts the row by half a cell. With 12 schemes the last
        // row has 2, so it moves (5 - 2) x 344 / 2 = 516 pixels right.
        const int x = kGap + column * cellWidth + (kColumns - inRow) * cellWidth / 2;
        const int y = kGap + row * cellHeight;
        sheet.Paste(WindowPreview(skin, skin.SkinName, kWindowWidth, kWindowHeight), x, y, true);
        const String label = SkinFileName(size_t(i)) + " - " + skin.SkinName;
        // TextWidth and DrawText take the same last argument, so the label is centred by the width
        // it is drawn at, 8 pixels under the window.
        DrawText(sheet, label, x + (kWindowWidth - TextWidth(label, 2)) / 2, y + kWindowHeight + 8, Hex(0x2A2F36), 2);
    }
    return sheet;
}

namespace {

// Nearest-neighbour scaling: pixel (x, y) takes (x / factor, y / factor), so factor 4 turns each
// pixel into a 4 x 4 block.
TPaintImage Enlarged(const TPaintImage& image, int factor) {
    TPaintImage result(image.Width() * factor, image.Height() * factor, Magenta);
    for (int y = 0; y < result.Height(); ++y)
        for (int x = 0; x < result.Width(); ++x) result.Set(x, y, image.At(x / factor, y / factor));
    return result;
}

// An icon over the sheet's background, its opacity respected.
void PasteAlpha(TPaintImage& target, const TAlphaImage& icon, int x, int y, int factor) {
    // Alpha is read row by row, with the colour image's width as stride, one value per source
    // pixel.
    const int w = icon.Colour.Width();
    for (int py = 0; py < icon.Colour.Height() * factor; ++py)
        for (int px = 0; px < w * factor; ++px)
            target.Blend(x + px, y + py, icon.Colour.At(px / factor, py / factor),
                         icon.Alpha[size_t((py / factor) * w + px / factor)]);
}

}  // namespace

TPaintImage ArtSheet(const TPaintImage& splash, const TPaintImage& about, const std::vector<TAlphaImage>& icons,
                     const std::vector<TPaintImage>& tools) {
    // The splash at the top, the about picture at the right; below, the tool-bar
    // icons and the window icons, each at its own size and four times enlarged.
    TPaintImage sheet(740, 440, Hex(0xE9EBEE));
    sheet.Paste(splash, 20, 20, true);
    sheet.Paste(about, 660, 20);
    int x = 20;
    for (const TPaintImage& tool : tools) {
        sheet.Paste(tool, x, 150, true);
        // The enlarged copy starts 24 pixels right of the original and 24 higher, and tools sit
        // 110 pixels apart.
        sheet.Paste(Enlarged(tool, 4), x + 24, 126, true);
        x += 110;
    }
    x = 20;
    for (const TAlphaImage& icon : icons) {
        PasteAlpha(sheet, icon, x, 220, 1);
        PasteAlpha(sheet, icon, x + icon.Colour.Width() + 8, 220, 4);
        // Each icon uses its width once, a gap of 8, then four times its width, and 20 more before
        // the next icon.
        x += icon.Colour.Width() * 5 + 28;
    }
    return sheet;
}

}  // namespace vx
