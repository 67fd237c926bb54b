/*
 * Builds, checks and stores the region data of a window's shape. MakeRegionData writes the header,
 * the union of the rectangles and each rectangle. ParseRegionData accepts data only when header
 * size, kind, count and byte total agree with its size. ReadShapeStream checks the stored length
 * against the bytes left, then parses. WriteShapeStream writes the length and data, or nothing for
 * empty data.
 */
#include "components/ShapeStream.h"

#include "framework/portable/ByteView.h"

#include <algorithm>

namespace vx {

namespace {

constexpr uint32_t kRegionKindRectangles = 1;

void AppendRect(TRegionBytes& out, const TShapeRect& r) {
    for (int32_t v : {r.Left, r.Top, r.Right, r.Bottom}) AppendU32(out, uint32_t(v));
}

TShapeRect ReadRect(const ByteView& data, std::size_t at) {
    return TShapeRect{data.S32(at), data.S32(at + 4), data.S32(at + 8), data.S32(at + 12)};
}

// The reader's one error exit.
[[noreturn]] void InvalidShape() { throw EReadError("Invalid FormShape data"); }
// Every failure the byte view reports, whatever its two texts, becomes the one EReadError.
void InvalidData(const String&, const String&) { InvalidShape(); }

ByteView ShapeView(const uint8_t* data, std::size_t size) { return ByteView(data, size, InvalidData); }

}  // namespace

TRegionBytes MakeRegionData(const std::vector<TShapeRect>& rects) {
    // Rectangles (10,10,20,20) and (5,15,30,25) give bounds (5,10,30,25); seeding with the first
    // rectangle keeps the origin out of the union.
    TShapeRect bounds;
    if (!rects.empty()) {
        bounds = rects.front();
        for (const TShapeRect& r : rects) {
            bounds.Left = std::min(bounds.Left, r.Left);
            bounds.Top = std::min(bounds.Top, r.Top);
            bounds.Right = std::max(bounds.Right, r.Right);
            bounds.Bottom = std::max(bounds.Bottom, r.Bottom);
        }
    }
    TRegionBytes out;
    out.reserve(kRegionHeaderSize + rects.size() * kRegionRectSize);
    AppendU32(out, kRegionHeaderSize);
    AppendU32(out, kRegionKindRectangles);
    AppendU32(out, uint32_t(rects.size()));
    AppendU32(out, uint32_t(rects.size() * kRegionRectSize));
    AppendRect(out, bounds);
    for (const TShapeRect& r : rects) AppendRect(out, r);
    return out;
}

std::optional<TShape> ParseRegionData(const uint8_t* data, std::size_t size) {
    const ByteView region = ShapeView(data, size);
    if (size < kRegionHeaderSize) return std::nullopt;
    // Widened so count times 16 cannot wrap: a count of 2^28 gives 2^32 bytes, not 0, and fails
    // the size test.
    const uint64_t count = region.U32(8);
    const uint64_t rectBytes = count * kRegionRectSize;
    if (region.U32(0) != kRegionHeaderSize || region.U32(4) != kRegionKindRectangles || region.U32(12) != rectBytes ||
        size != kRegionHeaderSize + rectBytes)
        return std::nullopt;
    TShape shape;
    shape.Bounds = ReadRect(region, 16);
    shape.Rects.reserve(std::size_t(count));
    for (std::size_t at = kRegionHeaderSize; at < size; at += kRegionRectSize)
        shape.Rects.push_back(ReadRect(region, at));
    return shape;
}

std::optional<TRegionBytes> ReadShapeStream(TStream& stream) {
    const int64_t available = stream.Size() - stream.Position();
    if (available <= 0) return std::nullopt;
    if (available < 4) InvalidShape();
    uint8_t head[4];
    stream.ReadBuffer(head, sizeof head);
    const uint32_t length = ShapeView(head, sizeof head).U32(0);
    // The length is compared against the bytes after the head, so a length past the end fails
    // before the buffer is sized.
    if (length > available - 4) InvalidShape();
    TRegionBytes data(length);
    if (length) stream.ReadBuffer(data.data(), length);
    if (length && !ParseRegionData(data.data(), data.size())) InvalidShape();
    return data;
}

void WriteShapeStream(TStream& stream, const TRegionBytes& data) {
    // No length is written either, so reading it back gives no shape rather than empty data.
    if (data.empty()) return;
    TRegionBytes head;
    AppendU32(head, uint32_t(data.size()));
    stream.WriteBuffer(head.data(), head.size());
    stream.WriteBuffer(data.data(), data.size());
}

}  // namespace vx
