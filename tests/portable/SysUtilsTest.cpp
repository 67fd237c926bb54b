/*
 * Checks the string, number, format, quoting and file-name helpers against tables of inputs and
 * expected results, plus one test that works on real files in a test folder. The helpers work on
 * bytes: only codes up to 32 count as blanks, only ASCII letters change case, and bytes from 128
 * up pass through unchanged. Conversion errors surface as EConvertError with messages compared
 * verbatim. Each table loop tags a failure with its input so the broken case is easy to find.
 */
#include "framework/portable/Streams.h"
#include "framework/portable/SysUtils.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace vx {
namespace {

TEST(SysUtilsTest, TrimStripsCodesUpTo32Only) {
    struct Case { String in, both, left, right; };
    // Left trimming keeps trailing blanks and right trimming keeps leading ones, as the first row
    // shows.
    const Case cases[] = {
        {" \t a b \r\n", "a b", "a b \r\n", " \t a b"},
        {"\x01x\x1f", "x", "x\x1f", "\x01x"},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},  // bytes from 128 up stay
        {"   ", "", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Trim(c.in), c.both) << c.in;
        EXPECT_EQ(TrimLeft(c.in), c.left) << c.in;
        EXPECT_EQ(TrimRight(c.in), c.right) << c.in;
    }
}

TEST(SysUtilsTest, CaseFunctionsTouchAsciiLettersOnly) {
    // Bytes above 127 are left as they are, so SameText sees the two high bytes below as
    // different.
    EXPECT_EQ(UpperCase("abc xyz_\xE6"), "ABC XYZ_\xE6");
    EXPECT_EQ(LowerCase("ABC XYZ_\xC6"), "abc xyz_\xC6");
    EXPECT_TRUE(SameText("Caption", "cAPTION"));
    EXPECT_FALSE(SameText("\xE6", "\xC6"));
    EXPECT_FALSE(SameText("abc", "abcd"));
    EXPECT_EQ(CompareText("abc", "ABC"), 0);
    EXPECT_LT(CompareText("a", "B"), 0);
    EXPECT_LT(CompareText("ab", "abc"), 0);
    EXPECT_GT(CompareText("\x80", "z"), 0);  // unsigned bytes
}

TEST(SysUtilsTest, TryStrToInt) {
    struct Case { const char* text; bool ok; int value; };
    // Accepts an optional sign followed by either decimal digits or $ and hexadecimal digits, with
    // no spaces and no 0x prefix. Hex is read as 32 bits, so $ffffffff gives -1 and $100000000
    // overflows. Decimal must fit an int, so 2147483648 fails.
    const Case cases[] = {
        {"0", true, 0},
        {"+12", true, 12},
        {"-7", true, -7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"$FF", true, 255},
        {"$ffffffff", true, -1},
        {"-$10", true, -16},
        {"$100000000", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"$", false, 0},
        {" 1", false, 0},
        {"1 ", false, 0},
        {"12a", false, 0},
        {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        // The preset 12345 is only compared on success; nothing is asserted about value after a
        // failure.
        int value = 12345;
        EXPECT_EQ(TryStrToInt(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
        // StrToIntDef must agree with TryStrToInt, giving the default -99 exactly when parsing
        // fails.
        EXPECT_EQ(StrToIntDef(c.text, -99), c.ok ? c.value : -99) << c.text;
    }
}

TEST(SysUtilsTest, StrToIntNamesTheBadText) {
    EXPECT_EQ(StrToInt("-42"), -42);
    try {
        StrToInt("4x");
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        // The message quotes the rejected text in single quotes.
        EXPECT_STREQ(e.what(), "'4x' is not a valid integer value");
    }
}

TEST(SysUtilsTest, IntToStrCoversInt64) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-15), "-15");
    // Both ends of the int64 range must print exactly.
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(IntToStr(INT64_MAX), "9223372036854775807");
}

