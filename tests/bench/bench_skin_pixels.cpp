// The skin's drawing for a 612 x 700 window, the size of the main window:
// composing its picture from a skin element (the blit that follows is one
// call of the system's), and finding the rectangles of a window region when
// the picture has transparent borders.
#include "skin/NineSlice.h"
#include "skin/SkinRegion.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int WindowWidth = 612, WindowHeight = 700;

// Three 64 x 64 frames side by side with a pattern, so nothing is uniform.
vx::TRawImage ElementImage() {
    vx::TRawImage image;
    image.Allocate(3 * 64, 64, 24);
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            uint8_t* p = image.Pixel(x, y);
            p[0] = uint8_t(x * 3), p[1] = uint8_t(y * 5), p[2] = uint8_t(x ^ y);
        }
    return image;
}

void BM_ComposeWindow(benchmark::State& state) {
    const vx::TRawImage image = ElementImage();
    const bool tile = state.range(0) != 0;
    state.SetLabel(tile ? "tiled centre" : "stretched centre");
    for (auto _ : state) {
        vx::TRawImage picture = vx::ComposeNineSlice(WindowWidth, WindowHeight, image, {8, 24, 8, 8}, {3, 2}, tile);
        benchmark::DoNotOptimize(picture.Pixels.data());
    }
}

// A window picture whose corners are cut round and whose left and right
// borders are transparent four pixels wide, as a shaped skin draws it.
vx::TRawImage ShapedWindow() {
    vx::TRawImage picture =
        vx::ComposeNineSlice(WindowWidth, WindowHeight, ElementImage(), {8, 24, 8, 8}, {3, 1}, false);
    for (int y = 0; y < picture.Height; ++y) {
        const int corner = y < 12 ? 12 - y : y >= picture.Height - 12 ? y - (picture.Height - 13) : 0;
        const int border = std::max(corner, 4);
        for (int x = 0; x < picture.Width; ++x)
            if (x < border || x >= picture.Width - border) {
                uint8_t* p = picture.Pixel(x, y);
                p[0] = 255, p[1] = 0, p[2] = 255;
            }
    }
    return picture;
}

void BM_RegionOfWindow(benchmark::State& state) {
    const vx::TRawImage picture = ShapedWindow();
    size_t rectangles = 0;
    for (auto _ : state) {
        const std::vector<vx::TRectBatch> batches = vx::RegionRectangles(picture, 0, 0, vx::SkinKeyRange());
        rectangles = 0;
        for (const vx::TRectBatch& batch : batches) rectangles += batch.size();
        benchmark::DoNotOptimize(rectangles);
    }
    state.counters["rectangles"] = double(rectangles);
}

BENCHMARK(BM_ComposeWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegionOfWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
