/*
 * Carries out the data tool's commands: creating a data folder's tables and alias, writing a table
 * as CSV, appending CSV rows to a table, and enciphering or deciphering a table file in place. One
 * test on raw bytes, whether DetectTableFile recognises a table kind, ties them together. It stops
 * encipher and decipher from being applied twice, and it turns a corrupt-table error on opening
 * into a hint that the file may be enciphered. Files are read whole into memory, and encipher and
 * decipher write their result back with ReplaceFile only after their checks pass.
 */
#include "tools/vaultrix-data/Commands.h"

#include "app/EncryptIt.h"
#include "framework/portable/Streams.h"
#include "framework/portable/SysUtils.h"
#include "tables/Aliases.h"
#include "tables/DatabaseError.h"
#include "tables/Folders.h"
#include "tables/TableCsv.h"
#include "tables/TableDetection.h"
#include "tables/VaultrixTables.h"

namespace vx::datatool {

namespace {

std::vector<uint8_t> ReadWholeFile(const String& fileName) {
    TMemoryStream content;
    content.LoadFromFile(fileName);
    return std::vector<uint8_t>(content.Memory(), content.Memory() + content.Size());
}

bool IsPlainTableFile(const std::vector<uint8_t>& bytes) {
    return DetectTableFile(bytes.data(), bytes.size()) != TableFileKind::None;
}

// Opens a table, pointing at the likely cause when its data file is no plain table file.
std::unique_ptr<paradox::Table> OpenTable(const String& tableFile) {
    try {
        return std::make_unique<paradox::Table>(tableFile);
    } catch (const ECorruptTable& e) {
        // The message is extended only when the file exists and its bytes are no recognised table;
        // otherwise the original ECorruptTable goes on unchanged.
        if (FileExists(tableFile) && !IsPlainTableFile(ReadWholeFile(tableFile)))
            throw EDatabaseError(e.Message() + " (enciphered? see vaultrix-data decipher)");
        throw;
    }
}

}  // namespace

void Init(const String& folder, std::ostream& out) {
    if (folder.empty()) throw Exception("No data folder given (init DIR)");
    if (!ForceFolders(folder)) throw EFCreateError("Cannot create folder " + folder);
    // Tables, enciphering and the alias all use this one expanded path, and table file names are
    // appended to it directly.
    const String dir = JoinPath(ExpandFileName(folder), "");
    CreateVaultrixTables(dir);
    // The tables are created plain and then enciphered in place, with each file as both source and
    // target; only the files EncipheredTableFiles lists are touched.
    for (const String& name : EncipheredTableFiles()) EncipherFile(dir + name, dir + name, kTableFileKey);
    const String aliases = AliasFileFor(dir);
    WriteAlias(aliases, kVaultrixAlias, dir);
    out << "Created the tables in " << dir << "\nAlias " << kVaultrixAlias << " written to " << aliases << "\n";
}

void Dump(const String& tableFile, std::ostream& out) {
    const String csv = TableToCsv(*OpenTable(tableFile));
    out.write(csv.data(), std::streamsize(csv.size()));
}

void Import(const String& csvFile, const String& tableFile, std::ostream& out) {
    const std::vector<uint8_t> csv = ReadWholeFile(csvFile);
    // The CSV bytes are viewed, not copied, and the table opened here stays alive until the end of
    // this statement.
    const int added = AppendCsvToTable(*OpenTable(tableFile), std::string_view(reinterpret_cast<const char*>(csv.data()), csv.size()));
    out << added << " records added to " << tableFile << "\n";
}

void Encipher(const String& fileName, std::ostream& out) {
    std::vector<uint8_t> bytes = ReadWholeFile(fileName);
    // A file that is not plain is refused before any change, so running encipher twice cannot
    // encipher it twice.
    if (!IsPlainTableFile(bytes)) throw Exception(fileName + " is not a plain table file (enciphered already?)");
    EncipherBytes(bytes.data(), bytes.size(), kTableFileKey);
    ReplaceFile(fileName, bytes.data(), bytes.size());
    out << fileName << " enciphered\n";
}

void Decipher(const String& fileName, std::ostream& out) {
    std::vector<uint8_t> bytes = ReadWholeFile(fileName);
    if (IsPlainTableFile(bytes)) throw Exception(fileName + " is a plain table file already");
    DecipherBytes(bytes.data(), bytes.size(), kTableFileKey);
    // The result is checked before writing, so a file that does not decipher to a table is left
    // unchanged on disk.
    if (!IsPlainTableFile(bytes)) throw Exception(fileName + " does not decipher to a table file");
    ReplaceFile(fileName, bytes.data(), bytes.size());
    out << fileName << " deciphered\n";
}

}  // namespace vx::datatool
