/*
 * Builds a window region from a picture: RegionRectangles gives batches of rectangles, each batch
 * becomes a GDI region through RGNDATA bytes and ExtCreateRegion, and each is OR-ed into a region
 * that starts empty.
 */
#include "skin/win32/WindowRegion.h"

#include "components/ShapeStream.h"

namespace vx {

namespace {

TGdiRegion RegionOf(const TRectBatch& batch) {
    std::vector<TShapeRect> rects;
    rects.reserve(batch.size());
    // Only the four edges carry over into the shape format MakeRegionData packs.
    for (const TPixelRect& r : batch) rects.push_back({r.Left, r.Top, r.Right, r.Bottom});
    const TRegionBytes data = MakeRegionData(rects);
    TGdiRegion region(ExtCreateRegion(nullptr, DWORD(data.size()), reinterpret_cast<const RGNDATA*>(data.data())));
    if (!region) throw EInvalidGraphic("Cannot make a window region");
    return region;
}

}  // namespace

TGdiRegion RegionFromBitmap(const TRawImage& picture, int dx, int dy, const TKeyRange& key) {
    TGdiRegion result(CreateRectRgn(0, 0, 0, 0));
    if (!result) throw EInvalidGraphic("Cannot make a window region");
    for (const TRectBatch& batch : RegionRectangles(picture, dx, dy, key)) {
        const TGdiRegion part = RegionOf(batch);
        if (CombineRgn(result, result, part, RGN_OR) == ERROR) throw EInvalidGraphic("Cannot make a window region");
    }
    return result;
}

}  // namespace vx
