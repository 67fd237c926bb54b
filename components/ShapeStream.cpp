#include "components/ShapeStream.h"

#include <algorithm>

namespace vx {

namespace {

constexpr uint32_t kRegionKindRectangles = 1;

uint32_t ReadU32(const uint8_t* p) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

void AppendU32(TRegionBytes& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

void AppendRect(TRegionBytes& out, const TShapeRect& r) {
    for (int32_t v : {r.Left, r.Top, r.Right, r.Bottom}) AppendU32(out, uint32_t(v));
}

TShapeRect ReadRect(const uint8_t* p) {
    return TShapeRect{int32_t(ReadU32(p)), int32_t(ReadU32(p + 4)), int32_t(ReadU32(p + 8)),
                      int32_t(ReadU32(p + 12))};
}

[[noreturn]] void InvalidShape() { throw EReadError("Invalid FormShape data"); }

}  // namespace

TRegionBytes MakeRegionData(const std::vector<TShapeRect>& rects) {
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
    if (size < kRegionHeaderSize) return std::nullopt;
    const uint64_t count = ReadU32(data + 8);
    const uint64_t rectBytes = count * kRegionRectSize;
    if (ReadU32(data) != kRegionHeaderSize || ReadU32(data + 4) != kRegionKindRectangles ||
        ReadU32(data + 12) != rectBytes || size != kRegionHeaderSize + rectBytes)
        return std::nullopt;
    TShape shape;
    shape.Bounds = ReadRect(data + 16);
    shape.Rects.reserve(std::size_t(count));
    for (const uint8_t* rect = data + kRegionHeaderSize; rect < data + size; rect += kRegionRectSize)
        shape.Rects.push_back(ReadRect(rect));
    return shape;
}

std::optional<TRegionBytes> ReadShapeStream(TStream& stream) {
    const int64_t available = stream.Size() - stream.Position();
    if (available <= 0) return std::nullopt;
    if (available < 4) InvalidShape();
    uint8_t head[4];
    stream.ReadBuffer(head, sizeof head);
    const uint32_t length = ReadU32(head);
    if (length > available - 4) InvalidShape();
    TRegionBytes data(length);
    if (length) stream.ReadBuffer(data.data(), length);
    if (length && !ParseRegionData(data.data(), data.size())) InvalidShape();
    return data;
}

void WriteShapeStream(TStream& stream, const TRegionBytes& data) {
    if (data.empty()) return;
    TRegionBytes head;
    AppendU32(head, uint32_t(data.size()));
    stream.WriteBuffer(head.data(), head.size());
    stream.WriteBuffer(data.data(), data.size());
}

}  // namespace vx
