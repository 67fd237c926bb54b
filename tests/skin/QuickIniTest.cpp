/*
 * Checks the skin's ini reader against one sample text that mixes CRLF, bare LF and bare CR line
 * endings, comments, sections repeated in another case, oddly spaced names and an embedded NUL.
 * Each test builds a fresh reader through Sample and then asserts string lookup, integer parsing,
 * section listing, the kept lines and loading from a stream.
 */
#include "framework/portable/Streams.h"
#include "framework/portable/StringList.h"
#include "skin/WinSkinIni.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using namespace std::string_literals;

// The "s" suffix makes a std::string literal that keeps the "\0" inside the text. The tests expect
// the reader to see "After" but neither its value nor "[Hidden]", so reading stops at that byte.
const String kSkinIni =
    "Orphan=before any section\r\n"
    "[Personality]\r\n"
    "  Rightwidth = 10  \r\n"
    "Textbackground=\r\n"
    "TextBackground=5\r\n"
    "; a comment\r\n"
    "   ;an indented comment\r\n"
    "Caption=Sky; Blue  \r\n"
    "NoEquals\n"
    "a==b\r"
    "Hex=0x1F\n"
    "Dollar=$1F\n"
    "Negative=-1\n"
    "Blank=12 34\n"
    "Bare=0x\n"
    "Upper=0X10\n"
    "\n"
    "[ToolBars]\r\n"
    "Image=tb.bmp\r\n"
    "[personality]\r\n"
    "Late=never read\r\n"
    "[ Spaced ]\r\n"
    "x=1\r\n"
    "[Empty]\r\n"
    "[Cut]\r\n"
    "Before=nul\r\n"
    "After\0=hidden\r\n[Hidden]\r\n"s;

TQuickIni Sample() {
    TQuickIni ini;
    ini.LoadFromText(kSkinIni.data(), kSkinIni.size());
    return ini;
}

// Section and key lookups ignore letter case, and a key is split at its first "=", so "a==b" gives
// "=b". Section names are otherwise matched exactly: "Spaced" misses "[ Spaced ]" while " Spaced "
// finds it. A line before any section cannot be reached, even with an empty section name.
TEST(QuickIniTest, ReadsStringsByTheSkinRules) {
    const TQuickIni ini = Sample();
    struct Case {
        String section, key, expected;
    };
    const Case cases[] = {
        {"Personality", "RightWidth", "10"},
        {"PERSONALITY", "rightwidth", "10"},
        {"Personality", "Textbackground", "<default>"},  // present but empty; the later line is not consulted
        {"Personality", "Caption", "Sky; Blue"},        // a ";" inside a line is text
        {"Personality", "a", "=b"},
        {"Personality", "NoEquals", "<default>"},
        {"Personality", "", "<default>"},
        {"Personality", "Late", "<default>"},  // only the first section of a name is searched
        {"Personality", "Image", "<default>"},  // the scan ends at the next section
        {"Toolbars", "image", "tb.bmp"},
        {"Spaced", "x", "<default>"},
        {" Spaced ", "x", "1"},
        {"", "Orphan", "<default>"},
        {"Missing", "x", "<default>"},
        {"Cut", "Before", "nul"},
        {"Cut", "After", "<default>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), c.expected) << c.section << "/" << c.key;
}

// A "0x", "0X" or "$" prefix reads hexadecimal, so "0x1F" and "$1F" give 31 and "0X10" gives 16; a
// minus sign is accepted. Inner blanks, a prefix with no digits, non-numeric text, and empty or
// missing values all return the default 99.
TEST(QuickIniTest, ReadsIntegersInDecimalAndHexadecimal) {
    const TQuickIni ini = Sample();
    struct Case {
        String key;
        int expected;
    };
    const Case cases[] = {
        {"Hex", 31}, {"Dollar", 31}, {"Negative", -1}, {"RightWidth", 10}, {"Upper", 16},
        {"Blank", 99}, {"Bare", 99}, {"Caption", 99}, {"Missing", 99}, {"Textbackground", 99},
    };
    for (const Case& c : cases) EXPECT_EQ(ini.ReadInteger("Personality", c.key, 99), c.expected) << c.key;
}

// ListSections first empties the list, so "stale" is gone. It then lists every section header in
// file order, keeps case-only duplicates, and trims the spaces inside "[ Spaced ]". Lines() keeps
// only trimmed, non-blank, non-comment lines: Orphan is 0, the first [Personality] is 1 (found by
// the lower-case name), [Empty] is 20 and "After" is 23, giving 24 lines. [Hidden] lies past the
// NUL, so it gives -1.
TEST(QuickIniTest, ListsSectionsAndKeepsOnlyMeaningfulLines) {
    const TQuickIni ini = Sample();
    TStringList sections;
    sections.Add("stale");
    ini.ListSections(sections);
    EXPECT_EQ(sections.Text(), "Personality\r\nToolBars\r\npersonality\r\nSpaced\r\nEmpty\r\nCut\r\n");
    EXPECT_EQ(ini.SectionLine("personality"), 1);
    EXPECT_EQ(ini.SectionLine("Empty"), 20);
    EXPECT_EQ(ini.SectionLine("Hidden"), -1);
    EXPECT_EQ(ini.Lines().size(), 24u);
    EXPECT_EQ(ini.Lines()[2], "Rightwidth = 10");
}

// The stream is positioned at "[New]", so only the text from there on is loaded. "[Old]" and the
// whole earlier sample must both be gone afterwards.
TEST(QuickIniTest, LoadsFromTheStreamPositionAndReplacesTheOldText) {
    TQuickIni ini = Sample();
    TMemoryStream stream;
    const String text = "[Old]\r\nk=1\r\n[New]\r\nk=2";
    stream.WriteBuffer(text.data(), text.size());
    stream.SetPosition(text.find("[New]"));
    ini.LoadFromStream(&stream);
    EXPECT_EQ(ini.ReadString("New", "k", ""), "2");
    EXPECT_EQ(ini.SectionLine("Old"), -1);
    EXPECT_EQ(ini.SectionLine("Personality"), -1);

    // A null stream leaves the text already loaded in place.
    ini.LoadFromStream(nullptr);
    EXPECT_EQ(ini.ReadString("New", "k", ""), "2");
}

}  // namespace
}  // namespace vx
