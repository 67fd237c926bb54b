// PNG files of 24-bit pictures, written without any library.
//
//   Crc32    the checksum of PNG chunks
//   Adler32  the checksum of zlib streams
//   Deflate  bytes to a zlib stream: LZ77 over a 32 KiB window, fixed Huffman codes
//   EncodePng  a picture to a whole PNG file (8-bit RGB, not interlaced)
#pragma once

#include "framework/portable/RawImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

uint32_t Crc32(const uint8_t* data, size_t length, uint32_t crc = 0);
uint32_t Adler32(const uint8_t* data, size_t length);
std::vector<uint8_t> Deflate(const uint8_t* data, size_t length);
// Raises EInvalidGraphic for an empty picture.
std::vector<uint8_t> EncodePng(const TRawImage& image);

}  // namespace vx
