// Copying a cell of a skin image into a 32-bit picture, the two ways the
// skin's drawing needs: stretched, as GDI's StretchBlt does in COLORONCOLOR
// mode, and tiled. Both clip to the target picture and never read outside
// the source.
//
//   NearestSource  which source pixel a stretched target pixel shows
//   StretchCell    a source cell resized onto a target cell
//   TileCell       a source cell repeated over an area
#pragma once

#include "skin/SkinFrames.h"

namespace vx {

enum class TAxis { Across, Down };

// The source index (0 .. sourceSize - 1) that target index (0 .. targetSize
// - 1) takes. Growing, each target pixel takes the source pixel under its
// centre, a tie going to the lower one. Shrinking, it takes of the source
// pixels whose centres fall on it the last one across but the first one
// down. That is what the system's StretchBlt shows in COLORONCOLOR mode.
int NearestSource(int targetIndex, int sourceSize, int targetSize, TAxis axis);

// Source cell `from` resized to target cell `to`, clipped to target. The
// target must be 32 bits per pixel; the source may have 24 or 32. The fourth
// byte of every pixel drawn is 0. Nothing happens when either cell is empty
// or from does not lie inside the source.
void StretchCell(TRawImage& target, const TPixelRect& to, const TRawImage& source, const TPixelRect& from);

// Source cell `from` at its own size, again and again from the top-left
// corner of area in steps of its width and height until area is covered.
// The last tiles run past area up to the target's edges: whoever tiles
// draws what belongs there afterwards. Same conditions as StretchCell.
void TileCell(TRawImage& target, const TPixelRect& area, const TRawImage& source, const TPixelRect& from);

}  // namespace vx
