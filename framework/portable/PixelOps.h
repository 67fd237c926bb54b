// Pixel algorithms on pictures in memory, shared by the bitmap class and the skins.
//
//   TMonoMask           one bit per pixel, laid out as a monochrome device-independent bitmap
//   MakeMask            where an image has one colour
//   ClearMasked         black where a mask is set, as the system image lists want their images
//   ConvertPixelFormat  the same picture at 24 or 32 bits per pixel
//   TransparentCopy     an image copied onto another, leaving out one colour
//   StretchImage        an image resized by taking the nearest source pixel
//
// Colours are GDI colour values, 0x00BBGGRR, as PixelColour answers them.
#pragma once

#include "RawImage.h"

namespace vx {

struct TMonoMask {
    int Width = 0;
    int Height = 0;
    // Rows top-down, each padded to a multiple of four bytes; the most significant bit is the leftmost pixel.
    std::vector<uint8_t> Bits;

    size_t Stride() const { return (static_cast<size_t>(Width) + 31) / 32 * 4; }
    bool Test(int x, int y) const {
        return (Bits[static_cast<size_t>(y) * Stride() + static_cast<size_t>(x) / 8] & (0x80 >> (x % 8))) != 0;
    }
};

// A set bit (white in a monochrome bitmap) marks a pixel of the given colour.
TMonoMask MakeMask(const TRawImage& image, uint32_t colour);

// Pixels whose mask bit is set become black, fourth byte included; raises EInvalidGraphic when the sizes differ.
void ClearMasked(TRawImage& image, const TMonoMask& mask);

// A 32-bit result has zero fourth bytes; raises EInvalidGraphic for other than 24 or 32 bits.
TRawImage ConvertPixelFormat(const TRawImage& image, int bitsPerPixel);

// Puts source's pixels other than colour at (x, y) of target, clipped to target; the formats may differ.
void TransparentCopy(TRawImage& target, int x, int y, const TRawImage& source, uint32_t colour);

// The result has source's format; raises EInvalidGraphic for a negative side.
TRawImage StretchImage(const TRawImage& source, int width, int height);

}  // namespace vx
