// libjpeg ends a fatal error by calling error_exit, which must not return:
// ours jumps back to the setjmp in Compress. No frame between that setjmp and
// a libjpeg call holds an object with a destructor, so the jump skips nothing.
#include "JpegFile.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace vx {

namespace {

struct TJpegErrors {
    jpeg_error_mgr Base;  // first member, so libjpeg's pointer to it leads back here
    std::jmp_buf Landing;
};

[[noreturn]] void LeaveLibrary(j_common_ptr info) {
    std::longjmp(reinterpret_cast<TJpegErrors*>(info->err)->Landing, 1);
}

// rows holds the picture as RGB rows; out and outSize receive a buffer libjpeg allocated with malloc.
bool Compress(const uint8_t* rows, int width, int height, int quality, unsigned char*& out, unsigned long& outSize) {
    jpeg_compress_struct info{};
    TJpegErrors errors{};
    info.err = jpeg_std_error(&errors.Base);
    errors.Base.error_exit = LeaveLibrary;
    if (setjmp(errors.Landing)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(rows + size_t(info.next_scanline) * size_t(width) * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::vector<uint8_t> EncodeJpeg(const TRawImage& image, int quality) {
    if (image.Empty()) throw EInvalidGraphic("An empty picture cannot be written as JPEG");
    std::vector<uint8_t> rgb;
    rgb.reserve(size_t(image.Width) * size_t(image.Height) * 3);
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            const uint8_t* p = image.Pixel(x, y);
            rgb.insert(rgb.end(), {p[2], p[1], p[0]});
        }
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    const bool done = Compress(rgb.data(), image.Width, image.Height, quality, out, outSize);
    std::vector<uint8_t> file;
    if (done) file.assign(out, out + outSize);
    std::free(out);
    if (!done) throw EInvalidGraphic("libjpeg could not write the picture");
    return file;
}

}  // namespace vx
