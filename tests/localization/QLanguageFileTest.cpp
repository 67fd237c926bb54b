#include "framework/portable/Streams.h"
#include "framework/portable/StringList.h"
#include "framework/portable/SysUtils.h"
#include "localization/QLanguageFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

// ---- value encoding ---------------------------------------------------------------

struct DecodeCase {
    const char* stored;
    String read;
};

TEST(LanguageValue, DecodesTheStoredForms) {
    const DecodeCase cases[] = {
        {"Adgang til", "Adgang til"},            // written by hand, no quotes
        {R"("Say ""hi""")", R"(Say "hi")"},       // doubled quotes
        {R"("A"#13#10"B")", "A\r\nB"},            // a code run between quoted parts
        {R"("A"#x"B")", "AB"},                    // a piece that is no integer is skipped
        {R"("A"##9"B")", "A\tB"},                 // so is an empty one
        {R"("Hi"#13#10)", "Hi13#10"},             // no quote closes the run: its digits stay
        {R"("A"#321"B")", "AAB"},                 // low 8 bits of 321 are 65
        {R"("  padded  ")", "  padded  "},        // quotes keep blanks at the ends
        {R"("open)", "open"},                     // no closing quote: the rest
        {R"("a"tail)", "a"},                      // after the closing quote: dropped
        {"\"", "\""},                             // one character is never unquoted
        {R"("")", ""},
    };
    for (const DecodeCase& c : cases) EXPECT_EQ(DecodeValue(c.stored), c.read) << c.stored;
}

TEST(LanguageValue, EncodesControlCharactersOutsideTheQuotes) {
    EXPECT_EQ(EncodeValue("A\r\nB"), R"("A"#13#10"B")");
    EXPECT_EQ(EncodeValue(""), R"("")");
    EXPECT_EQ(EncodeValue("\tX"), R"(""#9"X")");
    EXPECT_EQ(EncodeValue("X\n"), R"("X"#10"")");
    EXPECT_EQ(EncodeValue("Say \"hi\""), R"("Say ""hi""")");
    EXPECT_EQ(EncodeValue("\xE6\xF8\xE5"), "\"\xE6\xF8\xE5\"");  // bytes from 128 up are printable
    // A '#' right after a quote would open a code run when read back.
    EXPECT_EQ(EncodeValue("#1"), R"(""#35"1")");
    EXPECT_EQ(EncodeValue("a\"#"), R"("a"""#35"")");
    EXPECT_EQ(EncodeValue("a#"), R"("a#")");
}

TEST(LanguageValue, DecodingAnEncodedValueGivesTheTextBack) {
    const String texts[] = {"",
                            "  blanks at both ends  ",
                            "a, b, \"c\"",
                            "\r\nstarts with control characters",
                            "ends with them\x01\x1F",
                            String("\0mid\0", 5),
                            "\"",
                            "\"\"",
                            "Hj\xE6lp",
                            "#13",
                            "#",
                            "\"#\"##",
                            "say \"#1\"\r\n\"#2\""};
    for (const String& text : texts) EXPECT_EQ(DecodeValue(EncodeValue(text)), text) << text;
}

// ---- the language file ------------------------------------------------------------

TEST(LanguageFile, ReadsByTheIniRulesAndDecodes) {
    const test::TestFolder folder;
    const String name = folder.File("loc_read.lng");
    test::WriteText(name,
                   "Caption=before any section\r\n"
                   "[form1]\r\n"
                   "; a comment\r\n"
                   "  Label1.Caption  =  Adgang til  \r\n"
                   "LABEL1.CAPTION=second occurrence\r\n"
                   "Label2.Caption=\"  kept  \"\r\n"
                   "Label3.Caption=\"A\"#13#10\"B\"\r\n"
                   "Label4.Caption=\"\"\r\n"
                   "NoEquals\r\n"
                   "[ Other ]\r\n"
                   "x=1\r\n");
    const TQLanguageFile file(name);
    EXPECT_EQ(file.ReadString("FORM1", "label1.caption", "?"), "Adgang til");
    EXPECT_EQ(file.ReadString("Form1", "Label2.Caption", "?"), "  kept  ");
    EXPECT_EQ(file.ReadString("Form1", "Label3.Caption", "?"), "A\r\nB");
    EXPECT_EQ(file.ReadString("Form1", "Missing", "\"fallback\""), "fallback");  // the default is decoded too
    EXPECT_EQ(file.ReadString("other", "x", "?"), "1");
    EXPECT_EQ(file.ReadString("", "Caption", "?"), "?");

    // Empty texts are left out, a key repeated in another case is one entry
    // with the first value, and what the list held before stays.
    TStringList values;
    values.Add("Earlier=kept");
    values.Add("Label4.Caption=removed by the empty text");
    file.ReadSectionValues("Form1", values);
    EXPECT_EQ(values.Text(),
              "Earlier=kept\r\n"
              "LABEL1.CAPTION=Adgang til\r\n"
              "Label2.Caption=  kept  \r\n"
              "Label3.Caption=A\r\nB\r\n");
}

TEST(LanguageFile, SectionOfEmptyTextsReadsAsEmptyList) {
    const test::TestFolder folder;
    const String name = folder.File("loc_empty.lng");
    test::WriteText(name, "[Form1]\r\nA=\r\nB=\"\"\r\nC\r\n");
    TStringList values;
    TQLanguageFile(name).ReadSectionValues("Form1", values);
    EXPECT_EQ(values.Count(), 0);
}

TEST(LanguageFile, EveryWriteRewritesTheWholeFileEncoded) {
    const test::TestFolder folder;
    const String name = folder.File("loc_write.lng");
    test::WriteText(name, "[Form1]\r\nCaption=Vaultrix\r\n");
    {
        TQLanguageFile file(name);
        file.WriteString("form1", "CAPTION", "New");  // replaces, keeping the key's spelling
        file.WriteString("Form1", "Label1.Caption", "Two\r\nlines");
        file.WriteString("PasswordDlg", "Caption", " padded ");
    }
    EXPECT_EQ(test::ReadText(name),
              "[Form1]\r\n"
              "Caption=\"New\"\r\n"
              "Label1.Caption=\"Two\"#13#10\"lines\"\r\n"
              "\r\n"
              "[PasswordDlg]\r\n"
              "Caption=\" padded \"\r\n"
              "\r\n");
    TQLanguageFile again(name);
    EXPECT_EQ(again.ReadString("PasswordDlg", "Caption", ""), " padded ");
    again.EraseSection("FORM1");
    EXPECT_EQ(test::ReadText(name), "[PasswordDlg]\r\nCaption=\" padded \"\r\n\r\n");
}

TEST(LanguageFile, MissingFileIsAnEmptyLanguage) {
    const test::TestFolder folder;
    const String name = folder.File("loc_missing.lng");
    DeleteFile(name);
    const TQLanguageFile file(name);
    EXPECT_EQ(file.ReadString("Form1", "Caption", "default"), "default");
    EXPECT_FALSE(FileExists(name));  // reading never creates it
}

}  // namespace
}  // namespace vx
