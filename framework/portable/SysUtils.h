// General text, number and file-name utilities on 8-bit (code page 1252)
// strings.
//
//   Trim ...             strip blanks and control characters
//   UpperCase ...        ASCII-only case mapping and comparison
//   IntToStr, StrToInt   integer conversion
//   Format               %s %d %u %x %X %% formatting
//   QuotedStr ...        quoting and unquoting
//   ExtractFilePath ...  Windows file names ('\' and '/' both separate)
//   (FileExists and the other file system operations: OsFile.h)
//   ForEachLine          splits a text at CR, LF and CR LF
#pragma once

#include "Exception.h"
#include "OsFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace vx {

// ---- trimming and case ----------------------------------------------------

// Remove characters with codes 0..32 (bytes compared unsigned).
String Trim(std::string_view s);
String TrimLeft(std::string_view s);
String TrimRight(std::string_view s);

// ASCII letters only; national letters are left as they are.
String UpperCase(std::string_view s);
String LowerCase(std::string_view s);
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

// ---- integers -------------------------------------------------------------

String IntToStr(int64_t value);
// An optional sign, then decimal digits or '$' and hex digits; no blanks.
// Decimal must fit an int32; hex may use all 32 bits ("$FFFFFFFF" is -1).
bool TryStrToInt(std::string_view s, int& value);
// Raises EConvertError "'s' is not a valid integer value".
int StrToInt(std::string_view s);
int StrToIntDef(std::string_view s, int fallback);

// ---- Format -------------------------------------------------------------

namespace detail {
struct FormatArg {
    enum class Kind { Text, Signed, Unsigned } kind = Kind::Text;
    std::string_view text;
    int64_t value = 0;  // Signed
    uint64_t bits = 0;  // the integer's bits in its own width, for %u %x
};

inline FormatArg MakeFormatArg(std::string_view s) { return {FormatArg::Kind::Text, s}; }
inline FormatArg MakeFormatArg(const String& s) { return {FormatArg::Kind::Text, s}; }
inline FormatArg MakeFormatArg(const char* s) { return {FormatArg::Kind::Text, s ? s : ""}; }

template <class T>
    requires std::is_integral_v<T>
FormatArg MakeFormatArg(T v) {
    FormatArg a;
    a.kind = std::is_signed_v<T> ? FormatArg::Kind::Signed : FormatArg::Kind::Unsigned;
    a.value = int64_t(v);
    a.bits = uint64_t(std::make_unsigned_t<T>(v));
    return a;
}

String FormatArgs(std::string_view format, const FormatArg* args, std::size_t count);
}  // namespace detail

// %s takes a String or const char*, %d %u %x %X any integer, %% is a
// percent sign; anything else, or a missing or mismatched argument, raises
// EConvertError. Extra arguments are ignored.
template <class... Args>
String Format(std::string_view format, const Args&... args) {
    const detail::FormatArg list[] = {detail::MakeFormatArg(args)..., detail::FormatArg{}};
    return detail::FormatArgs(format, list, sizeof...(Args));
}

// ---- quoting and replacing ------------------------------------------------

// s in single quotes, inner single quotes doubled.
String QuotedStr(std::string_view s);
// s in quote characters, inner quote characters doubled.
String AnsiQuotedStr(std::string_view s, char quote);
// p must point at a NUL-terminated text. When it starts with quote, answers
// the text up to the closing quote (a doubled quote stands for one; without
// a closing quote, the rest) and leaves p after it; otherwise answers "" and
// leaves p alone.
String AnsiExtractQuotedStr(const char*& p, char quote);
// The same over [p, end); the core of the above.
String ExtractQuoted(const char*& p, const char* end, char quote);

// Every occurrence of from replaced by to (case-sensitive); an empty from
// changes nothing.
String StringReplace(std::string_view s, std::string_view from, std::string_view to);

// ---- file names ---------------------------------------------------------

// The directory part with its trailing separator ("" when there is none).
String ExtractFilePath(std::string_view fileName);
String ExtractFileName(std::string_view fileName);
// The extension with its dot, "" when there is none.
String ExtractFileExt(std::string_view fileName);
// ext includes the dot; an empty ext removes the extension.
String ChangeFileExt(std::string_view fileName, std::string_view ext);
String IncludeTrailingPathDelimiter(std::string_view path);
String ExcludeTrailingPathDelimiter(std::string_view path);

// ---- lines ----------------------------------------------------------------

// Calls onLine for every line of text; lines end at CR, LF or CR LF, a last
// line without terminator counts, an empty text has no lines.
template <class F>
void ForEachLine(std::string_view text, F&& onLine) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        onLine(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) onLine(text.substr(start));
}

}  // namespace vx
