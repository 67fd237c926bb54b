// A small anti-aliased painter over 24-bit pictures, enough to draw skin elements.
//
//   TRgb         a colour with channels from 0 to 1
//   TOutline       a signed distance: negative inside, positive outside, in pixels
//   TPaint       the colour of a point
//   TPaintImage  a picture with shape filling, gradients and the magenta key
//
// Shapes are evaluated at pixel centres (x + 0.5, y + 0.5), so an edge at an
// integer coordinate falls exactly between two pixels.
#pragma once

#include "framework/portable/RawImage.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vx {

struct TRgb {
    double R = 0, G = 0, B = 0;
};

// From 0xRRGGBB as colours are written in web notation.
TRgb Hex(uint32_t rrggbb);
TRgb Mix(TRgb a, TRgb b, double t);  // t = 0 gives a, 1 gives b
TRgb Lighten(TRgb c, double t);
TRgb Darken(TRgb c, double t);
double Luminance(TRgb c);
// The same colour with its saturation scaled by t (0 grey, 1 unchanged).
TRgb Saturate(TRgb c, double t);
// 8-bit channels as the skin INI writes colours: "r g b".
String ColourText(TRgb c);

extern const TRgb Magenta;

using TOutline = std::function<double(double x, double y)>;
using TPaint = std::function<TRgb(double x, double y)>;

// Rounded rectangle between (x0, y0) and (x1, y1); the top corners have radius rTop, the bottom ones rBottom.
TOutline RoundRect(double x0, double y0, double x1, double y1, double rTop, double rBottom);
TOutline RoundRect(double x0, double y0, double x1, double y1, double r);
TOutline Circle(double cx, double cy, double r);
// A stroke of half-width w around the segment from a to b, with round ends.
TOutline Segment(double ax, double ay, double bx, double by, double w);
// The band of the given width just inside a shape's edge.
TOutline Stroke(TOutline shape, double width);
TOutline Union(TOutline a, TOutline b);
TOutline Subtract(TOutline a, TOutline b);
// The points of a shape moved by (dx, dy).
TOutline Moved(TOutline shape, double dx, double dy);

TPaint Solid(TRgb c);
// c0 at row y0 to c1 at row y1, clamped outside.
TPaint VerticalGradient(double y0, double y1, TRgb c0, TRgb c1);
TPaint HorizontalGradient(double x0, double x1, TRgb c0, TRgb c1);

class TPaintImage {
public:
    TPaintImage() = default;
    TPaintImage(int width, int height, TRgb fill);

    int Width() const { return raw_.Width; }
    int Height() const { return raw_.Height; }
    const TRawImage& Raw() const { return raw_; }

    TRgb At(int x, int y) const;
    void Set(int x, int y, TRgb c);
    // Mixes c over pixel (x, y) with the given opacity; points outside are ignored.
    void Blend(int x, int y, TRgb c, double alpha);
    void FillRect(int x, int y, int width, int height, TRgb c);
    // Covers the shape with paint, edge pixels in proportion to their coverage.
    void Fill(const TOutline& shape, const TPaint& paint, double alpha = 1);
    void Fill(const TOutline& shape, TRgb c, double alpha = 1) { Fill(shape, Solid(c), alpha); }
    // The same, looking only at the pixels of the box (x, y, width, height): for small shapes on big pictures.
    void FillWithin(int x, int y, int width, int height, const TOutline& shape, const TPaint& paint, double alpha = 1);
    // Pixels less than half covered by the shape become magenta (the skins' transparent key).
    void KeyOutside(const TOutline& shape);
    // Copies source with its top-left corner at (x, y), clipped; magenta pixels are skipped when keyed.
    void Paste(const TPaintImage& source, int x, int y, bool keyed = false);
    TPaintImage Crop(int x, int y, int width, int height) const;

private:
    TRawImage raw_;
};

// Frames of equal height side by side, or of equal width stacked from the top.
TPaintImage JoinHorizontal(const std::vector<TPaintImage>& frames);
TPaintImage JoinVertical(const std::vector<TPaintImage>& frames);

}  // namespace vx
