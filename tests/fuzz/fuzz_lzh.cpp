// Decodes the input as a compressed blob, then compresses the input and
// checks that it decodes back to itself, reading the whole stream.
#include "skin/WinConvert.h"
#include "skin/tools/LzhEncoder.h"

#include <cstddef>
#include <cstdint>

namespace {

// Larger announced sizes are valid too, but only slow the search down.
constexpr uint32_t kMostDecoded = 256 * 1024;

void DecodeInput(const uint8_t* data, size_t size) {
    if (size < 4) return;
    const uint32_t announced = vx::LzhAnnouncedSize(data, size);
    if (announced > vx::LzhMaxDecodedSize) {
        try {
            vx::LzhDecode(data, size);
        } catch (const vx::ElzhException&) {
            return;
        }
        __builtin_trap();
    }
    if (announced > kMostDecoded) return;
    const vx::TLzhDecoded decoded = vx::LzhDecode(data, size);
    if (decoded.Bytes.size() < announced || decoded.Bytes.size() >= size_t(announced) + 60 ||
        decoded.BytesFetched > size - 4)
        __builtin_trap();
}

void RoundTrip(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> blob = vx::LzhEncode(data, size);
    const vx::TLzhDecoded decoded = vx::LzhDecode(blob.data(), blob.size());
    if (decoded.Bytes != std::vector<uint8_t>(data, data + size) || decoded.BytesFetched != blob.size() - 4)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DecodeInput(data, size);
    RoundTrip(data, size);
    return 0;
}
