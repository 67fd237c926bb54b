/*
 * Checks TMemIniFile, which reads INI text once, from memory or from a file, and keeps it as
 * ordered lines that reads search and writes change. kSample packs the line rules into one text: a
 * key before any section, comments, padded keys and values, a repeated key, a line without '=', a
 * bare CR line end, non-ASCII names and a section that is repeated in another case. The tests read
 * it through ReadString and the list readers, change it with writes and deletes, then compare the
 * text that UpdateFile writes. Files are touched only at construction, on Rename with reload, and
 * on UpdateFile.
 */
#include "framework/portable/AnsiText.h"
#include "framework/portable/IniFiles.h"
#include "framework/portable/Streams.h"
#include "framework/portable/StringList.h"
#include "framework/portable/SysUtils.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace vx {
namespace {

using namespace vx::literals;

// Line ends are CRLF, LF and, after the spaced section header, a lone CR, so all three must end a
// line.
const String kSample =
    "orphan=before any section\r\n"
    "; a comment\r\n"
    "[General]\r\n"
    "  Key  =  value with blanks  \r\n"
    "KEY=second occurrence\r\n"
    "\t;indented comment\n"
    "NoEquals\n"
    "a==b\n"
    "\n"
    "  [ Spaced Name ]  \r"
    "x=1\r\n"
    "[Ærø]\r\n"_cp
    "Ørn=bird\r\n"_cp
    "[general]\r\n"
    "late=joins the first General\r\n";

// Parses a fresh copy for each test, so changes made in one test never reach another.
TMemIniFile Sample() { return TMemIniFile(kSample.data(), kSample.size()); }

// Copies a TStrings into a vector so that whole lists can be compared in one EXPECT_EQ.
std::vector<String> Lines(const TStrings& list) {
    std::vector<String> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
    return lines;
}

TEST(IniFileTest, ReadsByTheLineRules) {
    const TMemIniFile ini = Sample();
    struct Case { String section, key, expected; };
    // Names match without regard to case, keys and values are trimmed, the value starts after the
    // first '=' ("a==b" gives "=b"), a repeated [general] joins the first one, and lines before
    // any section or starting with ';' never act as keys.
    const Case cases[] = {
        {"General", "Key", "value with blanks"},
        {"general", "kEY", "value with blanks"},  // first occurrence wins
        {"General", "NoEquals", ""},
        {"General", "a", "=b"},
        {"General", "late", "joins the first General"},
        {"Spaced Name", "x", "1"},
        {"ærø"_cp, "øRN"_cp, "bird"},
        {"General", "orphan", "<default>"},
        {"General", "; a comment", "<default>"},
        {"Missing", "Key", "<default>"},
    };
    for (const Case& c : cases) EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), c.expected) << c.key;

    // A line without '=' counts as a key whose value is empty.
    EXPECT_TRUE(ini.ValueExists("GENERAL", "noequals"));
    EXPECT_FALSE(ini.ValueExists("General", "orphan"));
    EXPECT_TRUE(ini.SectionExists("spaced name"));
    // Keys written before any section do not make up a section named "".
    EXPECT_FALSE(ini.SectionExists(""));

    TStringList list;
    list.Add("stale");
    // ReadSections clears the list first, so "stale" is gone; names keep the spelling and order in
    // which they were first seen.
    ini.ReadSections(list);
    EXPECT_EQ(Lines(list), (std::vector<String>{"General", "Spaced Name", "Ærø"_cp}));
    ini.ReadSection("general", list);
    // Every key line is listed as written, duplicates included, and "late" from the second
    // [general] comes last.
    EXPECT_EQ(Lines(list), (std::vector<String>{"Key", "KEY", "NoEquals", "a", "late"}));
    list.Clear();
    list.Add("kept");
    // ReadSectionValues appends rather than clearing, so "kept" stays ahead of "x=1".
    ini.ReadSectionValues("Spaced Name", list);
    EXPECT_EQ(Lines(list), (std::vector<String>{"kept", "x=1"}));
}

