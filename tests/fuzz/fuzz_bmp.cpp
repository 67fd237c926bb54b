// Reads the input as a BMP file; a picture that reads must be consistent
// and must come back unchanged through the 24-bit writer.
#include "framework/portable/BmpImage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vx::TRawImage image;
    try {
        image = vx::DecodeBmp(data, size);
    } catch (const vx::EInvalidGraphic&) {
        return 0;
    }
    if (image.Width <= 0 || image.Height <= 0 || image.Width > vx::MaxBmpSide || image.Height > vx::MaxBmpSide ||
        image.Pixels.size() != image.Stride() * size_t(image.Height))
        __builtin_trap();
    const std::vector<uint8_t> file = vx::EncodeBmp(image);
    const vx::TRawImage back = vx::DecodeBmp(file.data(), file.size());
    if (back.Width != image.Width || back.Height != image.Height) __builtin_trap();
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            if (vx::PixelColour(back, x, y) != vx::PixelColour(image, x, y)) __builtin_trap();
    return 0;
}
