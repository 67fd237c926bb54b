/*
 * Pixel algorithms that address pixels through Pixel(x, y) and compare them as colours from
 * PixelColour, walking rows and columns directly; the functions that build a new picture start
 * from Allocate's all-zero pixels.
 */
#include "framework/portable/PixelOps.h"

#include <algorithm>
#include <cstring>

namespace vx {

namespace {

// Blue, green and red always; the fourth byte only between two 32-bit images.
void CopyPixel(uint8_t* to, size_t toBytes, const uint8_t* from, size_t fromBytes) {
    // Converting 32 to 24 bits drops the fourth byte; converting 24 to 32 leaves the fourth byte
    // as the target had it, which is zero after Allocate.
    std::memcpy(to, from, toBytes == fromBytes ? toBytes : 3);
}

}  // namespace

TMonoMask MakeMask(const TRawImage& image, uint32_t colour) {
    TMonoMask mask;
    mask.Width = image.Width;
    mask.Height = image.Height;
    // Width 10 gives a Stride of (10 + 31) / 32 * 4 = 4 bytes per row, and pixel 9 is bit 0x80 >>
    // 1 of byte 1. A negative height allocates no rows.
    mask.Bits.assign(mask.Stride() * static_cast<size_t>(std::max(image.Height, 0)), 0);
    for (int y = 0; y < image.Height; ++y) {
        uint8_t* row = mask.Bits.data() + static_cast<size_t>(y) * mask.Stride();
        for (int x = 0; x < image.Width; ++x)
            if (PixelColour(image, x, y) == colour) row[x / 8] |= uint8_t(0x80 >> (x % 8));
    }
    return mask;
}

void ClearMasked(TRawImage& image, const TMonoMask& mask) {
    if (mask.Width != image.Width || mask.Height != image.Height) throw EInvalidGraphic("The mask does not fit the image");
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            if (mask.Test(x, y)) std::memset(image.Pixel(x, y), 0, image.BytesPerPixel());
}

TRawImage ConvertPixelFormat(const TRawImage& image, int bitsPerPixel) {
    if (bitsPerPixel != 24 && bitsPerPixel != 32) throw EInvalidGraphic("Unsupported pixel format");
    if (bitsPerPixel == image.BitsPerPixel) return image;
    TRawImage result;
    result.Allocate(image.Width, image.Height, bitsPerPixel);
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            CopyPixel(result.Pixel(x, y), result.BytesPerPixel(), image.Pixel(x, y), image.BytesPerPixel());
    return result;
}

void TransparentCopy(TRawImage& target, int x, int y, const TRawImage& source, uint32_t colour) {
    // The clip is worked out in 64 bits so that x plus the width cannot overflow. With x = -2,
    // source width 5 and target width 10, target columns 0 to 2 are filled from source columns 2
    // to 4.
    const int left = std::max(x, 0), right = std::min<int64_t>(int64_t(x) + source.Width, target.Width);
    const int top = std::max(y, 0), bottom = std::min<int64_t>(int64_t(y) + source.Height, target.Height);
    for (int ty = top; ty < bottom; ++ty)
        for (int tx = left; tx < right; ++tx)
            if (PixelColour(source, tx - x, ty - y) != colour)
                CopyPixel(target.Pixel(tx, ty), target.BytesPerPixel(), source.Pixel(tx - x, ty - y),
                          source.BytesPerPixel());
}

TRawImage StretchImage(const TRawImage& source, int width, int height) {
    if (width < 0 || height < 0) throw EInvalidGraphic("Invalid image size");
    TRawImage result;
    result.Allocate(width, height, source.BitsPerPixel);
    // An empty source leaves the result all zeros. A zero side skips its loop, so the divisions
    // below never divide by zero.
    if (source.Empty()) return result;
    for (int y = 0; y < height; ++y) {
        // Picks the nearest pixel by truncating: widening 3 columns to 6 reads source columns 0,
        // 0, 1, 1, 2, 2.
        const int sy = int(int64_t(y) * source.Height / height);
        for (int x = 0; x < width; ++x) {
            const int sx = int(int64_t(x) * source.Width / width);
            std::memcpy(result.Pixel(x, y), source.Pixel(sx, sy), source.BytesPerPixel());
        }
    }
    return result;
}

}  // namespace vx
