#include "skin/PixelBlit.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace vx {

namespace {

bool Inside(const TRawImage& image, const TPixelRect& rect) {
    return rect.Left >= 0 && rect.Top >= 0 && rect.Right <= image.Width && rect.Bottom <= image.Height;
}

bool Drawable(const TRawImage& target, const TRawImage& source, const TPixelRect& to, const TPixelRect& from) {
    if (target.BitsPerPixel != 32) throw EInvalidGraphic("Skin parts are drawn only into 32-bit pictures");
    CheckPixelStore(target);
    CheckPixelStore(source);
    if (to.Empty() || from.Empty() || !Inside(source, from)) return false;
    // Keeps every difference of target coordinates below within int.
    if (int64_t{to.Right} - to.Left > MaxPixelSide || int64_t{to.Bottom} - to.Top > MaxPixelSide)
        throw EInvalidGraphic("The picture to draw is too large");
    return true;
}

// Copies into the target pixels [x0, x1) x [y0, y1) the source pixels that
// column(x) and row(y) name, as byte offsets into a row and row numbers.
template <class Column, class Row>
void CopyMapped(TRawImage& target, int x0, int x1, int y0, int y1, const TRawImage& source, Column column, Row row) {
    if (x0 >= x1 || y0 >= y1) return;
    const size_t bytes = source.BytesPerPixel();
    std::vector<size_t> offsets(size_t(x1 - x0));
    for (int x = x0; x < x1; ++x) offsets[size_t(x - x0)] = size_t(column(x)) * bytes;
    for (int y = y0; y < y1; ++y) {
        const uint8_t* from = source.Row(row(y));
        uint8_t* to = target.Pixel(x0, y);
        for (const size_t offset : offsets) {
            const uint8_t* p = from + offset;
            to[0] = p[0], to[1] = p[1], to[2] = p[2], to[3] = 0;
            to += 4;
        }
    }
}

}  // namespace

int NearestSource(int targetIndex, int sourceSize, int targetSize, TAxis axis) {
    const int64_t x = targetIndex, s = sourceSize, t = targetSize;
    // Growing: the source pixel under target pixel x's centre, (x + 1/2) s / t;
    // on a border between two, the lower one. Shrinking: several source
    // pixels have their centres, (i + 1/2) t / s, on target pixel x (one on a
    // border counting to the lower); across it takes the last, down the first.
    if (t >= s) return int(((2 * x + 1) * s - 1) / (2 * t));
    if (axis == TAxis::Across) return int((2 * (x + 1) * s - t) / (2 * t));
    return int((2 * x * s + t) / (2 * t));
}

void StretchCell(TRawImage& target, const TPixelRect& to, const TRawImage& source, const TPixelRect& from) {
    if (!Drawable(target, source, to, from)) return;
    const int width = to.Width(), height = to.Height();
    CopyMapped(
        target, std::max(to.Left, 0), std::min(to.Right, target.Width), std::max(to.Top, 0),
        std::min(to.Bottom, target.Height), source,
        [&](int x) { return from.Left + NearestSource(x - to.Left, from.Width(), width, TAxis::Across); },
        [&](int y) { return from.Top + NearestSource(y - to.Top, from.Height(), height, TAxis::Down); });
}

void TileCell(TRawImage& target, const TPixelRect& area, const TRawImage& source, const TPixelRect& from) {
    if (!Drawable(target, source, area, from)) return;
    const int64_t tileWidth = from.Width(), tileHeight = from.Height();
    // Whole tiles cover area, so the last ones end past it.
    const int64_t right = area.Left + (area.Width() + tileWidth - 1) / tileWidth * tileWidth;
    const int64_t bottom = area.Top + (area.Height() + tileHeight - 1) / tileHeight * tileHeight;
    CopyMapped(
        target, std::max(area.Left, 0), int(std::min<int64_t>(right, target.Width)), std::max(area.Top, 0),
        int(std::min<int64_t>(bottom, target.Height)), source,
        [&](int x) { return from.Left + int((int64_t{x} - area.Left) % tileWidth); },
        [&](int y) { return from.Top + int((int64_t{y} - area.Top) % tileHeight); });
}

}  // namespace vx
