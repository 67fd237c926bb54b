// The "FormShape" stream: a window's outline as a list of rectangles in
// the system's region-data layout, behind a 4-byte length.
//
//   stream:       u32 N (little-endian), then N bytes of region data;
//                 an empty stream stands for no shape at all
//   region data:  u32 header size (32), u32 kind (1 = rectangles), u32 count n,
//                 u32 n x 16, bounding rectangle, then n rectangles; each
//                 rectangle is four s32 (left, top, right, bottom), right
//                 and bottom exclusive
//
//   TShapeRect        one rectangle
//   TShape            the rectangles of region data and their bounds
//   MakeRegionData    region data from rectangles (bounds worked out)
//   ParseRegionData   the shape in region data; nothing when it is malformed
//   ReadShapeStream   the region data of a stored shape
//   WriteShapeStream  stores region data
#pragma once

#include "framework/portable/Streams.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vx {

struct TShapeRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TShapeRect&) const = default;
};

struct TShape {
    TShapeRect Bounds;
    std::vector<TShapeRect> Rects;
};

using TRegionBytes = std::vector<uint8_t>;

constexpr uint32_t kRegionHeaderSize = 32;
constexpr uint32_t kRegionRectSize = 16;

// The bounding rectangle is the union of rects (all zero when there are none).
TRegionBytes MakeRegionData(const std::vector<TShapeRect>& rects);
// Checks the header, the kind, and that the count fills the data exactly.
std::optional<TShape> ParseRegionData(const uint8_t* data, std::size_t size);

// Reads from the stream's position to its end. Nothing when there are no
// bytes (no shape); otherwise the region data, possibly empty. Raises
// EReadError "Invalid FormShape data" when the length does not fit the
// bytes present or the region data is malformed, before allocating.
std::optional<TRegionBytes> ReadShapeStream(TStream& stream);
// Writes the length and the data; nothing at all for empty data.
void WriteShapeStream(TStream& stream, const TRegionBytes& data);

}  // namespace vx
