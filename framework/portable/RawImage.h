// Pictures in memory laid out the way the Windows GDI takes device-independent bitmaps.
//
//   EInvalidGraphic  picture data that cannot be decoded
//   TRawImage        24- or 32-bit pixels in blue, green, red (, fourth byte) order, rows top-down
#pragma once

#include "Exception.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

VX_EXCEPTION(EInvalidGraphic, Exception);

struct TRawImage {
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 24;  // 24 or 32
    // Each row padded with zeros to Stride() bytes.
    std::vector<uint8_t> Pixels;

    size_t BytesPerPixel() const { return BitsPerPixel == 32 ? 4 : 3; }
    // Bytes per row, rounded up to a multiple of four.
    size_t Stride() const { return (static_cast<size_t>(Width) * BytesPerPixel() + 3) & ~size_t{3}; }
    bool Empty() const { return Width <= 0 || Height <= 0; }

    // Sets the size and pixel format with every pixel zero; the sides must not be negative.
    void Allocate(int width, int height, int bitsPerPixel = 24) {
        Width = width;
        Height = height;
        BitsPerPixel = bitsPerPixel;
        Pixels.assign(Stride() * static_cast<size_t>(height), 0);
    }

    uint8_t* Row(int y) { return Pixels.data() + static_cast<size_t>(y) * Stride(); }
    const uint8_t* Row(int y) const { return Pixels.data() + static_cast<size_t>(y) * Stride(); }
    // The first (blue) byte of a pixel.
    uint8_t* Pixel(int x, int y) { return Row(y) + static_cast<size_t>(x) * BytesPerPixel(); }
    const uint8_t* Pixel(int x, int y) const { return Row(y) + static_cast<size_t>(x) * BytesPerPixel(); }
};

// The colour of a pixel as a GDI colour value, 0x00BBGGRR.
inline uint32_t PixelColour(const TRawImage& image, int x, int y) {
    const uint8_t* p = image.Pixel(x, y);
    return uint32_t(p[2]) | uint32_t(p[1]) << 8 | uint32_t(p[0]) << 16;
}

}  // namespace vx
