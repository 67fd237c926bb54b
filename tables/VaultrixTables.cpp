/*
 * Defines the schemas and file lists of the program's three tables and creates them in a folder.
 * Each schema's trailing number follows the header's key description: 1 for the two keyed tables
 * and 0 for Config.DB.
 */
#include "tables/VaultrixTables.h"

#include "framework/portable/SysUtils.h"
#include "tables/DatabaseError.h"
#include "tables/Folders.h"

namespace vx {

using namespace paradox;

TableSchema RecordTableSchema() {
    // Notater is declared as 40 plus kMemoPointerSize, which TTable shows as a field of size 40.
    return {{{"Nr", fldAutoInc, 4},
             {"Firma", fldAlpha, 60},
             {"Adgang", fldAlpha, 60},
             {"BrugerID", fldAlpha, 50},
             {"Kode", fldAlpha, 50},
             {"Notater", fldMemo, 40 + kMemoPointerSize},
             {"Hjemmeside", fldAlpha, 120}},
            1};
}

TableSchema PasswordTableSchema() { return {{{"Password", fldAlpha, 40}}, 1}; }

TableSchema SettingsTableSchema() { return {{{"Sprog", fldLong, 4}}, 0}; }

std::vector<String> PasswordTableFiles() { return {"Meridon.DB", "Meridon.PX"}; }

std::vector<String> RecordTableFiles() { return {"PinCode.DB", "PinCode.PX", "PinCode.MB"}; }

// Password files come first, then record files. Config.DB is absent, so it is the only table file
// not enciphered.
std::vector<String> EncipheredTableFiles() {
    std::vector<String> files = PasswordTableFiles();
    for (const String& name : RecordTableFiles()) files.push_back(name);
    return files;
}

std::vector<String> VaultrixTableFiles() {
    std::vector<String> files = EncipheredTableFiles();
    files.push_back(kSettingsTableFile);
    return files;
}

void CreateVaultrixTables(const String& folder) {
    // All six files are checked before any is created, so a single existing file stops the
    // creation before anything is written.
    for (const String& name : VaultrixTableFiles())
        if (FileExists(JoinPath(folder, name)))
            throw EDatabaseError("The folder holds table files already: " + JoinPath(folder, name));
    Table::Create(JoinPath(folder, kRecordTableFile), RecordTableSchema());
    Table::Create(JoinPath(folder, kPasswordTableFile), PasswordTableSchema());
    Table::Create(JoinPath(folder, kSettingsTableFile), SettingsTableSchema());
    // Each Table is a temporary destroyed at the end of its statement. The password table gets one
    // record holding kFirstPassword, and the settings table one holding kFirstLanguage.
    Table(JoinPath(folder, kPasswordTableFile)).Insert({Value::Of(String(kFirstPassword))});
    Table(JoinPath(folder, kSettingsTableFile)).Insert({Value::Of(int64_t(kFirstLanguage))});
}

}  // namespace vx
