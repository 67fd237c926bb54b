// Tables as CSV text: UTF-8, RFC 4180 quoting, lines ending in CR LF, a
// header row of field names, then one row per record with memos in full.
#pragma once

#include "tables/ParadoxTable.h"

#include <string_view>

namespace vx {

// The rows of CSV text: quoted fields may hold commas, quotes ("") and line
// breaks; a leading UTF-8 byte order mark is skipped. Raises EDatabaseError
// for a quote that is never closed.
std::vector<std::vector<String>> ParseCsv(std::string_view text);
// Appends value to a row, quoted when it needs to be.
void AppendCsvField(String& row, std::string_view value);

String TableToCsv(const paradox::Table& table);

// Adds the CSV's rows to table, matching columns to fields by header name
// (auto-increment columns are ignored: the table numbers new records
// itself). Every value is checked before anything is written; an error
// names the row (the header is row 1) and the column. Answers the rows added.
int AppendCsvToTable(paradox::Table& table, std::string_view csv);

}  // namespace vx
