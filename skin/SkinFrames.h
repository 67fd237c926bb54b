// Where a frame of a skin image lies and how its margins cut it, checked so
// that no size, margin or frame number a skin gives can reach outside it.
//
//   TPixelRect      a rectangle of pixels, right and bottom excluded
//   TFrameLayout    frames side by side or stacked
//   TImageFrame     which frame of how many, laid out how
//   TSliceMargins   left column, top row, right column, bottom row of the 3 x 3 grid
//   FrameRect       the pixels of one frame in its image
//   FitMargins      margins that stay inside a frame
//   CollapseMargins margins that fit a target
//   NewPixelBuffer  a 32-bit picture of a target's size, refusing absurd ones
#pragma once

#include "framework/portable/RawImage.h"

namespace vx {

struct TPixelRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    // Inverted rectangles are empty too.
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool operator==(const TPixelRect&) const = default;
};

enum class TFrameLayout { SideBySide, Stacked };

struct TImageFrame {
    int Count = 1;
    int Number = 1;  // from 1
    TFrameLayout Layout = TFrameLayout::SideBySide;
};

struct TSliceMargins {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TSliceMargins&) const = default;
};

// Frame Number of Count equal frames, each Width / Count wide (side by side)
// or Height / Count high (stacked). A count below 1 counts as 1 and the
// number is held to 1 .. Count, so a skin asking for a state its image lacks
// gets its nearest frame. Empty for an empty image or more frames than pixels.
TPixelRect FrameRect(const TRawImage& image, const TImageFrame& frame);

// Negative margins become 0; the left and top ones are cut to the frame's
// width and height, the right and bottom ones to what the others leave, so
// every cell of the grid lies inside the frame.
TSliceMargins FitMargins(const TSliceMargins& margins, int frameWidth, int frameHeight);

// A target narrower than Left + Right gets neither column, one lower than
// Top + Bottom neither row: the frame's centre fills that way instead.
TSliceMargins CollapseMargins(const TSliceMargins& margins, int width, int height);

// The largest picture the drawing functions make: a side of 32767 pixels
// (what GDI coordinates hold) and 64 Mi pixels in all.
constexpr int MaxPixelSide = 32767;
constexpr int64_t MaxPixelArea = int64_t{1} << 26;

// Black, with zero fourth bytes; 0 x 0 for a side of 0 or less. Raises
// EInvalidGraphic for a size beyond the limits above.
TRawImage NewPixelBuffer(int width, int height);

// Raises EInvalidGraphic for an image whose pixel store is smaller than its
// size and format say, or whose format is neither 24 nor 32 bits.
void CheckPixelStore(const TRawImage& image);

}  // namespace vx
