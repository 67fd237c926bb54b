// Any bytes must either decode to a consistent picture or raise EInvalidGraphic.
#include "framework/portable/JpegImage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const vx::TRawImage image = vx::DecodeJpeg(data, size);
        if (image.Width <= 0 || image.Height <= 0 || image.Width > vx::MaxJpegSide ||
            image.Height > vx::MaxJpegSide || image.Pixels.size() != image.Stride() * image.Height)
            std::abort();
    } catch (const vx::EInvalidGraphic&) {
    }
    return 0;
}
