// JPEG files of 24-bit pictures, written with libjpeg (the about box's picture).
#pragma once

#include "framework/portable/RawImage.h"

#include <cstdint>
#include <vector>

namespace vx {

// quality from 1 to 100. Raises EInvalidGraphic for an empty picture or when libjpeg fails.
std::vector<uint8_t> EncodeJpeg(const TRawImage& image, int quality);

}  // namespace vx
