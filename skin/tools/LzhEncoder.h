// The LZHUF encoder of the skin tooling; the program itself only decodes.
//
//   LzhEncodeBits  bytes to a bit stream (no size field)
//   LzhEncode      bytes to a whole blob: 4-byte little-endian size + bit stream
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

// Greedy longest matches over the 4096-byte window, coded exactly as
// LzhDecodeBits reads them back; the last byte is padded with zero bits.
std::vector<uint8_t> LzhEncodeBits(const uint8_t* data, size_t length);

// Raises ElzhException when length exceeds LzhMaxDecodedSize, which no decoder would accept.
std::vector<uint8_t> LzhEncode(const uint8_t* data, size_t length);

}  // namespace vx
