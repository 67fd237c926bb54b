// Element images cut and stretched the way the skinned windows draw them, for previews.
//
//   FromRaw    a decoded skin bitmap as a picture
//   FrameOf    one frame of an element image (frames side by side, or stacked)
//   Stretched  a picture scaled to a size, nearest pixel
//   NineSlice  a frame brought to any size by its four margins
#pragma once

#include "PaintImage.h"

namespace vx {

TPaintImage FromRaw(const TRawImage& image);
// frame counts from 1; a frame count below 1 is taken as 1.
TPaintImage FrameOf(const TRawImage& image, int frameCount, int frame, bool stacked = false);
TPaintImage Stretched(const TPaintImage& image, int width, int height);

struct TMargins {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Corners copied, edges stretched along their length, the middle stretched or
// tiled; margins that do not fit the target are dropped, as the program does.
TPaintImage NineSlice(const TPaintImage& frame, TMargins margins, int width, int height, bool tile);

}  // namespace vx
