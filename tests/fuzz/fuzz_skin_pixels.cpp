// Drives the skin's drawing with sizes, margins, frames and pixels taken from
// the input. Whatever they are, the pictures have the size asked for and
// zero fourth bytes, a grid without margins is the frame scaled, the edges
// never touch the centre or anything outside their rectangle, and the
// region's rectangles cover exactly the pixels outside the key colour.
//
// Input: flags, image width and height, frame count and number, four
// margins, target width and height, the edges' left and top, the region's
// offsets (each a signed 16-bit number, little-endian, after the one flags
// byte), then the image's pixels, repeated as far as needed.
#include "skin/NineSlice.h"
#include "skin/SkinRegion.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using namespace vx;

class TInput {
public:
    TInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    int Number() {
        const int low = Byte();
        return int16_t(uint16_t(low | Byte() << 8));
    }
    const uint8_t* Rest() const { return data_ + at_; }
    size_t Left() const { return size_ - std::min(at_, size_); }

private:
    const uint8_t* data_;
    size_t size_, at_ = 0;
};

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

void CheckPicture(const TRawImage& picture, int width, int height) {
    const bool empty = width <= 0 || height <= 0;
    Check(picture.Width == (empty ? 0 : width) && picture.Height == (empty ? 0 : height));
    Check(picture.BitsPerPixel == 32 && picture.Pixels.size() == picture.Stride() * size_t(picture.Height));
    for (size_t i = 3; i < picture.Pixels.size(); i += 4) Check(picture.Pixels[i] == 0);
}

// What ComposeEdges leaves alone: everything outside rect and the centre cell.
void CheckEdges(const TRawImage& before, const TRawImage& after, const TPixelRect& rect, const TRawImage& image,
                const TImageFrame& frame, const TSliceMargins& margins) {
    const TPixelRect f = FrameRect(image, frame);
    const TSliceMargins m = CollapseMargins(FitMargins(margins, f.Width(), f.Height()), rect.Width(), rect.Height());
    const TPixelRect centre{rect.Left + m.Left, rect.Top + m.Top, rect.Right - m.Right, rect.Bottom - m.Bottom};
    const auto inside = [](const TPixelRect& r, int x, int y) {
        return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
    };
    for (int y = 0; y < after.Height; ++y)
        for (int x = 0; x < after.Width; ++x)
            if (!inside(rect, x, y) || inside(centre, x, y))
                Check(PixelColour(before, x, y) == PixelColour(after, x, y));
}

void CheckRegion(const TRawImage& image, int dx, int dy, const TKeyRange& key) {
    std::vector<TRectBatch> batches;
    try {
        batches = RegionRectangles(image, dx, dy, key);
    } catch (const EInvalidGraphic&) {
        Check(int64_t{dx} + image.Width > 2147483647 || int64_t{dy} + image.Height > 2147483647);
        return;
    }
    int64_t covered = 0;
    int64_t lastRow = int64_t{dy} - 1, lastRight = 0;
    for (size_t i = 0; i < batches.size(); ++i) {
        Check(!batches[i].empty() && batches[i].size() <= RegionBatchSize);
        Check(i + 1 == batches.size() || batches[i].size() == RegionBatchSize);
        for (const TPixelRect& r : batches[i]) {
            Check(r.Bottom == r.Top + 1 && r.Left < r.Right && r.Top >= lastRow);
            // Runs are maximal: at least one key pixel between two runs of a row.
            Check(r.Top > lastRow || r.Left > lastRight);
            lastRow = r.Top, lastRight = r.Right;
            for (int x = r.Left; x < r.Right; ++x) Check(!key.Contains(image.Pixel(x - dx, r.Top - dy)));
            covered += r.Width();
        }
    }
    int64_t opaque = 0;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) opaque += !key.Contains(image.Pixel(x, y));
    Check(covered == opaque);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TInput input(data, size);
    const uint8_t flags = input.Byte();
    // Sizes kept small enough for the fuzzer to stay quick; the limits on
    // large pictures have tests of their own.
    const int imageWidth = input.Number() % 64, imageHeight = input.Number() % 64;
    const TImageFrame frame{input.Number(), input.Number(),
                            flags & 1 ? TFrameLayout::Stacked : TFrameLayout::SideBySide};
    const TSliceMargins margins{input.Number(), input.Number(), input.Number(), input.Number()};
    const int width = input.Number() % 200, height = input.Number() % 200;
    const int left = input.Number() % 100, top = input.Number() % 100;
    const int dx = flags & 4 ? input.Number() * 65536 : input.Number(), dy = input.Number() * (flags & 8 ? 65536 : 1);

    TRawImage image;
    image.Allocate(std::max(imageWidth, 0), std::max(imageHeight, 0), flags & 2 ? 32 : 24);
    if (input.Left() > 0)
        for (size_t i = 0; i < image.Pixels.size(); ++i) image.Pixels[i] = input.Rest()[i % input.Left()];

    CheckPicture(ComposeNineSlice(width, height, image, margins, frame, flags & 16), width, height);
    CheckPicture(ComposeStrip(width, height, image, frame, margins.Left, margins.Right), width, height);
    const TRawImage scaled = ComposeFrame(width, height, image, frame);
    CheckPicture(scaled, width, height);
    // Without margins the grid is its centre alone: the frame scaled, or at its own size tiled.
    Check(ComposeNineSlice(width, height, image, {}, frame, false).Pixels == scaled.Pixels);
    const TPixelRect f = FrameRect(image, frame);
    Check(ComposeNineSlice(f.Width(), f.Height(), image, {}, frame, true).Pixels ==
          ComposeFrame(f.Width(), f.Height(), image, frame).Pixels);

    TRawImage before;
    before.Allocate(64, 64, 32);
    for (size_t i = 0; i < before.Pixels.size(); ++i) before.Pixels[i] = uint8_t(i * 7);
    TRawImage after = before;
    const TPixelRect rect{left, top, left + width, top + height};
    ComposeEdges(after, rect, image, frame, margins);
    CheckEdges(before, after, rect, image, frame, margins);

    const TKeyRange key =
        flags & 32 ? SkinKeyRange() : TKeyRange(PixelColour(image.Empty() ? before : image, 0, 0), flags >> 6, 1, 0);
    CheckRegion(image, dx, dy, key);
    return 0;
}
