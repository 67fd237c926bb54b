// A small 5 x 7 pixel font for the labels and captions of the painter's pictures.
//
//   TextWidth  the width of a text at a scale
//   DrawText     a text with its top-left corner at a point
//   DrawDotText  the same at any size, each font pixel a rounded dot
//
// Texts are code page 1252: letters (Danish ones included), digits, the blank
// and a few signs; other characters are drawn as a blank. Glyphs are proportional: each takes its own width plus one column.
#pragma once

#include "PaintImage.h"

namespace vx {

constexpr int PixelFontHeight = 7;

// scale is the side of one font pixel; bold doubles each stroke sideways.
int TextWidth(const String& text, int scale = 1, bool bold = false);
void DrawText(TPaintImage& image, const String& text, int x, int y, TRgb colour, int scale = 1, bool bold = false);
// cell is the side of one font pixel; the text is as wide as TextWidth(text) x cell.
void DrawDotText(TPaintImage& image, const String& text, double x, double y, double cell, const TPaint& paint);

}  // namespace vx
