/*
 * Reduces a skin picture to the rectangles a window region is built from. TKeyRange turns a key
 * colour and per-channel tolerances into a low value and a span for each channel. RegionRectangles
 * walks each row, skipping key pixels and emitting each run of other pixels as a one-row
 * rectangle, and collects the rectangles in batches.
 */
#include "skin/SkinRegion.h"

#include <algorithm>
#include <limits>

namespace vx {

TKeyRange::TKeyRange(uint32_t key, int redTolerance, int greenTolerance, int blueTolerance) {
    const int tolerance[3] = {blueTolerance, greenTolerance, redTolerance};
    for (int channel = 0; channel < 3; ++channel) {
        low_[channel] = uint8_t(key >> (16 - 8 * channel));
        if (tolerance[channel] < 0) empty_ = true;
        // The span is clamped so that low plus span stays within 255. For SkinKeyRange's 0xFF00FF,
        // blue and red have low 255 and span 0, and green has low 0 and span 1.
        span_[channel] = uint8_t(std::clamp(tolerance[channel], 0, 255 - low_[channel]));
    }
}

TKeyRange SkinKeyRange() { return TKeyRange(0xFF00FF, 1, 1, 1); }

std::vector<TRectBatch> RegionRectangles(const TRawImage& image, int dx, int dy, const TKeyRange& key) {
    CheckPixelStore(image);
    std::vector<TRectBatch> batches;
    if (image.Empty()) return batches;
    // Negative offsets cannot go below int: the smallest coordinate is the offset itself.
    constexpr int64_t highest = std::numeric_limits<int>::max();
    // Widths and heights are summed in 64 bits, so the test itself cannot overflow.
    if (int64_t{dx} + image.Width > highest || int64_t{dy} + image.Height > highest)
        throw EInvalidGraphic("The region lies outside the coordinates a window can have");
    const size_t bytes = image.BytesPerPixel();
    TRectBatch batch;
    batch.reserve(RegionBatchSize);
    for (int y = 0; y < image.Height; ++y) {
        const uint8_t* p = image.Row(y);
        int x = 0;
        while (x < image.Width) {
            while (x < image.Width && key.Contains(p + size_t(x) * bytes)) ++x;
            const int start = x;
            while (x < image.Width && !key.Contains(p + size_t(x) * bytes)) ++x;
            // An empty run means the key pixels reached the row's end.
            if (x == start) break;
            batch.push_back({start + dx, y + dy, x + dx, y + dy + 1});
            if (batch.size() == RegionBatchSize) {
                batches.push_back(std::move(batch));
                // The moved-from vector is reset and given its capacity again before refilling.
                batch = {};
                batch.reserve(RegionBatchSize);
            }
        }
    }
    if (!batch.empty()) batches.push_back(std::move(batch));
    return batches;
}

}  // namespace vx
