/*
 * Implements a small anti-aliased painter. Colours are TRgb values from 0 to 1. Shapes are
 * signed-distance functions, built as lambdas that capture their parameters by value, and paints
 * are colour functions. The picture stores its pixels in blue-green-red byte order. Fill and
 * FillWithin sample each shape and paint at pixel centres and blend by coverage. KeyOutside,
 * Paste, Crop and the two Join functions treat magenta as the transparent key.
 */
#include "PaintImage.h"

#include "framework/portable/SysUtils.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// The value is clamped before scaling, so values pushed past 0..1 by an extrapolating Mix or
// Saturate never wrap; 0.5 gives lround(127.5) = 128.
uint8_t Channel(double v) { return uint8_t(std::lround(Clamp01(v) * 255)); }

}  // namespace

const TRgb Magenta{1, 0, 1};

// Each byte becomes a fraction of 255: 0xFF8000 gives R 1, G 128/255 ≈ 0.502 and B 0.
TRgb Hex(uint32_t rrggbb) {
    return {double(rrggbb >> 16 & 255) / 255, double(rrggbb >> 8 & 255) / 255, double(rrggbb & 255) / 255};
}

// t is not clamped, so values outside 0..1 extrapolate past a or b.
TRgb Mix(TRgb a, TRgb b, double t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

TRgb Lighten(TRgb c, double t) { return Mix(c, {1, 1, 1}, t); }
TRgb Darken(TRgb c, double t) { return Mix(c, {0, 0, 0}, t); }
// The weights sum to 1, so a grey keeps its own value and white gives 1.
double Luminance(TRgb c) { return 0.299 * c.R + 0.587 * c.G + 0.114 * c.B; }
// A t above 1 moves the colour further from its grey; Channel clamps the result when it is stored.
TRgb Saturate(TRgb c, double t) {
    const double grey = Luminance(c);
    return Mix({grey, grey, grey}, c, t);
}

String ColourText(TRgb c) {
    return IntToStr(Channel(c.R)) + " " + IntToStr(Channel(c.G)) + " " + IntToStr(Channel(c.B));
}

// qx and qy measure how far the point lies beyond the rectangle shrunk by r on every side. Points
// above the centre row use rTop and the rest use rBottom. For (0,0)-(10,10) with r 2, the centre
// gives qx = qy = -3, so the result is -3 - 2 = -5, five pixels inside.
TOutline RoundRect(double x0, double y0, double x1, double y1, double rTop, double rBottom) {
    return [=](double x, double y) {
        const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        const double r = y < cy ? rTop : rBottom;
        const double qx = std::abs(x - cx) - ((x1 - x0) / 2 - r);
        const double qy = std::abs(y - cy) - ((y1 - y0) / 2 - r);
        const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
        return outside + std::min(std::max(qx, qy), 0.0) - r;
    };
}

TOutline RoundRect(double x0, double y0, double x1, double y1, double r) { return RoundRect(x0, y0, x1, y1, r, r); }

TOutline Circle(double cx, double cy, double r) {
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) - r; };
}

// The point is projected onto the segment with t clamped to its ends, which makes the ends round.
// A zero-length segment becomes a disc of radius w around a.
TOutline Segment(double ax, double ay, double bx, double by, double w) {
    return [=](double x, double y) {
        const double dx = bx - ax, dy = by - ay;
        const double length2 = dx * dx + dy * dy;
        const double t = length2 > 0 ? Clamp01(((x - ax) * dx + (y - ay) * dy) / length2) : 0;
        return std::hypot(x - ax - t * dx, y - ay - t * dy) - w;
    };
}

// The result is negative only where the shape's distance lies between -width and 0. With width 1,
// a point half a pixel inside gives |0| - 0.5 = -0.5.
TOutline Stroke(TOutline shape, double width) {
    return [=](double x, double y) { return std::abs(shape(x, y) + width / 2) - width / 2; };
}

TOutline Union(TOutline a, TOutline b) {
    return [=](double x, double y) { return std::min(a(x, y), b(x, y)); };
}

// The max keeps the larger value, so any point inside b gets a positive distance and drops out.
TOutline Subtract(TOutline a, TOutline b) {
    return [=](double x, double y) { return std::max(a(x, y), -b(x, y)); };
}

TOutline Moved(TOutline shape, double dx, double dy) {
    return [=](double x, double y) { return shape(x - dx, y - dy); };
}

TPaint Solid(TRgb c) {
    return [=](double, double) { return c; };
}

// A degenerate range (y1 <= y0) gives c0 everywhere instead of dividing by zero.
TPaint VerticalGradient(double y0, double y1, TRgb c0, TRgb c1) {
    return [=](double, double y) { return Mix(c0, c1, y1 > y0 ? Clamp01((y - y0) / (y1 - y0)) : 0); };
}