TEST(SysUtilsTest, Format) {
    const String name = "Label1";
    // %s takes String or C strings, %d takes any integer width, %u shows -1 as 4294967295, a null
    // char pointer prints as nothing, and extra arguments are ignored.
    EXPECT_EQ(Format("%s.%s", name, "Caption"), "Label1.Caption");
    EXPECT_EQ(Format("%s[%d]", String("Columns"), 3), "Columns[3]");
    EXPECT_EQ(Format("%d %d", int64_t(-5), uint64_t(UINT64_MAX)), "-5 18446744073709551615");
    EXPECT_EQ(Format("%u", -1), "4294967295");
    EXPECT_EQ(Format("%x %X", 255, 0xABCDu), "ff ABCD");
    EXPECT_EQ(Format("100%%"), "100%");
    EXPECT_EQ(Format("%s", static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(Format("no args", 1, 2), "no args");
}

TEST(SysUtilsTest, BadFormatRaises) {
    // A mismatched type, too few arguments, the unsupported %f or a lone trailing % each raise
    // EConvertError.
    EXPECT_THROW(Format("%d", "text"), EConvertError);
    EXPECT_THROW(Format("%s", 1), EConvertError);
    EXPECT_THROW(Format("%s %s", "one"), EConvertError);
    EXPECT_THROW(Format("%f", 1), EConvertError);
    EXPECT_THROW(Format("50%", 1), EConvertError);
}

TEST(SysUtilsTest, Quoting) {
    EXPECT_EQ(QuotedStr("it's"), "'it''s'");
    EXPECT_EQ(AnsiQuotedStr("a\"b", '"'), "\"a\"\"b\"");
    EXPECT_EQ(AnsiQuotedStr("", '"'), "\"\"");

    struct Case { const char* in; const char* value; const char* rest; };
    const Case cases[] = {
        {"\"a\"\"b\"rest", "a\"b", "rest"},
        {"\"a, b\" , c", "a, b", " , c"},
        {"\"unclosed", "unclosed", ""},
        {"\"ends in doubled\"\"", "ends in doubled\"", ""},
        {"\"\"", "", ""},
        {"no quote", "", "no quote"},
    };
    // AnsiExtractQuotedStr reads one quoted value, turning doubled quotes into single ones, and
    // moves p just past the closing quote. An unclosed quote consumes the rest. Without an opening
    // quote it returns empty and leaves p where it was.
    for (const Case& c : cases) {
        const char* p = c.in;
        EXPECT_EQ(AnsiExtractQuotedStr(p, '"'), c.value) << c.in;
        EXPECT_STREQ(p, c.rest) << c.in;
    }
}

TEST(SysUtilsTest, StringReplaceReplacesEveryOccurrence) {
    EXPECT_EQ(StringReplace("aXbXc", "X", "--"), "a--b--c");
    // Matches do not overlap and the search resumes after each replacement, so aaa gives ba; an
    // empty pattern changes nothing.
    EXPECT_EQ(StringReplace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(StringReplace("abc", "", "x"), "abc");
    EXPECT_EQ(StringReplace("abc", "abc", ""), "");
}

TEST(SysUtilsTest, FileNameParts) {
    struct Case { const char* name; const char* path; const char* file; const char* ext; };
    // Slash, backslash and a drive colon all end the path, and the extension starts at the last
    // dot after the last separator, so dir.d\file has none.
    const Case cases[] = {
        {"C:\\dir\\file.txt", "C:\\dir\\", "file.txt", ".txt"},
        {"dir/sub/file", "dir/sub/", "file", ""},
        {"C:file.tar.gz", "C:", "file.tar.gz", ".gz"},
        {"dir.d\\file", "dir.d\\", "file", ""},
        {"file.", "", "file.", "."},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.name), c.path) << c.name;
        EXPECT_EQ(ExtractFileName(c.name), c.file) << c.name;
        EXPECT_EQ(ExtractFileExt(c.name), c.ext) << c.name;
    }
    EXPECT_EQ(ChangeFileExt("a\\b.txt", ".ini"), "a\\b.ini");
    EXPECT_EQ(ChangeFileExt("dir.d\\file", ".ini"), "dir.d\\file.ini");
    // An empty new extension removes the old one.
    EXPECT_EQ(ChangeFileExt("a.txt", ""), "a");
    EXPECT_EQ(IncludeTrailingPathDelimiter("C:\\dir"), "C:\\dir\\");
    EXPECT_EQ(IncludeTrailingPathDelimiter("C:\\dir\\"), "C:\\dir\\");
    // A slash already counts as a trailing delimiter, so none is added.
    EXPECT_EQ(IncludeTrailingPathDelimiter("a/"), "a/");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("C:\\dir\\"), "C:\\dir");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("a/"), "a");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("a"), "a");
}

TEST(SysUtilsTest, FileOperationsOnNationalNames) {
    const test::TestFolder folder;
    const String dir = folder.File("");
    const String from = dir + "vx_sysutils_\xE6\xF8\xE5.txt";  // æøå in code page 1252
    const String to = dir + "vx_sysutils_target.txt";
    // Deleting first removes any file left over from an earlier run.
    DeleteFile(from);
    test::WriteText(to, "old");

    EXPECT_FALSE(FileExists(from));
    test::WriteText(from, "new");
    EXPECT_TRUE(FileExists(from));
    EXPECT_FALSE(FileExists(ExcludeTrailingPathDelimiter(dir))) << "a directory is no file";

    // to already holds old, so its content afterwards shows the rename overwrote it.
    EXPECT_TRUE(RenameFile(from, to)) << "replaces an existing file";
    EXPECT_FALSE(FileExists(from));
    EXPECT_EQ(test::ReadText(to), "new");

    EXPECT_TRUE(DeleteFile(to));
    EXPECT_FALSE(FileExists(to));
    // Deleting or renaming a missing file returns false rather than throwing.
    EXPECT_FALSE(DeleteFile(to));
    EXPECT_FALSE(RenameFile(from, to));
}

TEST(SysUtilsTest, ForEachLineSplitsAtEveryLineBreak) {
    struct Case { String text; std::vector<String> lines; };
    // CRLF counts as one break, but CR then CRLF, or LF then CR, leaves an empty line between. A
    // trailing break adds no empty line, and a zero byte is ordinary text.
    const Case cases[] = {
        {"", {}},
        {"last", {"last"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n", {"a"}},
        {"\n\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {String("a\0b", 3), {String("a\0b", 3)}},
    };
    for (const Case& c : cases) {
        std::vector<String> lines;
        ForEachLine(c.text, [&](std::string_view line) { lines.emplace_back(line); });
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

}  // namespace
}  // namespace vx
