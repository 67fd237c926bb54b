// JPEG files made with libjpeg for tests: two blocks of one colour each, side by side.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace vx::test {

using TSamples = std::array<uint8_t, 4>;  // one pixel as the encoder takes it, unused tail ignored

struct TJpegSpec {
    int Width;
    int Height;
    J_COLOR_SPACE InputSpace;
    J_COLOR_SPACE FileSpace;
    int Components;
    TSamples Left;   // the first eight columns
    TSamples Right;  // the rest
};

// Encodes at quality 95 without chroma subsampling, so each 8 x 8 block of one
// colour decodes to nearly that colour.
inline std::vector<uint8_t> EncodeJpeg(const TJpegSpec& spec) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = spec.Width;
    info.image_height = spec.Height;
    info.input_components = spec.Components;
    info.in_color_space = spec.InputSpace;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, spec.FileSpace);
    for (int i = 0; i < info.num_components; ++i)
        info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(spec.Width * spec.Components);
    for (int x = 0; x < spec.Width; ++x) {
        const TSamples& samples = x < 8 ? spec.Left : spec.Right;
        std::memcpy(&row[x * spec.Components], samples.data(), spec.Components);
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> jpeg(buffer, buffer + size);
    std::free(buffer);
    return jpeg;
}

}  // namespace vx::test
