// Windows bitmap (BMP) files in memory.
//
//   DecodeBmp  a whole BMP file to a TRawImage
//   EncodeBmp  a TRawImage to a 24-bit BMP file
#pragma once

#include "RawImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

// Largest side DecodeBmp accepts, in pixels.
constexpr int MaxBmpSide = 16384;

// Reads uncompressed files with an info header of any version (or the old
// core header): 1-, 4- and 8-bit palettes, 16-bit, 24-bit and 32-bit pixels,
// bit masks, bottom-up and top-down rows. 32-bit files give 32-bit images,
// all others 24-bit ones. Raises EInvalidGraphic for compressed files and for
// any header that does not fit the data, before allocating the pixels.
TRawImage DecodeBmp(const uint8_t* data, size_t size);

// Writes a bottom-up 24-bit file with a plain info header; a 32-bit image loses its fourth bytes.
// Raises EInvalidGraphic for an empty image.
std::vector<uint8_t> EncodeBmp(const TRawImage& image);

}  // namespace vx