TEST(IniFileTest, NumbersAndBooleans) {
    // Numbers may be written in hexadecimal with '$' or "0x"; "12a" is no number, so its default 7
    // is answered.
    const String text = "[N]\ndec=-12\nhex=$1F\ncee=0x1f\nbad=12a\nzero=0\ntwo=2\n";
    TMemIniFile ini(text.data(), text.size());
    struct Case { const char* key; int value; };
    const Case cases[] = {{"dec", -12}, {"hex", 31}, {"cee", 31}, {"bad", 7}, {"missing", 7}};
    for (const Case& c : cases) EXPECT_EQ(ini.ReadInteger("N", c.key, 7), c.value) << c.key;
    // Only 0 reads as false here; 2 reads as true.
    EXPECT_FALSE(ini.ReadBool("N", "zero", true));
    EXPECT_TRUE(ini.ReadBool("N", "two", false));
    EXPECT_TRUE(ini.ReadBool("N", "missing", true));

    // WriteInteger stores decimal text, and WriteBool stores "1" for true.
    ini.WriteInteger("N", "dec", 5);
    ini.WriteBool("N", "zero", true);
    EXPECT_EQ(ini.ReadString("N", "dec", ""), "5");
    EXPECT_EQ(ini.ReadString("N", "zero", ""), "1");
}

TEST(IniFileTest, WritesReplaceTheFirstOccurrenceAndRewriteTheWholeFile) {
    const test::TestFolder folder;
    TMemIniFile ini = Sample();
    // Only the first "Key" line changes, and it keeps its own spelling of the name; "Added" goes
    // to the end of the merged General section.
    ini.WriteString("GENERAL", "key", "new");
    ini.WriteString("General", "Added", " padded ");
    ini.WriteString("New Section", "k", "v");
    ini.DeleteKey("General", "NoEquals");
    ini.EraseSection("spaced name");
    EXPECT_EQ(ini.ReadString("General", "key", ""), "new");

    const String file = folder.File("vx_ini_rewrite.ini");
    // false keeps the data in memory instead of reloading it from the new name; UpdateFile then
    // writes all of it, with CRLF line ends and a blank line after each section.
    ini.Rename(file, false);
    ini.UpdateFile();
    EXPECT_EQ(test::ReadText(file),
              "[General]\r\n"
              "Key=new\r\n"
              "KEY=second occurrence\r\n"
              "a==b\r\n"
              "late=joins the first General\r\n"
              "Added= padded \r\n"
              "\r\n"
              "[Ærø]\r\n"_cp
              "Ørn=bird\r\n"_cp
              "\r\n"
              "[New Section]\r\n"
              "k=v\r\n"
              "\r\n");

    const TMemIniFile reread(file);
    // The written line keeps the padding, but reading trims it again.
    EXPECT_EQ(reread.ReadString("General", "Added", ""), "padded") << "blanks at the ends are lost";
    DeleteFile(file);
}

TEST(IniFileTest, DeletingTheFirstOccurrenceUncoversTheNext) {
    TMemIniFile ini = Sample();
    // DeleteKey removes only the first matching line, so the second KEY line now answers.
    ini.DeleteKey("General", "key");
    EXPECT_EQ(ini.ReadString("General", "key", ""), "second occurrence");
}

TEST(IniFileTest, StringsRoundTrip) {
    const TMemIniFile ini = Sample();
    TStringList lines;
    ini.GetStrings(lines);
    EXPECT_EQ(lines[0], "[General]");
    // Starts from no bytes and is then filled from the lines of the sample.
    TMemIniFile copy(nullptr, 0);
    copy.SetStrings(lines);
    TStringList again;
    copy.GetStrings(again);
    // Setting lines and getting them back gives the same lines, so the line form makes a round
    // trip.
    EXPECT_TRUE(again.Equals(lines));
    copy.Clear();
    EXPECT_FALSE(copy.SectionExists("General"));
}

TEST(IniFileTest, FilesAreReadWholeAtConstructionAndOnReload) {
    const test::TestFolder folder;
    const String missing = folder.File("vx_ini_missing.ini");
    // Makes sure the file is absent, so the constructor has to cope with a missing file.
    DeleteFile(missing);
    TMemIniFile ini(missing);
    EXPECT_FALSE(ini.SectionExists("General"));
    EXPECT_EQ(ini.FileName(), missing);
    ini.WriteString("S", "k", "v");
    EXPECT_FALSE(FileExists(missing)) << "TMemIniFile writes only on UpdateFile";

    const String other = folder.File("vx_ini_other.ini");
    {
        TFileStream file(other, fmCreate);
        file.WriteBuffer(kSample.data(), kSample.size());
    }
    // true reloads from the new file, which drops the unsaved section S.
    ini.Rename(other, true);
    EXPECT_FALSE(ini.SectionExists("S"));
    EXPECT_EQ(ini.ReadString("General", "Key", ""), "value with blanks");
    DeleteFile(other);
}

}  // namespace
}  // namespace vx
