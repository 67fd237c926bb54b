// Decompression of skin data packed with the LZHUF method.
//
//   ElzhException     a stream the decoder refuses, or no memory for it
//   LzhMaxDecodedSize the largest decoded size accepted
//   LzhDecodeBits     bit stream in memory to bytes (the core)
//   LzhDecode         a whole blob (4-byte size + bit stream) in memory to bytes
//   TLZH              the stream front-end the skin reader uses
#pragma once

#include "framework/portable/Exception.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

class TStream;

VX_EXCEPTION(ElzhException, Exception);

// Skins decode to well under a megabyte; a larger announced size is taken
// for a damaged or hostile stream rather than allocated and decoded.
constexpr uint32_t LzhMaxDecodedSize = 16u << 20;

struct TLzhDecoded {
    // At least the announced size; up to 59 bytes more when the last match runs past it.
    std::vector<uint8_t> Bytes;
    // Bytes of the bit stream a byte-at-a-time reader would have fetched (at most its length).
    size_t BytesFetched = 0;
};

// Decodes size bytes from the bit stream; bits past its end read as zeros.
// Raises ElzhException when size exceeds LzhMaxDecodedSize.
TLzhDecoded LzhDecodeBits(const uint8_t* bits, size_t length, uint32_t size);

// Decodes a blob that starts with its 4-byte little-endian decoded size.
// Raises ElzhException when the size field is incomplete or too large.
TLzhDecoded LzhDecode(const uint8_t* blob, size_t length);

// Reads the little-endian decoded size at the start of a blob; raises ElzhException when it is incomplete.
uint32_t LzhAnnouncedSize(const uint8_t* blob, size_t length);

class TLZH {
public:
    TLZH() = default;
    TLZH(const TLZH&) = delete;
    TLZH& operator=(const TLZH&) = delete;

    // Both must be set before Decode; the caller positions them.
    TStream* Source = nullptr;
    TStream* Sink = nullptr;

    // Decodes size bytes from the source's bit stream at its position onto
    // the sink at its position; the source is left after the bytes the
    // decoder fetched, and a last match is completed past size.
    void Decode(uint32_t size);
};

}  // namespace vx
