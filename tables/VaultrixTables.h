// The program's three tables and its data folder as the program expects
// them before its first start.
//
//   PinCode.DB  the records, keyed on the hidden counter Nr (so two records
//               may name the same company), with its .PX and .MB
//   Meridon.DB  the access password, keyed on Password, with its .PX
//   Config.DB   the language index Sprog, without key
#pragma once

#include "tables/ParadoxTable.h"

namespace vx {

constexpr const char* kVaultrixAlias = "Vaultrix";
constexpr const char* kRecordTableFile = "PinCode.DB";
constexpr const char* kPasswordTableFile = "Meridon.DB";
constexpr const char* kSettingsTableFile = "Config.DB";
constexpr const char* kFirstPassword = "kiwi";
constexpr int kFirstLanguage = -1;

paradox::TableSchema RecordTableSchema();
paradox::TableSchema PasswordTableSchema();
paradox::TableSchema SettingsTableSchema();

// The files of the password table and of the record table, and all the
// files the program keeps enciphered between runs, in the order it
// transforms them.
std::vector<String> PasswordTableFiles();
std::vector<String> RecordTableFiles();
std::vector<String> EncipheredTableFiles();
// Every file of the three tables.
std::vector<String> VaultrixTableFiles();

// Creates the three tables in folder (which must exist): no records, the
// first password, the first language. Raises EDatabaseError when the folder
// holds any of their files already.
void CreateVaultrixTables(const String& folder);

}  // namespace vx