TPaint HorizontalGradient(double x0, double x1, TRgb c0, TRgb c1) {
    return [=](double x, double) { return Mix(c0, c1, x1 > x0 ? Clamp01((x - x0) / (x1 - x0)) : 0); };
}

TPaintImage::TPaintImage(int width, int height, TRgb fill) {
    raw_.Allocate(width, height, 24);
    FillRect(0, 0, width, height, fill);
}

// Bytes are stored blue first. At has no range check, so x and y must lie inside the picture.
TRgb TPaintImage::At(int x, int y) const {
    const uint8_t* p = raw_.Pixel(x, y);
    return {p[2] / 255.0, p[1] / 255.0, p[0] / 255.0};
}

void TPaintImage::Set(int x, int y, TRgb c) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    uint8_t* p = raw_.Pixel(x, y);
    p[0] = Channel(c.B);
    p[1] = Channel(c.G);
    p[2] = Channel(c.R);
}

void TPaintImage::Blend(int x, int y, TRgb c, double alpha) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height() || alpha <= 0) return;
    // Full opacity skips the read and the mix.
    Set(x, y, alpha >= 1 ? c : Mix(At(x, y), c, alpha));
}

void TPaintImage::FillRect(int x, int y, int width, int height, TRgb c) {
    // The loops are clipped to the picture, so a rectangle may lie partly or wholly outside it.
    for (int row = std::max(y, 0); row < std::min(y + height, Height()); ++row)
        for (int column = std::max(x, 0); column < std::min(x + width, Width()); ++column) Set(column, row, c);
}

void TPaintImage::Fill(const TOutline& shape, const TPaint& paint, double alpha) {
    FillWithin(0, 0, Width(), Height(), shape, paint, alpha);
}

void TPaintImage::FillWithin(int x0, int y0, int width, int height, const TOutline& shape, const TPaint& paint,
                             double alpha) {
    for (int y = std::max(y0, 0); y < std::min(y0 + height, Height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x0 + width, Width()); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // Coverage is 0.5 minus the distance, clamped. A centre on the edge (distance 0) gets
            // half the paint, one half a pixel inside gets all of it, and one half a pixel outside
            // gets none.
            const double coverage = Clamp01(0.5 - shape(px, py));
            if (coverage > 0) Blend(x, y, paint(px, py), coverage * alpha);
        }
}

// This matches FillWithin's threshold: a distance above 0 means coverage below one half. The whole
// picture is scanned.
void TPaintImage::KeyOutside(const TOutline& shape) {
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x)
            if (shape(x + 0.5, y + 0.5) > 0) Set(x, y, Magenta);
}

void TPaintImage::Paste(const TPaintImage& source, int x, int y, bool keyed) {
    for (int row = 0; row < source.Height(); ++row)
        for (int column = 0; column < source.Width(); ++column) {
            const int tx = x + column, ty = y + row;
            if (tx < 0 || ty < 0 || tx >= Width() || ty >= Height()) continue;
            const uint8_t* p = source.raw_.Pixel(column, row);
            // Magenta is matched in stored order (blue, green, red), with a green of 0 or 1 both
            // counting as key.
            if (keyed && p[0] == 255 && p[1] <= 1 && p[2] == 255) continue;
            std::copy(p, p + 3, raw_.Pixel(tx, ty));
        }
}

// The source is pasted at (-x, -y) onto a magenta picture, so any part of the box outside the
// source stays magenta.
TPaintImage TPaintImage::Crop(int x, int y, int width, int height) const {
    TPaintImage result(width, height, Magenta);
    result.Paste(*this, -x, -y);
    return result;
}

TPaintImage JoinHorizontal(const std::vector<TPaintImage>& frames) {
    int width = 0;
    for (const TPaintImage& frame : frames) width += frame.Width();
    // The height comes from the first frame, so taller frames are clipped and shorter ones leave
    // magenta below. An empty list gives a 0 x 0 picture.
    TPaintImage result(width, frames.empty() ? 0 : frames.front().Height(), Magenta);
    int x = 0;
    for (const TPaintImage& frame : frames) {
        result.Paste(frame, x, 0);
        x += frame.Width();
    }
    return result;
}

TPaintImage JoinVertical(const std::vector<TPaintImage>& frames) {
    int height = 0;
    for (const TPaintImage& frame : frames) height += frame.Height();
    // The width comes from the first frame, so wider frames are clipped and narrower ones leave
    // magenta at the right.
    TPaintImage result(frames.empty() ? 0 : frames.front().Width(), height, Magenta);
    int y = 0;
    for (const TPaintImage& frame : frames) {
        result.Paste(frame, 0, y);
        y += frame.Height();
    }
    return result;
}

}  // namespace vx
