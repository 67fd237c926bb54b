// The directory of a Windows icon file (.ico): which images it holds and where.
//
//   TIconEntry         one image of the file: size, colour depth, place of its bytes
//   ReadIconDirectory  every entry, checked against the data
//   PickIcon           the entry that suits a wanted size best
#pragma once

#include "RawImage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

struct TIconEntry {
    int Width = 0;  // 256 where the file writes 0
    int Height = 0;
    int BitCount = 0;  // 0 when the file leaves it to the image's own header
    // The image's bytes in the file: a bitmap without its file header, or a PNG file.
    size_t Offset = 0;
    size_t Size = 0;
};

// Raises EInvalidGraphic for data that is no icon file, or entries running past its end.
std::vector<TIconEntry> ReadIconDirectory(const uint8_t* data, size_t size);

// The index of the entry nearest to width x height, the deepest among equally near ones; entries must not be empty.
size_t PickIcon(const std::vector<TIconEntry>& entries, int width, int height);

}  // namespace vx
