/*
 * Tests the skin archive reader. Archives are built with the test-side writer tools, then handed
 * either compressed to TSkinReader::Load through a memory stream, or as plain bytes to
 * LoadArchive. The tests cover lookup by name and by fragment, how the directory is split into
 * entries, refusing another version, rejecting directories that disagree with their data, the
 * entry limit, and decoder exceptions reaching the caller.
 */
#include "framework/portable/Streams.h"
#include "skin/SkinRead.h"
#include "skin/WinConvert.h"
#include "skin/tools/LzhEncoder.h"
#include "skin/tools/SkinArchiveWriter.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace vx {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

using test::TextOf;

// LzhEncode produces the compressed form that Load accepts and Load's decoder faults come from.
Bytes Compress(const Bytes& archive) { return LzhEncode(archive.data(), archive.size()); }

bool Load(TSkinReader& reader, const Bytes& blob) {
    TMemoryStream source;
    source.WriteBuffer(blob.data(), blob.size());
    return reader.Load(source);
}

// "Arrows.bmp" and "arrows.BMP" differ only in case, so they show which duplicate wins. An empty
// body and a name containing a backslash are also covered.
const std::vector<TSkinArchiveEntry> kEntries = {
    {"Arrows.bmp", Text("first arrows")},
    {"Sky Blue.INI", Text("[Personality]")},
    {"arrows.BMP", Text("second arrows")},
    {"empty.bmp", {}},
    {"skins\\bg.bmp", Text("bg")},
};

// Names are stored lower-cased. The duplicate still counts as its own entry: index 2 holds "second
// arrows", 13 bytes. ExtractEntry replaces whatever the stream held (the "stale" bytes vanish) and
// leaves it at position 0. A missing name, or a name that is only the start of one, yields an
// empty stream.
TEST(SkinReadTest, FindsEntriesInAnyLetterCaseFirstOneWinning) {
    TSkinReader reader;
    ASSERT_TRUE(Load(reader, PackSkinArchive(kEntries)));
    ASSERT_EQ(reader.EntryCount(), 5);
    EXPECT_EQ(reader.EntryName(1), "sky blue.ini");
    EXPECT_EQ(reader.EntrySize(2), 13u);

    struct Case {
        String name, expected;
    };
    const Case cases[] = {
        {"ARROWS.bmp", "first arrows"}, {"arrows.bmp", "first arrows"}, {"Sky Blue.ini", "[Personality]"},
        {"empty.bmp", ""},              {"missing.bmp", ""},            {"Skins\\BG.bmp", "bg"},
        {"arrows", ""},
    };
    TMemoryStream out;
    for (const Case& c : cases) {
        out.WriteBuffer("stale", 5);
        reader.ExtractEntry(c.name, out);
        EXPECT_EQ(TextOf(out), c.expected) << c.name;
        EXPECT_EQ(out.Position(), 0) << c.name;
    }
}

// The first entry in directory order whose lower-cased name contains the fragment wins, and its
// name is reported back. When nothing matches, the name is left as it was and the output stream is
// emptied.
TEST(SkinReadTest, FindsTheFirstEntryContainingAFragment) {
    TSkinReader reader;
    ASSERT_TRUE(Load(reader, PackSkinArchive(kEntries)));
    TMemoryStream out;
    String name = "unchanged";
    EXPECT_TRUE(reader.ExtractEntryContaining(".ini", out, name));
    EXPECT_EQ(name, "sky blue.ini");
    EXPECT_EQ(TextOf(out), "[Personality]");
    EXPECT_TRUE(reader.ExtractEntryContaining("arrows", out, name));
    EXPECT_EQ(TextOf(out), "first arrows");

    // The fragment is not lowercased, and the names are.
    name = "unchanged";
    EXPECT_FALSE(reader.ExtractEntryContaining(".INI", out, name));
    EXPECT_EQ(name, "unchanged");
    EXPECT_EQ(out.Size(), 0);
}

// Names are split at CR, LF or CRLF, so this text gives A, B, C, an empty name and Last: five
// entries, matching the five sizes. Bodies follow in directory order (a, b, c, nothing, ZZ). An
// all-default layout then loads with no entries.
TEST(SkinReadTest, ReadsTheDirectoryByTheLineRules) {
    TSkinArchiveLayout layout;
    layout.Reserved = {0xDEADBEEF, 0xFFFFFFFF};  // never read
    layout.NameText = "A\rB\nC\r\n\r\nLast";       // the empty line is an entry too
    layout.Sizes = {1, 1, 1, 0, 2};
    layout.Bodies = Text("abcZZ");
    layout.Bodies.insert(layout.Bodies.end(), 59, '!');  // a last match may run past the entries
    TSkinReader reader;
    ASSERT_TRUE(reader.LoadArchive(SkinArchiveBytes(layout)));
    ASSERT_EQ(reader.EntryCount(), 5);
    TMemoryStream out;
    reader.ExtractEntry("last", out);
    EXPECT_EQ(TextOf(out), "ZZ");
    reader.ExtractEntry("c", out);
    EXPECT_EQ(TextOf(out), "c");

    layout = {};
    ASSERT_TRUE(reader.LoadArchive(SkinArchiveBytes(layout)));
    EXPECT_EQ(reader.EntryCount(), 0);
    reader.ExtractEntry("", out);
    EXPECT_EQ(out.Size(), 0);
}

