// Reads the input as a stored "FormShape" property. A shape that reads must
// hold well-formed region data, rebuild to the same rectangles, and come
// back unchanged through the writer.
#include "components/ShapeStream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vx::TMemoryStream input;
    if (size) input.WriteBuffer(data, size);
    input.SetPosition(0);
    std::optional<vx::TRegionBytes> region;
    try {
        region = vx::ReadShapeStream(input);
    } catch (const vx::EReadError&) {
        return 0;
    }
    if (!region || region->empty()) return 0;
    const std::optional<vx::TShape> shape = vx::ParseRegionData(region->data(), region->size());
    if (!shape) __builtin_trap();
    const vx::TRegionBytes rebuilt = vx::MakeRegionData(shape->Rects);
    // Only the stored bounding rectangle may differ from the one worked out.
    if (rebuilt.size() != region->size() ||
        !std::equal(rebuilt.begin() + vx::kRegionHeaderSize, rebuilt.end(), region->begin() + vx::kRegionHeaderSize))
        __builtin_trap();
    vx::TMemoryStream output;
    vx::WriteShapeStream(output, *region);
    output.SetPosition(0);
    if (vx::ReadShapeStream(output) != region) __builtin_trap();
    return 0;
}
