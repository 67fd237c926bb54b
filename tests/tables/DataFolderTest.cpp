// The data folder as the data tool makes it: the three tables, the file
// cipher over them, telling plain table files from enciphered ones, and CSV.
#include "app/EncryptIt.h"
#include "framework/portable/AnsiText.h"
#include "framework/portable/Streams.h"
#include "framework/portable/SysUtils.h"
#include "tables/Aliases.h"
#include "tables/DatabaseError.h"
#include "tables/TableCsv.h"
#include "tables/TableDetection.h"
#include "tables/VaultrixTables.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

using namespace literals;
using test::ReadBytes;
using test::TestFolder;
using test::WriteBytes;

// A fresh folder gets all the table files. The record table is empty, the password table holds one
// text and the settings table holds -1.
TEST(DataFolder, NewTablesHoldWhatTheProgramExpects) {
    TestFolder folder;
    CreateVaultrixTables(folder.Name());
    EXPECT_EQ(paradox::Table(folder.File(kRecordTableFile)).RecordCount(), 0);
    EXPECT_EQ(paradox::Table(folder.File(kPasswordTableFile)).Text(0, 0), "kiwi");
    EXPECT_EQ(paradox::Table(folder.File(kSettingsTableFile)).Number(0, 0), -1);
    for (const String& name : VaultrixTableFiles()) EXPECT_TRUE(FileExists(folder.File(name))) << name;
    EXPECT_FALSE(FileExists(folder.File("Config.PX")));
    // A second creation over existing tables throws instead of overwriting them.
    EXPECT_THROW(CreateVaultrixTables(folder.Name()), EDatabaseError);
}

TEST(DataFolder, TheAliasFileOfADataFolder) {
    // The variable overrides where the alias file lives, which would break the expected paths.
    if (!EnvironmentVariable("VAULTRIX_ALIASES").empty()) GTEST_SKIP() << "VAULTRIX_ALIASES names the alias file";
#ifdef _WIN32
    // On Windows every data folder shares one alias file under the shared data folder.
    const String shared = SharedDataFolder() + "Meridon\\Vaultrix\\Aliases.ini";
    EXPECT_EQ(DefaultAliasFileName(), shared);
    EXPECT_EQ(AliasFileFor("C:\\Work\\Data\\"), shared) << "one file for every data folder";
#else
    // No shared data folder: beside the data folder, never in the current one.
    EXPECT_EQ(AliasFileFor("/work/Data/"), "/work/Aliases.ini");
    EXPECT_EQ(AliasFileFor("/work/Data"), "/work/Aliases.ini");
    EXPECT_EQ(DefaultAliasFileName(), "Aliases.ini");
#endif
}

TEST(DataFolder, EveryTableFileIsToldFromItsEncipheredForm) {
    TestFolder folder;
    CreateVaultrixTables(folder.Name());
    // One expected kind per file, in the order VaultrixTableFiles returns them, so the two lists
    // must stay in step.
    const TableFileKind kinds[] = {TableFileKind::Data, TableFileKind::PrimaryIndex, TableFileKind::Data,
                                   TableFileKind::PrimaryIndex, TableFileKind::Memo, TableFileKind::Data};
    const std::vector<String> names = VaultrixTableFiles();
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::vector<uint8_t> bytes = ReadBytes(folder.File(names[i]));
        EXPECT_EQ(DetectTableFile(bytes.data(), bytes.size()), kinds[i]) << names[i];
        // Once enciphered, a table file matches no kind. Empty or null input gives None too.
        EncipherBytes(bytes.data(), bytes.size(), kTableFileKey);
        EXPECT_EQ(DetectTableFile(bytes.data(), bytes.size()), TableFileKind::None) << names[i];
    }
    EXPECT_EQ(DetectTableFile(nullptr, 0), TableFileKind::None);
}

TEST(FileCipher, DecipheringUndoesEncipheringWithTheSameKeyOnly) {
    // The text holds a zero byte and bytes above 127, so the cipher must handle all byte values.
    const String plain = "Firma\x00\xE6\xF8\xE5 records"_cp;
    String data = plain;
    auto* bytes = reinterpret_cast<uint8_t*>(data.data());
    EncipherBytes(bytes, data.size(), kTableFileKey);
    EXPECT_NE(data, plain);
    String twice = data;
    EncipherBytes(reinterpret_cast<uint8_t*>(twice.data()), twice.size(), kTableFileKey);
    DecipherBytes(reinterpret_cast<uint8_t*>(twice.data()), twice.size(), kTableFileKey);
    EXPECT_EQ(twice, data);  // not its own inverse: two encipherings need two decipherings
    String wrong = data;
    // Deciphering with another key does not recover the text.
    DecipherBytes(reinterpret_cast<uint8_t*>(wrong.data()), wrong.size(), 1234);
    EXPECT_NE(wrong, plain);
    // One changed byte spoils it and everything after it.
    String damaged = data;
    // Flipping a bit in byte 3 leaves bytes 0 to 2 intact, so deciphering works front to back.
    damaged[3] ^= 1;
    DecipherBytes(reinterpret_cast<uint8_t*>(damaged.data()), damaged.size(), kTableFileKey);
    EXPECT_EQ(damaged.substr(0, 3), plain.substr(0, 3));
    EXPECT_NE(damaged[3], plain[3]);
    EXPECT_NE(damaged.substr(4), plain.substr(4));
    // The first copy is still enciphered once, and one deciphering restores it in place.
    DecipherBytes(bytes, data.size(), kTableFileKey);
    EXPECT_EQ(data, plain);
}

