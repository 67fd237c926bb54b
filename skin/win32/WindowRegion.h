// A window region from a picture, leaving out its transparent colours.
#pragma once

#include "framework/win32/GdiObjects.h"
#include "skin/SkinRegion.h"

namespace vx {

// The pixels of picture outside key, moved by (dx, dy): made from
// RegionRectangles' batches, each one ExtCreateRegion combined into the
// result. Empty for a picture that is all key. Raises EInvalidGraphic when
// the system cannot make the region.
TGdiRegion RegionFromBitmap(const TRawImage& picture, int dx, int dy, const TKeyRange& key);

}  // namespace vx
