// What every skin element of one scheme shares: derived colours, shading and glyphs.
//
//   TPalette     the colours a scheme derives from its few base colours
//   ButtonPaint  the shading of a button body in the scheme's look
//   TGlyph       the small symbols drawn on buttons
//   DrawGlyph    one symbol centred at a point
//   Polygon      a convex polygon as a shape
#pragma once

#include "SkinScheme.h"

#include <utility>
#include <vector>

namespace vx {

struct TPalette {
    explicit TPalette(const TSkinScheme& scheme);

    TRgb CaptionTop, CaptionBottom, InactiveTop, InactiveBottom, InactiveText;
    TRgb Frame, InactiveFrame, Edge;
    TRgb Face, Light, Hilight, Shadow, DkShadow;
    TRgb Window, Menu, MenuBar, Text, Accent, AccentText, ScrollTrack, ButtonBase;
};

TPaint ButtonPaint(TButtonLook look, TRgb base, double y0, double y1);

enum class TGlyph { Close, Maximize, Restore, Minimize, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Check, Lock };

// size is the width of the glyph's box in pixels; thin lines scale with it.
void DrawGlyph(TPaintImage& image, TGlyph glyph, double cx, double cy, double size, TRgb colour, double alpha = 1);

TOutline Polygon(std::vector<std::pair<double, double>> points);
TOutline Intersect(TOutline a, TOutline b);
TOutline Box(double x0, double y0, double x1, double y1);

// The picture mirrored along its diagonal: pixel (x, y) takes the old (y, x).
TPaintImage Transposed(const TPaintImage& image);

}  // namespace vx
