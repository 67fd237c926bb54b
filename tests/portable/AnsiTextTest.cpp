/*
 * Tests conversion of single-byte code-page text to and from wide strings and UTF-8: the
 * byte-to-character table, round trips of every byte, '?' for characters the code page lacks, and
 * raw pass-through of malformed UTF-8. It also covers the _cp literal that turns UTF-8 source text
 * into code-page bytes, case mapping of national letters, and comparisons with and without case.
 */
#include "framework/portable/AnsiText.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using namespace vx::literals;

// Each byte must widen to exactly one character with the listed value and narrow back to the same
// byte.
TEST(AnsiTextTest, HighControlRangeMapsToWindows1252) {
    struct Case { unsigned char byte; char32_t unicode; };
    const Case cases[] = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x8A, 0x0160}, {0x8C, 0x0152},
        {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x93, 0x201C},
        {0x99, 0x2122}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE6, 0x00E6},
        {'A', 'A'},
    };
    for (const Case& c : cases) {
        const String ansi(1, char(c.byte));
        const std::wstring wide = AnsiToWide(ansi);
        ASSERT_EQ(wide.size(), 1u) << int(c.byte);
        EXPECT_EQ(char32_t(wide[0]), c.unicode) << int(c.byte);
        EXPECT_EQ(WideToAnsi(wide), ansi) << int(c.byte);
    }
}

// All 256 bytes, including 0, must come back unchanged through both the wide and the UTF-8 paths.
TEST(AnsiTextTest, EveryByteSurvivesBothRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        const String ansi(1, char(b));
        EXPECT_EQ(WideToAnsi(AnsiToWide(ansi)), ansi) << b;
        EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(ansi)), ansi) << b;
    }
}

TEST(AnsiTextTest, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(WideToAnsi(L"a\u4E2Db"), "a?b");
    EXPECT_EQ(WideToAnsi(std::wstring(1, wchar_t(0x80))), "?") << "U+0080 is not the euro byte";
    EXPECT_EQ(WideToAnsi(L"x\U0001F600y"), "x?y") << "a surrogate pair is one character";
}

// Valid UTF-8 is converted, and invalid sequences are kept as their raw bytes. A four-byte code
// point has no single-byte form and becomes '?'.
TEST(AnsiTextTest, Utf8ToAnsi) {
    struct Case { String utf8; String ansi; };
    const Case cases[] = {
        {"Hj\xC3\xA6lp", "Hj\xE6lp"},
        {"\xE2\x82\xAC", "\x80"},
        {"\xE4\xB8\xAD", "?"},          // no such letter in 1252
        {"\xE6", "\xE6"},               // a lone 1252 byte
        {"a\xC3", "a\xC3"},             // sequence cut short
        {"\xC0\x80", "\xC0\x80"},       // overlong NUL
        {"\xED\xA0\x80", "\xED\xA0\x80"},  // encoded surrogate
        {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},  // beyond U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi) << c.utf8;
    EXPECT_EQ(AnsiToUtf8("Hj\xE6lp \x80"), "Hj\xC3\xA6lp \xE2\x82\xAC");
    String emoji;
    AppendUtf8(emoji, U'\U0001F600');
    EXPECT_EQ(emoji, "\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8ToAnsi(emoji), "?");
    EXPECT_EQ("Hjælp"_cp, "Hj\xE6lp");
    EXPECT_EQ("Ærø €"_cp, "\xC6r\xF8 \x80");
}

// The first loop checks case mapping in both directions. The second checks strings that both
// mappings must return unchanged.
TEST(AnsiTextTest, CaseMappingOfNationalLetters) {
    struct Case { String lower; String upper; };
    const Case pairs[] = {
        {"a", "A"}, {"æ"_cp, "Æ"_cp}, {"ø"_cp, "Ø"_cp}, {"å"_cp, "Å"_cp}, {"é"_cp, "É"_cp},
        {"š"_cp, "Š"_cp}, {"œ"_cp, "Œ"_cp}, {"ž"_cp, "Ž"_cp}, {"ÿ"_cp, "Ÿ"_cp},
    };
    for (const Case& c : pairs) {
        EXPECT_EQ(AnsiUpperCase(c.lower), c.upper) << c.lower;
        EXPECT_EQ(AnsiLowerCase(c.upper), c.lower) << c.upper;
    }
    for (const String& same : {"ß"_cp, "µ"_cp, "÷"_cp, "×"_cp, "1_ ["_cp}) {
        EXPECT_EQ(AnsiUpperCase(same), same) << same;
        EXPECT_EQ(AnsiLowerCase(same), same) << same;
    }
}

// Only the sign of the result is checked. The Text forms ignore case and the Str forms do not;
// "\x80" sorting after "z" shows high bytes order above ASCII letters, and a prefix sorts first.
TEST(AnsiTextTest, Comparisons) {
    EXPECT_EQ(AnsiCompareText("Æble"_cp, "æBLE"_cp), 0);
    EXPECT_TRUE(AnsiSameText("Øre"_cp, "øRE"_cp));
    EXPECT_FALSE(AnsiSameText("a", "ab"));
    EXPECT_LT(AnsiCompareText("a", "B"), 0);
    EXPECT_NE(AnsiCompareStr("a", "A"), 0);
    EXPECT_GT(AnsiCompareStr("\x80", "z"), 0);
    EXPECT_LT(AnsiCompareStr("ab", "abc"), 0);
    EXPECT_EQ(AnsiCompareStr("", ""), 0);
}

}  // namespace
}  // namespace vx
