/*
 * Builds skin pictures from one frame of a source image: a nine-slice scaled to any size, a strip
 * with fixed ends and a tiled middle, only the border cells drawn into an existing image, or the
 * whole frame stretched. GridOf fits the margins to the frame and collapses them to the target. It
 * then cuts both into matching cells, which the composers stretch, or tile for the centre. When
 * NewPixelBuffer yields an empty buffer, it is returned as is.
 */
#include "skin/NineSlice.h"

#include "skin/PixelBlit.h"

#include <algorithm>
#include <array>

namespace vx {

namespace {

struct TCell {
    // To is the destination rectangle in the target; From is the source rectangle in the image.
    TPixelRect To, From;
};

// The nine cells of a width x height target at (x, y) cut from frame f.
struct TGrid {
    std::array<TCell, 5> Before;  // corners top-left, bottom-left, top-right; left and top edges
    TCell Centre;
    std::array<TCell, 3> After;  // bottom-right corner; right and bottom edges
};

TGrid GridOf(int x, int y, int width, int height, const TPixelRect& f, const TSliceMargins& margins) {
    // Margins are first limited to the frame, then collapsed to fit the target size.
    const TSliceMargins m = CollapseMargins(FitMargins(margins, f.Width(), f.Height()), width, height);
    // Target columns and rows: 0 | L | W - R | W, and the frame's likewise.
    const int tx[4] = {x, x + m.Left, x + width - m.Right, x + width};
    const int ty[4] = {y, y + m.Top, y + height - m.Bottom, y + height};
    const int sx[4] = {f.Left, f.Left + m.Left, f.Right - m.Right, f.Right};
    const int sy[4] = {f.Top, f.Top + m.Top, f.Bottom - m.Bottom, f.Bottom};
    const auto cell = [&](int column, int row) {
        // With width 100 and margins L = R = 10, T = 5, cell(1, 0), the top edge, gets To (10, 0,
        // 90, 5).
        return TCell{{tx[column], ty[row], tx[column + 1], ty[row + 1]},
                     {sx[column], sy[row], sx[column + 1], sy[row + 1]}};
    };
    return {
        {cell(0, 0), cell(0, 2), cell(2, 0), cell(0, 1), cell(1, 0)}, cell(1, 1), {cell(2, 2), cell(2, 1), cell(1, 2)}};
}

void Stretch(TRawImage& target, const TRawImage& image, const TCell& cell) {
    StretchCell(target, cell.To, image, cell.From);
}

}  // namespace

TRawImage ComposeNineSlice(int width, int height, const TRawImage& image, const TSliceMargins& margins,
                           const TImageFrame& frame, bool tileCentre) {
    TRawImage result = NewPixelBuffer(width, height);
    // A zero-sized target has nothing to draw.
    if (result.Empty()) return result;
    const TGrid grid = GridOf(0, 0, width, height, FrameRect(image, frame), margins);
    for (const TCell& cell : grid.Before) Stretch(result, image, cell);
    // Tiling repeats the centre at its own size; stretching scales it to fill the cell.
    if (tileCentre) TileCell(result, grid.Centre.To, image, grid.Centre.From);
    else Stretch(result, image, grid.Centre);
    for (const TCell& cell : grid.After) Stretch(result, image, cell);
    return result;
}

TRawImage ComposeStrip(int width, int height, const TRawImage& image, const TImageFrame& frame, int leftWidth,
                       int rightWidth) {
    TRawImage result = NewPixelBuffer(width, height);
    if (result.Empty()) return result;
    const TPixelRect f = FrameRect(image, frame);
    // Fitting the ends to the frame width keeps middle at zero or more.
    const TSliceMargins ends = FitMargins({leftWidth, 0, rightWidth, 0}, f.Width(), f.Height());
    const int left = ends.Left, right = ends.Right, middle = f.Width() - left - right;
    StretchCell(result, {0, 0, left, height}, image, {f.Left, f.Top, f.Left + left, f.Bottom});
    // Fitted ends leave middle >= 0; a tile of 0 columns would never move on.
    // A tile wider than any target is cut to the largest; it is the only one.
    const int tile = std::min(middle, MaxPixelSide);
    if (middle > 0)
        for (int64_t x = left; x < width - right; x += middle)
            StretchCell(result, {int(x), 0, int(x) + tile, height}, image,
                        {f.Left + left, f.Top, f.Left + left + tile, f.Bottom});
    // The right end is drawn after the tiles, over any part of the last tile that reaches into it.
    StretchCell(result, {width - right, 0, width, height}, image, {f.Right - right, f.Top, f.Right, f.Bottom});
    return result;
}

void ComposeEdges(TRawImage& target, const TPixelRect& rect, const TRawImage& image, const TImageFrame& frame,
                  const TSliceMargins& margins) {
    if (rect.Empty()) return;
    // The 64-bit subtraction keeps extreme coordinates from overflowing before the size check.
    if (int64_t{rect.Right} - rect.Left > MaxPixelSide || int64_t{rect.Bottom} - rect.Top > MaxPixelSide)
        throw EInvalidGraphic("The picture to draw is too large");
    // Cells are placed at rect's origin inside the existing target rather than at 0, 0.
    const TGrid grid = GridOf(rect.Left, rect.Top, rect.Width(), rect.Height(), FrameRect(image, frame), margins);
    for (const TCell& cell : grid.Before) Stretch(target, image, cell);
    for (const TCell& cell : grid.After) Stretch(target, image, cell);
}

TRawImage ComposeFrame(int width, int height, const TRawImage& image, const TImageFrame& frame) {
    TRawImage result = NewPixelBuffer(width, height);
    // The whole frame is scaled to the full target, with no margins.
    if (!result.Empty()) StretchCell(result, {0, 0, width, height}, image, FrameRect(image, frame));
    return result;
}

}  // namespace vx
