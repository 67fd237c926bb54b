// JPEG pictures decoded into bitmaps laid out the way the Windows GDI takes them.
//
//   TRawImage        24-bit picture in DIB byte order, rows top-down
//   EInvalidGraphic  picture data that cannot be decoded
//   DecodeJpeg       JPEG bytes in memory to a TRawImage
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
    // Blue, green, red per pixel; each row padded with zeros to Stride() bytes.
    std::vector<uint8_t> Pixels;

    // Bytes per row: three per pixel, rounded up to a multiple of four.
    size_t Stride() const { return (static_cast<size_t>(Width) * 3 + 3) & ~size_t{3}; }
};

// Largest picture DecodeJpeg accepts, in pixels along each side and in bytes of Pixels.
constexpr int MaxJpegSide = 16384;
constexpr size_t MaxJpegPixelBytes = size_t{256} << 20;

// Decodes a whole JPEG file (colour, greyscale, CMYK or YCCK) to colour; raises EInvalidGraphic on any fault.
TRawImage DecodeJpeg(const uint8_t* data, size_t size);

}  // namespace vx
