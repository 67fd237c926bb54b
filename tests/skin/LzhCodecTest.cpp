#include "framework/portable/Streams.h"
#include "skin/WinConvert.h"
#include "skin/tools/LzhEncoder.h"

#include <gtest/gtest.h>

#include <random>

namespace vx {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes Decode(const Bytes& blob) { return LzhDecode(blob.data(), blob.size()).Bytes; }

Bytes RandomBytes(size_t n, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(n);
    for (uint8_t& b : bytes) b = uint8_t(random());
    return bytes;
}

Bytes Repeated(const Bytes& block, size_t times) {
    Bytes out;
    for (size_t i = 0; i < times; ++i) out.insert(out.end(), block.begin(), block.end());
    return out;
}

// Rows of a skin-like bitmap: long runs of one colour with a few stray pixels.
Bytes BitmapLike(size_t n) {
    Bytes out(n);
    std::mt19937 random(7);
    for (size_t i = 0; i < n; ++i) out[i] = (i / 3000) % 2 ? uint8_t(0xFF) : uint8_t(i % 3 == 1 ? 0 : 0xFF);
    for (size_t k = 0; k < n / 500; ++k) out[random() % n] = uint8_t(random());
    return out;
}

// Streams worked out by hand from the starting tree, where the leaf of
// symbol s sits at node s and node j >= 314 pairs nodes 2(j - 314) and
// 2(j - 314) + 1: a symbol's code is the parity of each node on its path.
TEST(LzhCodecTest, DecodesStreamsWorkedOutByHand) {
    struct Case {
        const char* what;
        Bytes blob;
        Bytes expected;
    };
    const Case cases[] = {
        // 'A' = 65: 1 1 1 0 0 1 1 0 1.
        {"one literal", {1, 0, 0, 0, 0xE6, 0x80}, Text("A")},
        // Length 3 (symbol 256): 1 0 0 0 1 1 0 0; position 100: prefix 0010, low bits 100100.
        {"match in the blank fill", {3, 0, 0, 0, 0x8C, 0x29, 0x00}, Text("   ")},
        // The same match with its last bits missing: they read as zeros.
        {"match cut short", {3, 0, 0, 0, 0x8C}, Text("   ")},
        {"nothing announced", {0, 0, 0, 0, 0xFF, 0xFF}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.blob), c.expected) << c.what;
}

TEST(LzhCodecTest, EncoderWritesTheCodesTheDecoderReads) {
    EXPECT_EQ(LzhEncode(Text("A").data(), 1), Bytes({1, 0, 0, 0, 0xE6, 0x80}));
    // The nearest blank of the fill is at distance 1, position 0: prefix 000 and six zero bits.
    EXPECT_EQ(LzhEncode(Text("   ").data(), 3), Bytes({3, 0, 0, 0, 0x8C, 0x00, 0x00}));
    EXPECT_EQ(LzhEncode(nullptr, 0), Bytes({0, 0, 0, 0}));
}

TEST(LzhCodecTest, RoundTripsAndConsumesTheWholeStream) {
    struct Case {
        const char* what;
        Bytes input;
    };
    const Case cases[] = {
        {"empty", {}},
        {"one byte", {0x42}},
        {"tiny", Text("abc")},
        {"blanks reaching into the fill", Text(std::string(5000, ' ') + "x" + std::string(70, ' '))},
        {"one byte repeated", Bytes(100000, 'a')},
        {"a block repeated at the largest distance", Repeated(RandomBytes(4096, 1), 3)},
        {"a block repeated just past the window", Repeated(RandomBytes(4097, 2), 3)},
        {"text", Repeated(Text("[Personality]\r\nTop=f-top.bmp\r\nTopFrame=2\r\n"), 300)},
        // Random bytes are nearly all literals: some nine rebuilds of the tree.
        {"random", RandomBytes(300000, 3)},
        // Long enough for two rebuilds with matches of every kind mixed in.
        {"bitmap-like", BitmapLike(800000)},
    };
    for (const Case& c : cases) {
        const Bytes blob = LzhEncode(c.input.data(), c.input.size());
        const TLzhDecoded decoded = LzhDecode(blob.data(), blob.size());
        EXPECT_TRUE(decoded.Bytes == c.input) << c.what;
        EXPECT_EQ(decoded.BytesFetched, blob.size() - 4) << c.what;
    }
}

TEST(LzhCodecTest, ReadsZeroBitsPastTheEnd) {
    const Bytes input = BitmapLike(20000);
    Bytes blob = LzhEncode(input.data(), input.size());
    // The encoder pads its last byte with zero bits; more zero bytes change nothing.
    Bytes padded = blob;
    padded.insert(padded.end(), 8, 0);
    EXPECT_EQ(Decode(padded), input);
    // A stream cut short still yields the announced size, whatever its bytes.
    blob.resize(blob.size() / 2);
    EXPECT_GE(Decode(blob).size(), input.size());
}

TEST(LzhCodecTest, CompletesTheLastMatchPastTheAnnouncedSize) {
    // One literal, then one match of 60.
    Bytes blob = LzhEncode(Bytes(61, 'a').data(), 61);
    blob[0] = 2;
    EXPECT_EQ(Decode(blob), Bytes(61, 'a'));
}

TEST(LzhCodecTest, RefusesSizesItCannotTrust) {
    const uint32_t tooLarge = LzhMaxDecodedSize + 1;
    const Bytes hostile{uint8_t(tooLarge), uint8_t(tooLarge >> 8), uint8_t(tooLarge >> 16), uint8_t(tooLarge >> 24)};
    EXPECT_THROW(Decode(hostile), ElzhException);
    EXPECT_THROW(Decode(Bytes{1, 0, 0}), ElzhException);
    const Bytes huge(size_t(LzhMaxDecodedSize) + 1);
    EXPECT_THROW(LzhEncode(huge.data(), huge.size()), ElzhException);
}

TEST(LzhCodecTest, StreamFrontEndDecodesBetweenPositions) {
    const Bytes input = Repeated(Text("skin "), 50);
    const Bytes blob = LzhEncode(input.data(), input.size());
    TMemoryStream source, sink;
    source.WriteBuffer(blob.data(), blob.size());
    source.WriteBuffer("tail", 4);
    source.SetPosition(4);
    sink.WriteBuffer("head", 4);

    TLZH lzh;
    lzh.Source = &source;
    lzh.Sink = &sink;
    lzh.Decode(uint32_t(input.size()));
    // A byte-at-a-time reader keeps at least nine bits, so it has fetched one byte of the tail.
    EXPECT_EQ(source.Position(), int64_t(blob.size()) + 1);
    ASSERT_EQ(sink.Size(), int64_t(4 + input.size()));
    EXPECT_TRUE(std::equal(input.begin(), input.end(), sink.Memory() + 4));

    // Nothing announced: no bit is read.
    source.SetPosition(4);
    lzh.Decode(0);
    EXPECT_EQ(source.Position(), 4);
}

}  // namespace
}  // namespace vx
