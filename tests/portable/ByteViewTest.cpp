/*
 * Tests ByteView, a bounds-checked little-endian reader over a byte buffer. It sends every failure
 * to an exit function given by the caller, together with an optional name and an optional overrun
 * message. Refuse throws the combined text so that RefusalOf can capture it. The free
 * Put/Get/Append helpers are checked against the same byte order.
 */
#include "framework/portable/ByteView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace vx {
namespace {

// Raises what the view hands its exit, so the test can read both parts.
void Refuse(const String& name, const String& why) { throw EReadError(name + ": " + why); }

// Returns the message of an EReadError, or "no refusal" if the read went through.
String RefusalOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const EReadError& e) {
        return e.Message();
    }
    return "no refusal";
}

// Values are assembled low byte first, so U16(0) is 0x02 shifted left by 8 plus 0x01, giving
// 0x0201. The signed reads reinterpret the same bits.
TEST(ByteViewTest, ReadsLittleEndianNumbersInsideItsBytes) {
    const uint8_t bytes[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0xF8};
    const ByteView view(bytes, sizeof bytes, Refuse);
    EXPECT_EQ(view.U8(7), 0xF8);
    EXPECT_EQ(view.U16(0), 0x0201);
    EXPECT_EQ(view.S16(6), int16_t(0xF807));
    EXPECT_EQ(view.U32(4), 0xF8070605u);
    EXPECT_EQ(view.S32(4), int32_t(0xF8070605u));
    EXPECT_EQ(view.U64(0), 0xF807060504030201ull);
    EXPECT_EQ(view.Span(8, 0), bytes + 8) << "nothing at the very end is still inside";
}

// Each overrun message gives the count, the offset and the buffer size. An offset plus count that
// would wrap past the maximum size_t is refused, not wrapped. Has applies the same check without
// calling the exit.
TEST(ByteViewTest, EveryReadPastTheEndLeavesThroughTheExit) {
    const uint8_t bytes[6] = {};
    const String name = "data.bin";
    const ByteView view(bytes, sizeof bytes, Refuse, name);
    constexpr std::size_t huge = std::numeric_limits<std::size_t>::max();
    struct Case { const char* what; std::function<void()> read; String refusal; };
    const Case cases[] = {
        {"one byte past", [&] { view.U8(6); }, "data.bin: 1 bytes needed at offset 6, the file ends at 6"},
        {"a number across the end", [&] { view.U32(4); }, "data.bin: 4 bytes needed at offset 4, the file ends at 6"},
        {"eight bytes of six", [&] { view.U64(0); }, "data.bin: 8 bytes needed at offset 0, the file ends at 6"},
        {"an offset that would wrap", [&] { view.Span(huge, 2); },
         "data.bin: 2 bytes needed at offset " + std::to_string(huge) + ", the file ends at 6"},
        {"a count that would wrap", [&] { view.Span(2, huge); },
         "data.bin: " + std::to_string(huge) + " bytes needed at offset 2, the file ends at 6"},
        {"a refusal of the decoder's own", [&] { view.Fail("no magic"); }, "data.bin: no magic"},
    };
    for (const Case& c : cases) EXPECT_EQ(RefusalOf(c.read), c.refusal) << c.what;
    EXPECT_FALSE(view.Has(huge, 2));
    EXPECT_TRUE(view.Has(6, 0));
}

// A custom overrun message replaces the default text. Because the name is Unnamed, Refuse's prefix
// is just ": ".
TEST(ByteViewTest, ADecoderMayNameItsOwnOverrun) {
    const uint8_t bytes[3] = {};
    const ByteView view(bytes, sizeof bytes, Refuse, ByteView::Unnamed(), "the header is cut short");
    EXPECT_EQ(RefusalOf([&] { view.U32(0); }), ": the header is cut short");
}

// The Append helpers push the low byte first, in the same order as Put.
TEST(ByteViewTest, WritesWhatItReads) {
    uint8_t bytes[8] = {};
    PutU16(bytes, 0xBEEF);
    PutU32(bytes + 2, 0xDEADC0DE);
    EXPECT_EQ(GetU16(bytes), 0xBEEF);
    EXPECT_EQ(GetU32(bytes + 2), 0xDEADC0DEu);
    PutU64(bytes, 0x0123456789ABCDEFull);
    EXPECT_EQ(GetU64(bytes), 0x0123456789ABCDEFull);
    std::vector<uint8_t> out;
    AppendU16(out, 0x0102);
    AppendU32(out, 0x03040506);
    EXPECT_EQ(out, (std::vector<uint8_t>{0x02, 0x01, 0x06, 0x05, 0x04, 0x03}));
}

}  // namespace
}  // namespace vx
