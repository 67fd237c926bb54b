// libjpeg reports a fatal error by calling error_exit, which must not return.
// Ours jumps back to the setjmp in TDecoder::Decode, over libjpeg's C frames
// only, and the exception is thrown from there. So no frame between that
// setjmp and a libjpeg call may hold an object with a destructor.
#include "JpegImage.h"

#include <csetjmp>
#include <cstdio>
#include <limits>

#include <jpeglib.h>
#include <jerror.h>

namespace vx {
namespace {

struct TErrorManager {
    jpeg_error_mgr Base;  // first member, so libjpeg's pointer to it leads back here
    std::jmp_buf Landing;
    char Message[JMSG_LENGTH_MAX];
};

[[noreturn]] void LeaveLibrary(j_common_ptr info) {
    auto* errors = reinterpret_cast<TErrorManager*>(info->err);
    errors->Base.format_message(info, errors->Message);
    std::longjmp(errors->Landing, 1);
}

// Warnings are ignored, except data ending before the end marker: libjpeg
// would make up the missing rows in grey, and a cut file would pass as whole.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        LeaveLibrary(info);
}

uint8_t Scale(unsigned value, unsigned factor) {
    return static_cast<uint8_t>((value * factor + 127) / 255);
}

class TDecoder {
public:
    TDecoder() {
        Info.err = jpeg_std_error(&Errors.Base);
        Errors.Base.error_exit = LeaveLibrary;
        Errors.Base.emit_message = OnMessage;
    }
    // Safe also when jpeg_create_decompress never ran or failed: Info.mem is still null then.
    ~TDecoder() { jpeg_destroy_decompress(&Info); }
    TDecoder(const TDecoder&) = delete;
    TDecoder& operator=(const TDecoder&) = delete;

    // Fills image; false after a libjpeg error, whose text Message() then holds.
    bool Decode(const uint8_t* data, unsigned long size, TRawImage& image);
    const char* Message() const { return Errors.Message; }

private:
    jpeg_decompress_struct Info{};
    TErrorManager Errors{};

    void SizeImage(TRawImage& image) const;
    void ReadColourRows(TRawImage& image);
    void ReadInkRows(TRawImage& image);
};

bool TDecoder::Decode(const uint8_t* data, unsigned long size, TRawImage& image) {
    if (setjmp(Errors.Landing))
        return false;
    jpeg_create_decompress(&Info);
    jpeg_mem_src(&Info, data, size);
    jpeg_read_header(&Info, TRUE);
    SizeImage(image);
    // libjpeg turns every colour model into BGR itself except CMYK and YCCK,
    // which it only delivers as CMYK.
    const bool inked = Info.jpeg_color_space == JCS_CMYK || Info.jpeg_color_space == JCS_YCCK;
    Info.out_color_space = inked ? JCS_CMYK : JCS_EXT_BGR;
    jpeg_start_decompress(&Info);
    image.Pixels.assign(image.Stride() * image.Height, 0);
    if (inked)
        ReadInkRows(image);
    else
        ReadColourRows(image);
    jpeg_finish_decompress(&Info);
    return true;
}

// Runs before any pixel memory is taken, so a forged header cannot make us allocate gigabytes.
void TDecoder::SizeImage(TRawImage& image) const {
    const String size = std::to_string(Info.image_width) + " x " + std::to_string(Info.image_height);
    if (Info.image_width > MaxJpegSide || Info.image_height > MaxJpegSide)
        throw EInvalidGraphic("JPEG error: a picture of " + size + " pixels is larger than " +
                              std::to_string(MaxJpegSide) + " x " + std::to_string(MaxJpegSide));
    image.Width = static_cast<int>(Info.image_width);
    image.Height = static_cast<int>(Info.image_height);
    if (image.Stride() * image.Height > MaxJpegPixelBytes)
        throw EInvalidGraphic("JPEG error: a picture of " + size + " pixels needs more than " +
                              std::to_string(MaxJpegPixelBytes >> 20) + " MiB");
}

void TDecoder::ReadColourRows(TRawImage& image) {
    while (Info.output_scanline < Info.output_height) {
        JSAMPROW row = image.Pixels.data() + Info.output_scanline * image.Stride();
        jpeg_read_scanlines(&Info, &row, 1);
    }
}

// Adobe's applications, which write nearly every CMYK JPEG and all YCCK ones,
// store the inks inverted (0 = full ink) and mark the file with their marker.
void TDecoder::ReadInkRows(TRawImage& image) {
    JSAMPARRAY ink = Info.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&Info), JPOOL_IMAGE,
                                            Info.output_width * 4, 1);
    const unsigned flip = Info.saw_Adobe_marker ? 0 : 255;
    while (Info.output_scanline < Info.output_height) {
        uint8_t* out = image.Pixels.data() + Info.output_scanline * image.Stride();
        jpeg_read_scanlines(&Info, ink, 1);
        for (const JSAMPLE* in = ink[0]; in != ink[0] + Info.output_width * 4; in += 4, out += 3) {
            const unsigned light = in[3] ^ flip;
            out[0] = Scale(in[2] ^ flip, light);
            out[1] = Scale(in[1] ^ flip, light);
            out[2] = Scale(in[0] ^ flip, light);
        }
    }
}

}  // namespace

TRawImage DecodeJpeg(const uint8_t* data, size_t size) {
    // jpeg_mem_src counts in unsigned long, which has 32 bits on Windows.
    if (size > std::numeric_limits<unsigned long>::max())
        throw EInvalidGraphic("JPEG error: the data is larger than 4 GiB");
    TDecoder decoder;
    TRawImage image;
    if (!decoder.Decode(data, static_cast<unsigned long>(size), image))
        throw EInvalidGraphic(String("JPEG error: ") + decoder.Message());
    return image;
}

}  // namespace vx
