/*
 * Converts between CSV text and engine tables. ParseCsv splits text into rows of fields, and
 * AppendCsvField quotes a single value when it needs to. TableToCsv writes a header of field names
 * and then every record, converting each ANSI value to UTF-8. AppendCsvToTable parses the text and
 * maps the header's columns to fields. It then parses and checks every value, and only after all
 * of them pass does it insert the records inside one batch, which it cancels if any insert fails.
 */
#include "tables/TableCsv.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"
#include "tables/DatabaseError.h"

namespace vx {

using namespace paradox;

std::vector<std::vector<String>> ParseCsv(std::string_view text) {
    // A UTF-8 byte order mark is dropped only when it opens the text.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::vector<String>> rows;
    std::vector<String> row;
    String field;
    // quoted is true between an opening quote and its closing quote. fieldStarted marks a field
    // that already holds text or began with a quote, so that a later quote in it is taken
    // literally.
    bool quoted = false, fieldStarted = false;
    auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
        fieldStarted = false;
    };
    auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote adds one quote and skips the second. A single quote
            // ends the quoting, but characters after it are still appended, so "ab"c gives abc.
            if (c != '"') field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
            else quoted = false;
        } else if (c == '"' && !fieldStarted) {
            // A quote opens quoting only at the very start of a field; in a"b the quote stays a
            // plain character.
            quoted = fieldStarted = true;
        } else if (c == ',') {
            endField();
        } else if (c == '\r' || c == '\n') {
            // CR LF counts as a single line end, and a lone CR or LF also ends a row. An empty
            // line therefore yields a row holding one empty field.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            endRow();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // Unlike the other ParseCsv errors, this is raised only after the whole text has been read.
    if (quoted) throw EDatabaseError("The CSV text ends inside a quoted value");
    // The last row is kept even when the text ends without a line break. Text that ends in a line
    // break adds no empty row, because endRow has already cleared both the row and fieldStarted.
    if (fieldStarted || !row.empty()) endRow();
    return rows;
}

void AppendCsvField(String& row, std::string_view value) {
    // Values without a comma, quote, CR or LF are appended as they are. Any other value is wrapped
    // in quotes with each quote doubled, so say "x" becomes "say ""x""".
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
        row.append(value);
        return;
    }
    row += '"';
    for (char c : value) {
        if (c == '"') row += '"';
        row += c;
    }
    row += '"';
}

String TableToCsv(const Table& table) {
    String out, line;
    auto addLine = [&](auto&& fieldText) {
        line.clear();
        for (std::size_t i = 0; i < table.Fields().size(); ++i) {
            if (i) line += ',';
            // The table's text is ANSI; it is converted to UTF-8 before quoting, and ParseCsv's
            // callers convert it back with Utf8ToAnsi.
            AppendCsvField(line, AnsiToUtf8(fieldText(int(i))));
        }
        out += line;
        out += "\r\n";
    };
    addLine([&](int field) { return table.Fields()[std::size_t(field)].Name; });
    // The first line holds the field names; each record then gives one line of its fields' text in
    // field order.
    for (int pos = 0; pos < table.RecordCount(); ++pos) addLine([&](int field) { return table.Text(pos, field); });
    return out;
}

namespace {

// Where each CSV column goes: a field index, or -1 for an ignored column.
std::vector<int> MapColumns(const Table& table, const std::vector<String>& header) {
    std::vector<int> map;
    for (const String& column : header) {
        const String name = Utf8ToAnsi(column);
        // Header names match field names without regard to case.
        int found = -1;
        for (std::size_t i = 0; i < table.Fields().size(); ++i)
            if (AnsiSameText(table.Fields()[i].Name, name)) found = int(i);
        if (found < 0) throw EDatabaseError(Format("Column %s is no field of the table", name));
        // A second column naming a field already mapped is rejected. This includes auto-increment
        // fields, because found is compared before it is replaced by -1.
        for (int other : map)
            if (other == found) throw EDatabaseError(Format("Column %s appears twice", name));
        // An auto-increment column keeps its place as -1, so map positions still line up with the
        // row's values, but its values are never read.
        map.push_back(table.Fields()[std::size_t(found)].Type == fldAutoInc ? -1 : found);
    }
    return map;
}

Value ParseValue(const FieldDef& field, const String& text) {
    // Empty text becomes a null value for every field type.
    if (text.empty()) return Value();
    switch (field.Type) {
    case fldAlpha:
    case fldMemo: return Value::Of(text);
    case fldLogical:
        // Logical values accept only True and False, in any case, and store them as 1 and 0.
        if (SameText(text, "True")) return Value::Of(int64_t(1));
        if (SameText(text, "False")) return Value::Of(int64_t(0));
        throw EDatabaseError(Format("'%s' is neither True nor False", text));
    default: {
        int number = 0;
        // Any other type goes through TryStrToInt; whether the number fits the field is left to
        // the table's CheckValue.
        if (!TryStrToInt(text, number)) throw EDatabaseError(Format("'%s' is not a whole number", text));
        return Value::Of(int64_t(number));
    }
    }
}

}  // namespace

int AppendCsvToTable(Table& table, std::string_view csv) {
    const std::vector<std::vector<String>> rows = ParseCsv(csv);
    // Only text that yields no rows lands here, such as empty text. A single line break still
    // yields one row with an empty field.
    if (rows.empty()) throw EDatabaseError("The CSV text has no header row");
    const std::vector<int> map = MapColumns(table, rows[0]);
    std::vector<FieldChanges> records;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<String>& row = rows[r];
        // Every row needs exactly as many values as the header. Because the header is row 1,
        // rows[1] is reported as row 2.
        if (row.size() != map.size())
            throw EDatabaseError(Format("Row %u has %u values, the header %u", r + 1, row.size(), map.size()));
        // Fields without a column, and ignored auto-increment fields, stay unset in FieldChanges.
        FieldChanges values(table.Fields().size());
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (map[c] < 0) continue;
            const FieldDef& field = table.Fields()[std::size_t(map[c])];
            try {
                values[std::size_t(map[c])] = ParseValue(field, Utf8ToAnsi(row[c]));
                // Each value is checked here, before any insert, so a bad value anywhere leaves
                // the table unchanged.
                table.CheckValue(map[c], *values[std::size_t(map[c])]);
            } catch (const EDatabaseError& e) {
                // The engine's message is wrapped with the row number and the field name.
                throw EDatabaseError(Format("Row %u, column %s: %s", r + 1, field.Name, e.Message()));
            }
        }
        records.push_back(std::move(values));
    }
    // All inserts run between BeginBatch and EndBatch. Any exception, including one that is not an
    // EDatabaseError, cancels the batch and is rethrown.
    table.BeginBatch();
    try {
        for (std::size_t i = 0; i < records.size(); ++i) {
            try {
                table.Insert(records[i]);
            } catch (const EDatabaseError& e) {
                // records[0] came from CSV row 2, so i + 2 is the row number the user sees.
                throw EDatabaseError(Format("Row %u: %s", i + 2, e.Message()));
            }
        }
        table.EndBatch();
    } catch (...) {
        table.CancelBatch();
        throw;
    }
    return int(records.size());
}

}  // namespace vx
