// Pictures whose pixels tell where they came from, for the tests of the
// skin's drawing: blue is the source column, green the source row, red 200.
#pragma once

#include "framework/portable/RawImage.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vx::test {

inline TRawImage Numbered(int width, int height, int bits = 24) {
    TRawImage image;
    image.Allocate(width, height, bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.Pixel(x, y);
            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = 200;
            if (bits == 32) p[3] = 0xAA;
        }
    return image;
}

// Where a composed pixel came from; (-1, -1) for black, what nothing drew.
inline std::pair<int, int> SourceOf(const TRawImage& image, int x, int y) {
    const uint8_t* p = image.Pixel(x, y);
    if (p[2] == 0) return {-1, -1};
    return {p[0], p[1]};
}

// Pixel (x, y) of picture must come from source (columns[x], rows[y]), or be
// black where either is -1; the picture is as large as the two lists say.
inline void ExpectSources(const TRawImage& picture, const std::vector<int>& columns, const std::vector<int>& rows,
                          const std::string& what) {
    ASSERT_EQ(picture.Width, int(columns.size())) << what;
    ASSERT_EQ(picture.Height, int(rows.size())) << what;
    ASSERT_EQ(picture.BitsPerPixel, 32) << what;
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            const bool black = columns[size_t(x)] < 0 || rows[size_t(y)] < 0;
            const std::pair<int, int> expected =
                black ? std::pair{-1, -1} : std::pair{columns[size_t(x)], rows[size_t(y)]};
            EXPECT_EQ(SourceOf(picture, x, y), expected) << what << " at " << x << "," << y;
            EXPECT_EQ(picture.Pixel(x, y)[3], 0) << what << " at " << x << "," << y;
        }
}

}  // namespace vx::test
