// The "FormShape" stream: the splash window's shape round trip, an empty
// stream, and damaged streams refused before anything is allocated.
#include "components/ShapeStream.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

// 804 one-pixel rows of rectangles, ordered by top then left, with the
// splash window's bounding rectangle 11, 13, 563, 75.
std::vector<TShapeRect> SplashLikeRects() {
    // Rows 0 to 59 hold 13 rectangles and rows 60 and 61 hold 12, so 60 × 13 + 2 × 12 = 804; each
    // row is one pixel high, from 13 + row to 14 + row, which puts the last bottom at 75.
    std::vector<TShapeRect> rects;
    for (int row = 0; row < 62; ++row) {
        const int count = row < 60 ? 13 : 12;
        for (int i = 0; i < count; ++i) {
            const int left = 11 + i * 42;
            // Rectangles start 42 pixels apart from 11, each 20 wide; only the last one of row 0
            // reaches 563 instead of 11 + 12 × 42 + 20 = 535, so it alone sets the right edge of
            // the bounds.
            rects.push_back(TShapeRect{left, 13 + row, row == 0 && i == count - 1 ? 563 : left + 20, 14 + row});
        }
    }
    return rects;
}

TMemoryStream StreamOf(const TRegionBytes& bytes) {
    TMemoryStream stream;
    if (!bytes.empty()) stream.WriteBuffer(bytes.data(), bytes.size());
    stream.SetPosition(0);
    return stream;
}

// Each value goes out as four little-endian bytes, lowest byte first, the form the tests give the
// length word and the region header.
TRegionBytes Le32(std::initializer_list<uint32_t> values) {
    TRegionBytes out;
    for (uint32_t v : values)
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    return out;
}

TRegionBytes Concat(TRegionBytes a, const TRegionBytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ShapeStreamTest, TheSplashShapeRoundTrips) {
    const std::vector<TShapeRect> rects = SplashLikeRects();
    ASSERT_EQ(rects.size(), 804u);
    const TRegionBytes data = MakeRegionData(rects);
    // A 32-byte header plus 16 bytes per rectangle gives 32 + 804 × 16 = 12896; the stream puts a
    // four-byte length word before it, giving 12900.
    EXPECT_EQ(data.size(), 12896u);

    TMemoryStream stream;
    WriteShapeStream(stream, data);
    ASSERT_EQ(stream.Size(), 12900);
    EXPECT_EQ(TRegionBytes(stream.Memory(), stream.Memory() + 4), Le32({12896}));
    stream.SetPosition(0);
    const std::optional<TRegionBytes> read = ReadShapeStream(stream);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, data);

    const std::optional<TShape> shape = ParseRegionData(read->data(), read->size());
    ASSERT_TRUE(shape.has_value());
    EXPECT_EQ(shape->Bounds, (TShapeRect{11, 13, 563, 75}));
    EXPECT_EQ(shape->Rects, rects);
}

TEST(ShapeStreamTest, AnEmptyStreamIsNoShapeAndNoShapeWritesNothing) {
    TMemoryStream empty;
    EXPECT_FALSE(ReadShapeStream(empty).has_value());
    WriteShapeStream(empty, TRegionBytes());
    EXPECT_EQ(empty.Size(), 0);

    // A length of zero reads as present but empty, unlike a stream with no bytes at all, which
    // reads as no shape.
    TMemoryStream zeroLength = StreamOf(Le32({0}));
    const std::optional<TRegionBytes> read = ReadShapeStream(zeroLength);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->empty());
}

TEST(ShapeStreamTest, DamagedStreamsAreRefused) {
    const TRegionBytes rect = Le32({1, 2, 3, 4});
    // A well-formed region of 48 bytes: a header of size 32, kind 1, one rectangle, a size of 16
    // and bounds 1, 2, 3, 4, then that one rectangle.
    const TRegionBytes good = Concat(Le32({32, 1, 1, 16, 1, 2, 3, 4}), rect);
    const struct {
        const char* What;
        TRegionBytes Stream;
    } cases[] = {
        {"a length cut short", {0x30, 0x00, 0x00}},
        {"a length far beyond the bytes", Concat(Le32({0xFFFFFFFF}), good)},
        {"a length one beyond the bytes", Concat(Le32({49}), good)},
        {"a header of another size", Concat(Le32({48}), Concat(Le32({31, 1, 1, 16, 1, 2, 3, 4}), rect))},
        {"another kind of region", Concat(Le32({48}), Concat(Le32({32, 2, 1, 16, 1, 2, 3, 4}), rect))},
        {"more rectangles than bytes", Concat(Le32({48}), Concat(Le32({32, 1, 2, 32, 1, 2, 3, 4}), rect))},
        {"a count whose size wraps around",
         Concat(Le32({48}), Concat(Le32({32, 1, 0x10000001, 16, 1, 2, 3, 4}), rect))},
        {"bytes after the rectangles", Concat(Le32({52}), Concat(good, Le32({0})))},
        {"region data shorter than its header", Concat(Le32({8}), Le32({32, 1}))},
    };
    // In the wrap-around case, 0x10000001 rectangles of 16 bytes come to 0x100000010, which in 32
    // bits wraps to 16, the one rectangle present; every case must be refused with the same
    // EReadError message.
    for (const auto& c : cases) {
        TMemoryStream stream = StreamOf(c.Stream);
        try {
            ReadShapeStream(stream);
            ADD_FAILURE() << c.What << " was read";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), "Invalid FormShape data") << c.What;
        }
    }
    // The same region behind its exact length of 48 is read, so each refusal above comes from its
    // damage.
    TMemoryStream stream = StreamOf(Concat(Le32({48}), good));
    EXPECT_TRUE(ReadShapeStream(stream).has_value());
}

}  // namespace
}  // namespace vx
