/*
 * Builds icon files in memory and checks that ReadIconDirectory turns their directory into
 * TIconEntry values, that PickIcon picks an image for a wanted size, and that broken data raises
 * EInvalidGraphic. The IconFile helper writes a 6-byte header (zero, type, image count) and then
 * one 16-byte entry per image. Each entry's offset points past the directory and the images before
 * it, and the file is padded with 0xAB up to the last image's end. Each refusal case changes one
 * thing in such a file and names the piece of the message it expects.
 */
#include "framework/portable/IconFile.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

// The entry fields the tests vary; a width or height of 0 is read back as 256.
struct TEntrySpec {
    uint8_t Width, Height;
    uint16_t BitCount;
    uint32_t Size;
};

// Appends value as count little-endian bytes, lowest first: Put(b, 0x1234, 2) adds 0x34 then 0x12.
void Put(std::vector<uint8_t>& bytes, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
}

// A directory followed by each image's bytes, in order.
std::vector<uint8_t> IconFile(const std::vector<TEntrySpec>& specs, uint16_t type = 1) {
    std::vector<uint8_t> bytes;
    Put(bytes, 0, 2);
    Put(bytes, type, 2);
    Put(bytes, uint32_t(specs.size()), 2);
    // Images start right after the directory; with four entries the first one lies at 6 + 16 * 4 =
    // 70.
    uint32_t offset = uint32_t(6 + 16 * specs.size());
    for (const TEntrySpec& spec : specs) {
        // Width, height, colour count and a reserved byte; planes (1), bit count, size and offset
        // follow.
        bytes.insert(bytes.end(), {spec.Width, spec.Height, 0, 0});
        Put(bytes, 1, 2);
        Put(bytes, spec.BitCount, 2);
        Put(bytes, spec.Size, 4);
        Put(bytes, offset, 4);
        offset += spec.Size;
    }
    // Growing to the last image's end fills every image's bytes with 0xAB.
    bytes.resize(offset, 0xAB);
    return bytes;
}

TEST(IconFileTest, ReadsEntriesAndPicksTheNearestSize) {
    // Sizes 10, 20, 30 and 5 give offsets 70, 80, 100 and 130; the last entry's 0 x 0 stands for
    // 256 x 256.
    const std::vector<uint8_t> file = IconFile({{16, 16, 4, 10}, {32, 32, 4, 20}, {32, 32, 32, 30}, {0, 0, 32, 5}});
    const std::vector<TIconEntry> entries = ReadIconDirectory(file.data(), file.size());
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].Offset, 70u);
    EXPECT_EQ(entries[1].Offset, 80u);
    EXPECT_EQ(entries[2].Size, 30u);
    EXPECT_EQ(entries[3].Width, 256);
    EXPECT_EQ(entries[3].Height, 256);
    EXPECT_EQ(PickIcon(entries, 16, 16), 0u);
    EXPECT_EQ(PickIcon(entries, 32, 32), 2u) << "the deeper of two 32 x 32 images";
    // 20 x 20 has no exact match, and the 16 x 16 image is picked over the 32 x 32 ones.
    EXPECT_EQ(PickIcon(entries, 20, 20), 0u);
    EXPECT_EQ(PickIcon(entries, 200, 200), 3u);
}

TEST(IconFileTest, RefusesWhatIsNoIconFile) {
    std::vector<uint8_t> pastTheEnd = IconFile({{16, 16, 4, 10}});
    // Dropping the last byte leaves the only image one byte short of its stated size.
    pastTheEnd.pop_back();
    std::vector<uint8_t> shortDirectory = IconFile({{16, 16, 4, 10}, {32, 32, 4, 10}});
    // 30 bytes hold the header and the first entry (6 + 16 = 22) but not all of the second, which
    // would end at 38.
    shortDirectory.resize(30);
    std::vector<uint8_t> hugeOffset = IconFile({{16, 16, 4, 10}});
    // Bytes 18 to 21 are the first entry's offset field (6 + 12), so it becomes 0xFFFFFFFF.
    hugeOffset[18] = hugeOffset[19] = hugeOffset[20] = hugeOffset[21] = 0xFF;
    const struct {
        const char* Name;
        std::vector<uint8_t> Data;
        const char* Message;
    } cases[] = {
        {"empty", {}, "too short"},
        {"a cursor file", IconFile({{16, 16, 4, 10}}, 2), "no icon file"},
        {"a bitmap file", {'B', 'M', 0, 0, 0, 0, 0, 0}, "no icon file"},
        {"no images", IconFile({}), "holds no image"},
        {"directory cut short", shortDirectory, "directory runs past"},
        {"image cut short", pastTheEnd, "outside the file"},
        {"offset past the end", hugeOffset, "outside the file"},
        {"empty image", IconFile({{16, 16, 4, 0}}), "outside the file"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        try {
            ReadIconDirectory(test.Data.data(), test.Data.size());
            // Reaching this line means bad data was accepted.
            ADD_FAILURE() << "read";
        } catch (const EInvalidGraphic& e) {
            EXPECT_NE(e.Message().find(test.Message), String::npos) << e.Message();
        }
    }
}

}  // namespace
}  // namespace vx
