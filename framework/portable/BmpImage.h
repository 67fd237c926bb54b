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
// Most bytes of 24-bit pixels a run-length compressed file may decode to.
constexpr size_t MaxRleBmpPixelBytes = size_t{64} << 20;

// A file that is sound but holds no pixels: its width or its height is 0.
VX_EXCEPTION(EEmptyBitmap, EInvalidGraphic);

// Reads files with an info header of any version (or the old core header):
// 1-, 4- and 8-bit palettes, 16-bit, 24-bit and 32-bit pixels, bit masks,
// bottom-up and top-down rows, and 8- and 4-bit palettes compressed as RLE8
// and RLE4 (pixels their data skips stay black). 32-bit files give 32-bit
// images, all others 24-bit ones. Raises EEmptyBitmap for a width or height
// of 0, and EInvalidGraphic for other compressions, for any header that does
// not fit the data (before allocating the pixels) and for run-length data
// that leaves its lines or ends inside a run.
TRawImage DecodeBmp(const uint8_t* data, size_t size);

// Writes a bottom-up 24-bit file with a plain info header; a 32-bit image loses its fourth bytes.
// Raises EInvalidGraphic for an empty image.
std::vector<uint8_t> EncodeBmp(const TRawImage& image);

}  // namespace vx
