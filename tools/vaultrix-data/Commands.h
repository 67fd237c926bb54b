// The commands of vaultrix-data. Each raises a vx::Exception with a message
// for the user when it cannot do its work.
#pragma once

#include "framework/portable/Exception.h"

#include <ostream>

namespace vx::datatool {

// Creates the data folder's tables (records and password enciphered) and
// writes the alias; refuses a folder that holds table files.
void Init(const String& folder, std::ostream& out);
// Writes the table as CSV (UTF-8) to out.
void Dump(const String& tableFile, std::ostream& out);
// Appends the CSV file's rows to the table.
void Import(const String& csvFile, const String& tableFile, std::ostream& out);
// Enciphers or deciphers a table file in place; refuses a file already in that state.
void Encipher(const String& fileName, std::ostream& out);
void Decipher(const String& fileName, std::ostream& out);

// The program's data folder ("<common application data>\Meridon\Vaultrix\Data\");
// "" where there is none (any system but Windows).
String DefaultDataFolder();

}  // namespace vx::datatool
