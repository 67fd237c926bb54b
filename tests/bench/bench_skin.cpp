// Loading the largest of the skins we ship: decoding, the directory, the INI
// and every bitmap (the skin component does this whenever a skin arrives).
#include "skin/WinConvert.h"
#include "skin/WinSkinData.h"
#include "tools/skin-painter/SkinArt.h"

#include <benchmark/benchmark.h>

namespace {

using Bytes = std::vector<uint8_t>;

struct TLargestSkin {
    vx::String file;
    Bytes blob;
};

// Largest by decoded size, which is what loading walks through.
const TLargestSkin& LargestSkin() {
    static const TLargestSkin largest = [] {
        TLargestSkin result;
        uint32_t largestSize = 0;
        const auto& schemes = vx::SkinSchemes();
        for (size_t i = 0; i < schemes.size(); ++i) {
            Bytes blob = vx::PackSkin(schemes[i]);
            const uint32_t size = vx::LzhAnnouncedSize(blob.data(), blob.size());
            if (size > largestSize) largestSize = size, result = {vx::SkinFileName(i), std::move(blob)};
        }
        return result;
    }();
    return largest;
}

void BM_LoadLargestSkin(benchmark::State& state) {
    const TLargestSkin& skin = LargestSkin();
    state.SetLabel(skin.file);
    for (auto _ : state) {
        vx::TSkinElements elements;
        benchmark::DoNotOptimize(elements.LoadSkin(skin.blob.data(), skin.blob.size()));
    }
    state.counters["blob_bytes"] = double(skin.blob.size());
    state.counters["decoded_bytes"] = double(vx::LzhAnnouncedSize(skin.blob.data(), skin.blob.size()));
}

BENCHMARK(BM_LoadLargestSkin)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
