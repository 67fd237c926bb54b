// JPEG pictures decoded into bitmaps laid out the way the Windows GDI takes them.
//
//   DecodeJpeg       JPEG bytes in memory to a 24-bit TRawImage
#pragma once

#include "RawImage.h"

#include <cstddef>
#include <cstdint>

namespace vx {

// Largest picture DecodeJpeg accepts, in pixels along each side and in bytes of Pixels.
constexpr int MaxJpegSide = 16384;
constexpr size_t MaxJpegPixelBytes = size_t{256} << 20;

// Decodes a whole JPEG file (colour, greyscale, CMYK or YCCK) to colour; raises EInvalidGraphic on any fault.
TRawImage DecodeJpeg(const uint8_t* data, size_t size);

}  // namespace vx
