/*
 * Encodes small two-colour JPEG files with libjpeg through EncodeJpeg and checks that DecodeJpeg
 * turns each colour model into 3-byte BGR rows. Each row is padded with zeros to a multiple of 4
 * bytes. Bad input comes from cutting an encoded file short or from rewriting fields of its
 * baseline frame header with WithFrame. Each such case must raise EInvalidGraphic with libjpeg's
 * reason or the decoder's own size limits in the message.
 */
#include "framework/portable/JpegImage.h"

#include "tests/portable/JpegTestUtil.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using test::EncodeJpeg;
using test::TJpegSpec;
using TBgr = std::array<uint8_t, 3>;

// 16 x 8 RGB stored as YCbCr: red-heavy on the left eight columns, blue-heavy on the rest.
const TJpegSpec ColourBlocks{16, 8, JCS_RGB, JCS_YCbCr, 3, {200, 40, 20}, {30, 90, 220}};

// Checks each pixel against the left colour for columns 0 to 7 and the right colour after that,
// within 4 per byte because JPEG is lossy; bytes after Width * 3 must be zero.
void ExpectPixels(const TRawImage& image, const TBgr& left, const TBgr& right) {
    constexpr int tolerance = 4;
    for (int y = 0; y < image.Height; ++y) {
        const uint8_t* row = image.Pixels.data() + y * image.Stride();
        for (int x = 0; x < image.Width; ++x) {
            const TBgr& expected = x < 8 ? left : right;
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(row[x * 3 + c], expected[c], tolerance) << "pixel " << x << "," << y << " byte " << c;
        }
        for (size_t pad = image.Width * 3; pad < image.Stride(); ++pad)
            ASSERT_EQ(row[pad], 0) << "padding of row " << y;
    }
}

TEST(JpegImageTest, DecodesEveryColourModelToBgrRows) {
    struct TCase {
        const char* Name;
        TJpegSpec Picture;
        size_t Stride;
        TBgr Left, Right;
    };
    // Adobe-style CMYK (written with the Adobe marker) stores inverted inks: 255 is no ink.
    const TCase cases[] = {
        {"colour", ColourBlocks, 48, {20, 40, 200}, {220, 90, 30}},
        {"greyscale", {13, 8, JCS_GRAYSCALE, JCS_GRAYSCALE, 1, {60}, {180}}, 40, {60, 60, 60}, {180, 180, 180}},
        {"cmyk", {16, 8, JCS_CMYK, JCS_CMYK, 4, {255, 0, 0, 255}, {255, 255, 0, 128}}, 48, {0, 0, 255}, {0, 128, 128}},
        {"ycck", {10, 8, JCS_CMYK, JCS_YCCK, 4, {255, 0, 0, 255}, {255, 255, 0, 128}}, 32, {0, 0, 255}, {0, 128, 128}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        const std::vector<uint8_t> jpeg = EncodeJpeg(test.Picture);
        const TRawImage image = DecodeJpeg(jpeg.data(), jpeg.size());
        ASSERT_EQ(image.Width, test.Picture.Width);
        ASSERT_EQ(image.Height, test.Picture.Height);
        ASSERT_EQ(image.Stride(), test.Stride);
        ASSERT_EQ(image.Pixels.size(), test.Stride * test.Picture.Height);
        ExpectPixels(image, test.Left, test.Right);
    }
}

// Offset of the baseline frame header (SOF0) in a file our encoder wrote.
size_t FrameHeader(const std::vector<uint8_t>& jpeg) {
    // Stops 9 bytes early so that the bytes at +4 to +8, which WithFrame rewrites, exist.
    for (size_t i = 0; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0)
            return i;
    ADD_FAILURE() << "no SOF0 marker";
    // Returns 0 after reporting the failure, so callers still get a usable index.
    return 0;
}

// After the marker and the 2-byte length come the precision at +4, then the height and the width,
// each big-endian; a width of 16385 is written as 0x40 0x01.
std::vector<uint8_t> WithFrame(std::vector<uint8_t> jpeg, int precision, int width, int height) {
    const size_t at = FrameHeader(jpeg);
    jpeg[at + 4] = static_cast<uint8_t>(precision);
    jpeg[at + 5] = static_cast<uint8_t>(height >> 8);
    jpeg[at + 6] = static_cast<uint8_t>(height);
    jpeg[at + 7] = static_cast<uint8_t>(width >> 8);
    jpeg[at + 8] = static_cast<uint8_t>(width);
    return jpeg;
}

// Keeps the first size bytes, to cut a file short.
std::vector<uint8_t> Prefix(const std::vector<uint8_t>& jpeg, size_t size) {
    return {jpeg.begin(), jpeg.begin() + size};
}

TEST(JpegImageTest, RefusesBadDataWithLibjpegsReason) {
    const std::vector<uint8_t> jpeg = EncodeJpeg(ColourBlocks);
    struct TCase {
        const char* Name;
        std::vector<uint8_t> Data;
        const char* Message;
    };
    // Messages are matched as parts of the whole text, so the prefix or any added words may
    // differ.
    const TCase cases[] = {
        {"empty", {}, "JPEG error: Empty input file"},
        {"png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0x0D},
         "JPEG error: Not a JPEG file: starts with 0x89 0x50"},
        {"start marker only", Prefix(jpeg, 2), "Premature end of JPEG file"},
        {"cut in the headers", Prefix(jpeg, FrameHeader(jpeg) + 6), "Premature end of JPEG file"},
        {"cut in the pixel data", Prefix(jpeg, jpeg.size() - 8), "Premature end of JPEG file"},
        {"end marker missing", Prefix(jpeg, jpeg.size() - 2), "Premature end of JPEG file"},
        {"garbage after the start marker", {0xFF, 0xD8, 1, 2, 3, 4, 5, 6, 7, 8}, "Premature end of JPEG file"},
        {"12-bit samples", WithFrame(jpeg, 12, 16, 8), "Unsupported JPEG data precision 12"},
        {"zero height", WithFrame(jpeg, 8, 16, 0), "Empty JPEG image"},
        {"too wide", WithFrame(jpeg, 8, 16385, 8), "larger than 16384 x 16384"},
        {"too many bytes", WithFrame(jpeg, 8, 16384, 16384), "needs more than 256 MiB"},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        try {
            DecodeJpeg(test.Data.data(), test.Data.size());
            ADD_FAILURE() << "decoded";
        } catch (const EInvalidGraphic& e) {
            EXPECT_NE(e.Message().find(test.Message), String::npos) << e.Message();
        }
    }
}

}  // namespace
}  // namespace vx
