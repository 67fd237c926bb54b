// Loading the elements of a skin as large as the largest stored skins:
// decoding, the directory, the INI and every bitmap.
#include "framework/portable/BmpImage.h"
#include "skin/WinConvert.h"
#include "skin/WinSkinData.h"
#include "skin/tools/SkinArchiveWriter.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using Bytes = std::vector<uint8_t>;

// A frame-like bitmap: a flat face, a darker border and a few stray pixels.
Bytes FrameBitmap(int width, int height, std::mt19937& random) {
    vx::TRawImage image;
    image.Allocate(width, height);
    const uint8_t face[3] = {uint8_t(random()), uint8_t(random()), uint8_t(random())};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool edge = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
            for (int c = 0; c < 3; ++c) image.Pixel(x, y)[c] = edge ? uint8_t(face[c] / 2) : uint8_t(face[c] + y);
            if (random() % 64 == 0) image.Pixel(x, y)[0] = uint8_t(random());
        }
    return vx::EncodeBmp(image);
}

const Bytes& LargestSkin() {
    static const Bytes blob = [] {
        std::mt19937 random(767903);
        const char* const sections[] = {"Progress", "GroupBoxEdge", "GroupBox", "Toolbars", "Tabs",
                                        "StatusBarEdges", "ComboButton", "SunkEdge", "ExtraImages", "Headerbar",
                                        "MenuItem", "MenuBackground", "Scrollbar", "HorzScroll", "VertScroll",
                                        "HorzScrollThumb", "VertScrollThumb", "Trackbar.ThumbHorz",
                                        "Trackbar.ThumbVert", "UpDown.Horz", "UpDown.Vert"};
        std::string ini = "[TitlebarSkin]\r\nSkinName=Largest\r\n[Personality]\r\n";
        std::vector<vx::TSkinArchiveEntry> entries(1);
        const auto add = [&](const std::string& name, int width, int height) {
            entries.push_back({name, FrameBitmap(width, height, random)});
        };
        for (const char* border : {"Left", "Right", "Top", "Bottom"}) {
            ini += std::string(border) + "=f-" + border + ".bmp\r\n" + border + "Frame=2\r\n";
            add(std::string("f-") + border + ".bmp", 200, 60);
        }
        ini += "TextBack=title.bmp\r\nmenuBar=menubar.bmp\r\n";
        add("title.bmp", 300, 30);
        add("menubar.bmp", 200, 40);
        for (int b = 0; b < 8; ++b) {
            ini += "[Button" + std::to_string(b) + "]\r\nAction=" + std::to_string(b) + "\r\nButtonImage=b" +
                   std::to_string(b) + ".bmp\r\n";
            add("b" + std::to_string(b) + ".bmp", 108, 18);
        }
        ini += "[Buttons]\r\nBitmap=button.bmp\r\nCheckButton=check.bmp\r\nRadioButton=radio.bmp\r\n";
        add("button.bmp", 400, 25);
        add("check.bmp", 208, 13);
        add("radio.bmp", 208, 13);
        ini += "[MDICONTROLS]\r\nImage=mdi.bmp\r\n";
        add("mdi.bmp", 192, 16);
        for (const char* section : sections) {
            const std::string image = std::string(section) + ".bmp";
            ini += std::string("[") + section + "]\r\nImage=" + image + "\r\nBitmap=" + image + "\r\n";
            add(image, 180, 40);
        }
        entries[0] = {"largest.ini", Bytes(ini.begin(), ini.end())};
        return vx::PackSkinArchive(entries);
    }();
    return blob;
}

void BM_LoadLargestSkin(benchmark::State& state) {
    const Bytes& blob = LargestSkin();
    for (auto _ : state) {
        vx::TSkinElements skin;
        benchmark::DoNotOptimize(skin.LoadSkin(blob.data(), blob.size()));
    }
    state.counters["blob_bytes"] = double(blob.size());
    state.counters["decoded_bytes"] = double(vx::LzhAnnouncedSize(blob.data(), blob.size()));
}

BENCHMARK(BM_LoadLargestSkin)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
