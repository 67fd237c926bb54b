#include "SplashShape.h"

#include "components/ShapeStream.h"

namespace vx {

namespace {

bool Keyed(const TPaintImage& picture, int x, int y) {
    const TRgb c = picture.At(x, y);
    return c.R == Magenta.R && c.G == Magenta.G && c.B == Magenta.B;
}

// The runs of one row that are part of the window, as [left, right) pairs.
std::vector<std::pair<int, int>> RowRuns(const TPaintImage& picture, int y) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < picture.Width();) {
        if (Keyed(picture, x, y)) {
            ++x;
            continue;
        }
        const int left = x;
        while (x < picture.Width() && !Keyed(picture, x, y)) ++x;
        runs.emplace_back(left, x);
    }
    return runs;
}

}  // namespace

// Rows with the same runs share one band of rectangles, as the system's own
// regions are made.
std::vector<uint8_t> SplashShapeStream(const TPaintImage& picture) {
    std::vector<TShapeRect> rects;
    for (int y = 0; y < picture.Height();) {
        const auto runs = RowRuns(picture, y);
        int bottom = y + 1;
        while (bottom < picture.Height() && RowRuns(picture, bottom) == runs) ++bottom;
        for (const auto& [left, right] : runs) rects.push_back({left, y, right, bottom});
        y = bottom;
    }
    TMemoryStream stream;
    WriteShapeStream(stream, MakeRegionData(rects));
    const auto* bytes = static_cast<const uint8_t*>(stream.Memory());
    return std::vector<uint8_t>(bytes, bytes + stream.Size());
}

}  // namespace vx