TEST(FileCipher, TransformsFilesInPlace) {
    TestFolder folder;
    const String file = folder.File("Sample.bin"), empty = folder.File("Empty.bin");
    const std::vector<uint8_t> content = {0, 1, 2, 250, 251, 252};
    WriteBytes(file, content);
    WriteBytes(empty, {});
    // Source and target are the same file. The size is kept, an empty file stays empty and no
    // ".~new" file is left behind.
    EncipherFile(file, file, kTableFileKey);
    EncipherFile(empty, empty, kTableFileKey);
    EXPECT_NE(ReadBytes(file), content);
    EXPECT_EQ(ReadBytes(file).size(), content.size());
    DecipherFile(file, file, kTableFileKey);
    EXPECT_EQ(ReadBytes(file), content);
    EXPECT_TRUE(ReadBytes(empty).empty());
    EXPECT_FALSE(FileExists(file + ".~new"));
    // A missing source throws EFOpenError and leaves no file under that name.
    EXPECT_THROW(DecipherFile(folder.File("Missing.DB"), folder.File("Missing.DB"), kTableFileKey), EFOpenError);
    EXPECT_FALSE(FileExists(folder.File("Missing.DB")));
}

TEST(Csv, ParsesQuotedFieldsAndLineBreaks) {
    struct Case {
        const char* text;
        std::vector<std::vector<String>> rows;
    } cases[] = {
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"\xEF\xBB\xBFx", {{"x"}}},
        {"\"a,b\",\"say \"\"hi\"\"\"\r\n", {{"a,b", "say \"hi\""}}},
        {"\"two\r\nlines\",", {{"two\r\nlines", ""}}},
        {",,\r\n", {{"", "", ""}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCsv(c.text), c.rows) << c.text;
    // An unclosed quote throws rather than ending the field.
    EXPECT_THROW(ParseCsv("\"open"), EDatabaseError);
    String row;
    for (const char* value : {"plain", "a,b", "q\"q", "two\nlines"}) {
        if (!row.empty()) row += ',';
        // Only fields holding a comma, quote or line break get quoted, with inner quotes doubled.
        AppendCsvField(row, value);
    }
    EXPECT_EQ(row, "plain,\"a,b\",\"q\"\"q\",\"two\nlines\"");
}

TEST(Csv, DumpAndImportCarryEveryFieldInUtf8) {
    TestFolder folder;
    CreateVaultrixTables(folder.Name());
    paradox::Table records(folder.File(kRecordTableFile));
    const String memo = String(3000, 'm') + "\r\n\"end\"";
    const String csv = "Firma,Notater,Kode,Nr\r\n\"Bl\xC3\xA5, A/S\",\"" + StringReplace(memo, "\"", "\"\"") + "\",1234,77\r\nSolo,,,\r\n";
    // The return value counts imported rows. The UTF-8 "Blå" is stored in the code page.
    EXPECT_EQ(AppendCsvToTable(records, csv), 2);
    EXPECT_EQ(records.Text(0, 1), "Blå, A/S"_cp);
    EXPECT_EQ(records.Text(0, 5), memo);
    // Nr 77 from the CSV is not used.
    EXPECT_EQ(records.Number(0, 0), 1);  // the counter numbers new records itself
    const String dumped = TableToCsv(records);
    // The dump puts every table field in table order, whatever the import's order, and writes
    // UTF-8 again.
    EXPECT_EQ(ParseCsv(dumped)[1], (std::vector<String>{"1", "Bl\xC3\xA5, A/S", "", "", "1234", memo, ""}));
    EXPECT_EQ(dumped.substr(0, dumped.find("\r\n")), "Nr,Firma,Adgang,BrugerID,Kode,Notater,Hjemmeside");
}

TEST(Csv, ImportNamesTheRowAndColumnOfABadValueAndWritesNothing) {
    TestFolder folder;
    CreateVaultrixTables(folder.Name());
    paradox::Table records(folder.File(kRecordTableFile));
    paradox::Table settings(folder.File(kSettingsTableFile));
    struct Case {
        paradox::Table* table;
        String csv;
        const char* message;
    } cases[] = {
        {&records, "Firma\r\nok\r\n" + String(61, 'x') + "\r\n",
         "Row 3, column Firma: Value too long for field Firma (at most 60 characters)"},
        {&settings, "Sprog\r\n1\r\nfem\r\n", "Row 3, column Sprog: 'fem' is not a whole number"},
        {&records, "Firma,Pris\r\n", "Column Pris is no field of the table"},
        {&records, "Firma,Kode\r\na\r\n", "Row 2 has 1 values, the header 2"},
    };
    for (const Case& c : cases) {
        const int before = c.table->RecordCount();
        try {
            AppendCsvToTable(*c.table, c.csv);
            ADD_FAILURE() << c.message;
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // Earlier valid rows are not kept either, so an import is all or nothing.
        EXPECT_EQ(c.table->RecordCount(), before);
    }
}

}  // namespace
}  // namespace vx