// The reader first holds a good archive. The refused load must report the message through
// OnMessage and leave no entries behind.
TEST(SkinReadTest, RefusesAnotherVersionWithTheMessage) {
    TSkinArchiveLayout layout = SkinArchiveLayout(kEntries);
    layout.Version = 10000;
    TSkinReader reader;
    ASSERT_TRUE(Load(reader, PackSkinArchive(kEntries)));
    std::vector<String> shown;
    reader.OnMessage = [&shown](const String& message) { shown.push_back(message); };
    EXPECT_FALSE(Load(reader, Compress(SkinArchiveBytes(layout))));
    EXPECT_EQ(shown, std::vector<String>{"This is Older Skin File\rPlease update to new version !"});
    EXPECT_EQ(reader.EntryCount(), 0);
}

// Writes a 32-bit value least significant byte first at offset at; the caller must make sure bytes
// at..at+3 exist.
void PutU32(Bytes& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (8 * i));
}

// Each case damages one field of a valid uncompressed archive. Offset 4 holds the name text
// length, and the size table of 4-byte values starts right after the header and the name text, at
// sizesAt. 0x80000000 read as a signed size is negative. The reader is reused across cases, and
// every failure must throw ESkinArchiveError and leave zero entries.
TEST(SkinReadTest, RefusesDirectoriesThatDoNotFitTheirData) {
    const Bytes good = SkinArchiveBytes(SkinArchiveLayout(kEntries));
    const size_t sizesAt = SkinArchiveHeaderSize + SkinArchiveLayout(kEntries).NameText.size();
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    const Case cases[] = {
        {"no room for the version", [](Bytes& b) { b.resize(3); }},
        {"header cut short", [](Bytes& b) { b.resize(12); }},
        {"name text past the end", [](Bytes& b) { PutU32(b, 4, uint32_t(b.size())); }},
        {"name text length near 4 GiB", [](Bytes& b) { PutU32(b, 4, 0xFFFFFFF0); }},
        {"size table cut short", [&](Bytes& b) { b.resize(sizesAt + 7); }},
        {"entry past the end", [&](Bytes& b) { PutU32(b, sizesAt + 4, 1000); }},
        {"negative size", [&](Bytes& b) { PutU32(b, sizesAt, 0x80000000); }},
        {"bodies cut short", [](Bytes& b) { b.pop_back(); }},
    };
    TSkinReader reader;
    for (const Case& c : cases) {
        Bytes damaged = good;
        c.damage(damaged);
        EXPECT_THROW(reader.LoadArchive(damaged), ESkinArchiveError) << c.what;
        EXPECT_EQ(reader.EntryCount(), 0) << c.what;
    }
}

// Exactly SkinMaxEntries entries load. One more is refused both by the reader and by the writer's
// SkinArchiveLayout.
TEST(SkinReadTest, HoldsAtMost1001Entries) {
    TSkinArchiveLayout layout;
    for (int i = 0; i < SkinMaxEntries; ++i) layout.NameText += "e\r\n";
    layout.Sizes.assign(size_t(SkinMaxEntries), 0);
    TSkinReader reader;
    EXPECT_TRUE(reader.LoadArchive(SkinArchiveBytes(layout)));
    EXPECT_EQ(reader.EntryCount(), SkinMaxEntries);

    layout.NameText += "e\r\n";
    layout.Sizes.push_back(0);
    EXPECT_THROW(reader.LoadArchive(SkinArchiveBytes(layout)), ESkinArchiveError);
    EXPECT_THROW(SkinArchiveLayout(std::vector<TSkinArchiveEntry>(size_t(SkinMaxEntries) + 1, {"e", {}})),
                 ESkinArchiveError);
}

// Input that the decoder rejects surfaces as ElzhException from Load itself rather than as
// ESkinArchiveError.
TEST(SkinReadTest, PassesOnDecoderFaults) {
    TSkinReader reader;
    EXPECT_THROW(Load(reader, Bytes{1, 2}), ElzhException);
    const Bytes tooLarge{0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_THROW(Load(reader, tooLarge), ElzhException);
}

}  // namespace
}  // namespace vx
