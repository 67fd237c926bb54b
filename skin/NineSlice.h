// The pictures every skinned surface is drawn from, composed off screen in
// 32-bit pixels (zero fourth bytes) so that they reach the screen in one blit.
//
//   ComposeNineSlice  a frame cut into a 3 x 3 grid and fitted to a size
//   ComposeStrip      a frame as left end, repeated middle and right end
//   ComposeEdges      the eight outer cells of the grid onto a picture, its centre left alone
//   ComposeFrame      a frame resized to a size
//
// Corners keep their size, edges and (unless tiled) the centre stretch as
// StretchCell does. Margins are first fitted to the frame (FitMargins), then
// collapsed for the target (CollapseMargins). A cell whose source part is
// empty draws nothing and leaves black behind. Sizes of 0 or less give a
// 0 x 0 picture; larger ones than NewPixelBuffer allows raise EInvalidGraphic.
#pragma once

#include "skin/SkinFrames.h"

namespace vx {

// Cells in the order top-left, bottom-left and top-right corners, left and
// top edges, centre, bottom-right corner, right and bottom edges. A tiled
// centre repeats from its top-left corner; tiles running past it are covered
// by the right and bottom parts drawn after it.
TRawImage ComposeNineSlice(int width, int height, const TRawImage& image, const TSliceMargins& margins,
                           const TImageFrame& frame, bool tileCentre);

// The frame's first leftWidth columns stretched to (0, 0, leftWidth, height);
// the columns between the ends, at their own width and stretched to height,
// from x = leftWidth on while x < width - rightWidth; the last rightWidth
// columns stretched to (width - rightWidth, 0, width, height). The ends are
// fitted to the frame as FitMargins does; nothing collapses, so on a narrow
// target the right end covers the left.
TRawImage ComposeStrip(int width, int height, const TRawImage& image, const TImageFrame& frame, int leftWidth,
                       int rightWidth);

// The cells of ComposeNineSlice other than the centre, placed at rect's
// top-left corner of target (a 32-bit picture) and clipped to it. Nothing
// for an empty or inverted rect.
void ComposeEdges(TRawImage& target, const TPixelRect& rect, const TRawImage& image, const TImageFrame& frame,
                  const TSliceMargins& margins);

// The whole frame stretched to width x height.
TRawImage ComposeFrame(int width, int height, const TRawImage& image, const TImageFrame& frame);

}  // namespace vx
