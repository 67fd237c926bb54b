// The splash window's stored outline: the picture's pixels that are not the
// magenta key, as the rectangles of a window region ("FormShape" stream).
#pragma once

#include "PaintImage.h"

#include <cstdint>
#include <vector>

namespace vx {

std::vector<uint8_t> SplashShapeStream(const TPaintImage& picture);

}  // namespace vx
