/*
 * Transforms raw skin images. Grayscale works in place on 24-bit pixels, and the vertical flip
 * swaps whole rows in place. Mirror, rotations and column copies build a new image through Remap,
 * which copies whole pixels from the source coordinate a lambda names, so these keep any pixel
 * format.
 */
#include "ImgUtil.h"

#include "framework/portable/PixelOps.h"

#include <algorithm>
#include <cstring>

namespace vx {

namespace {

// A new image of the given size and the source's pixel format, each pixel
// taken from the source pixel that from(x, y) names.
template <class From>
TRawImage Remap(const TRawImage& source, int width, int height, From from) {
    TRawImage target;
    target.Allocate(width, height, source.BitsPerPixel);
    // Pixels are copied as opaque byte groups, so any bits-per-pixel value works.
    const size_t bytes = source.BytesPerPixel();
    for (int y = 0; y < height; ++y) {
        uint8_t* dst = target.Row(y);
        for (int x = 0; x < width; ++x, dst += bytes) {
            const auto [sx, sy] = from(x, y);
            std::memcpy(dst, source.Pixel(sx, sy), bytes);
        }
    }
    return target;
}

}  // namespace

void Grayscale(TRawImage& image) {
    // Converting first makes the fixed 3-byte step below valid.
    if (image.BitsPerPixel != 24) image = ConvertPixelFormat(image, 24);
    for (int y = 0; y < image.Height; ++y) {
        uint8_t* p = image.Row(y);
        // The sum is computed in int, so it cannot wrap; channels 10, 20 and 31 all become 20.
        for (int x = 0; x < image.Width; ++x, p += 3) p[0] = p[1] = p[2] = uint8_t((p[0] + p[1] + p[2]) / 3);
    }
}

void MirrorHorizontal(TRawImage& image) {
    const int w = image.Width;
    image = Remap(image, w, image.Height, [w](int x, int y) { return std::pair{w - 1 - x, y}; });
}

void FlipVertical(TRawImage& image) {
    // Clamping the width to 0 means a negative width swaps nothing.
    const size_t rowBytes = size_t(std::max(image.Width, 0)) * image.BytesPerPixel();
    for (int top = 0, bottom = image.Height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.Row(top), image.Row(top) + rowBytes, image.Row(bottom));
}

void RotateLeft(TRawImage& image) {
    const int w = image.Width;
    // New (0, 0) reads old (w - 1, 0), so the old top-right corner becomes the new top-left.
    image = Remap(image, image.Height, w, [w](int x, int y) { return std::pair{w - 1 - y, x}; });
}

void RotateRight(TRawImage& image) {
    const int h = image.Height;
    image = Remap(image, h, image.Width, [h](int x, int y) { return std::pair{y, h - 1 - x}; });
}

TRawImage CopyColumns(const TRawImage& source, int left, int width) {
    // Written as left > Width - width to avoid overflowing left + width; with Width 10, left 8 and
    // width 3, 8 > 7 raises.
    if (left < 0 || width < 0 || left > source.Width - width)
        throw EInvalidGraphic("The columns to copy lie outside the image");
    return Remap(source, width, source.Height, [left](int x, int y) { return std::pair{left + x, y}; });
}

}  // namespace vx
