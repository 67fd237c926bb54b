// The outline of a skin picture as rectangles, for a window region that
// leaves out the transparent key colour.
//
//   TKeyRange         the colours that count as the key: each channel from the key's up to key + tolerance
//   RegionRectangles  every row's runs of other colours, in batches of RegionBatchSize
#pragma once

#include "skin/SkinFrames.h"

#include <vector>

namespace vx {

class TKeyRange {
public:
    // key is a colour value 0x00BBGGRR; a channel's range ends at 255.
    // A negative tolerance leaves that channel no colour, so nothing is transparent.
    TKeyRange(uint32_t key, int redTolerance, int greenTolerance, int blueTolerance);
    // The channels of a pixel in picture order: blue, green, red.
    bool Contains(const uint8_t* pixel) const {
        // Below the key a channel wraps round to far above the span.
        return !empty_ && uint8_t(pixel[0] - low_[0]) <= span_[0] && uint8_t(pixel[1] - low_[1]) <= span_[1] &&
               uint8_t(pixel[2] - low_[2]) <= span_[2];
    }

private:
    uint8_t low_[3]{}, span_[3]{};  // blue, green, red
    bool empty_ = false;
};

// The magenta key with a tolerance of 1 on each channel: exactly
// (255, 0, 255) and (255, 1, 255) are transparent.
TKeyRange SkinKeyRange();

// How many rectangles make one region at a time, keeping the number of
// region combinations small.
constexpr size_t RegionBatchSize = 2000;

using TRectBatch = std::vector<TPixelRect>;

// Rows from the top; each maximal run [x0, x1) of pixels outside key becomes
// (x0 + dx, y + dy, x1 + dx, y + dy + 1). Batches of RegionBatchSize
// rectangles, the last holding the rest; none for a picture without such
// pixels. Raises EInvalidGraphic when the offsets carry the picture out of
// int coordinates, or for a damaged pixel store.
std::vector<TRectBatch> RegionRectangles(const TRawImage& image, int dx, int dy, const TKeyRange& key);

}  // namespace vx
