// In-place transformations of skin images, so one image serves several controls.
//
//   Grayscale          the disabled look; leaves a 24-bit image
//   MirrorHorizontal   left and right exchanged
//   FlipVertical       top and bottom exchanged
//   RotateLeft         a quarter turn counter-clockwise
//   RotateRight        a quarter turn clockwise
//   CopyColumns        a vertical strip of an image
#pragma once

#include "framework/portable/RawImage.h"

namespace vx {

// Every pixel's blue, green and red become their average, rounded down.
void Grayscale(TRawImage& image);
// Pixel x takes the old pixel Width - 1 - x, in either pixel format.
void MirrorHorizontal(TRawImage& image);
// Row y takes the old row Height - 1 - y, in either pixel format.
void FlipVertical(TRawImage& image);
// Width and height swap; new pixel (x, y) is old pixel (old Width - 1 - y, x).
void RotateLeft(TRawImage& image);
// Width and height swap; new pixel (x, y) is old pixel (y, old Height - 1 - x).
void RotateRight(TRawImage& image);

// Columns left .. left + width - 1 of source at full height, in its pixel format; raises EInvalidGraphic when they lie outside it.
TRawImage CopyColumns(const TRawImage& source, int left, int width);

}  // namespace vx
