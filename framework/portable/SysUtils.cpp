/*
 * Implements the trimming, case, integer, Format, quoting, replacing and file-name helpers on
 * 8-bit strings. Private helpers carry the shared logic: FileNameStart finds where the last path
 * component begins, and ExtractFilePath, ExtractFileName and the extension lookup build on it;
 * Digits renders an unsigned magnitude for IntToStr and FormatArgs. FormatArgs walks the format
 * once, takes arguments in order and raises EConvertError through BadFormat on any mismatch. Case
 * mapping and comparison change only ASCII letters.
 */
#include "SysUtils.h"

#include "AnsiText.h"

#include <cstring>

namespace vx {

namespace {

// The cast makes bytes above 127 count as non-blank, where a signed char would be negative and
// pass the test.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Shifts by 32 only inside the ASCII letter ranges; every other byte passes through unchanged.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

// Drive colons count as separators for splitting "C:name".
bool IsPathSeparator(char c) { return c == '\\' || c == '/' || c == ':'; }

// Scans back to just after the last separator: "C:\dir\a.txt" gives 7, and "a.txt" gives 0.
std::size_t FileNameStart(std::string_view fileName) {
    std::size_t i = fileName.size();
    while (i > 0 && !IsPathSeparator(fileName[i - 1])) --i;
    return i;
}

// Position of the extension's dot, or npos; a dot in a directory name does not count.
std::size_t ExtensionStart(std::string_view fileName) {
    // Takes the last dot, which counts only when it lies in the name part: "dir.v1\file" has its
    // dot at 3, before the name at 7, so the answer is npos.
    const std::size_t dot = fileName.rfind('.');
    return (dot != std::string_view::npos && dot >= FileNameStart(fileName)) ? dot
                                                                              : std::string_view::npos;
}

[[noreturn]] void BadFormat(std::string_view format) {
    throw EConvertError("Format '" + String(format) + "' invalid or incompatible with argument");
}

// Fills the buffer from its end backwards; the do-while makes zero give "0", and 24 bytes hold the
// 20 decimal digits of the largest uint64. For example, 255 in base 16 gives "ff".
String Digits(uint64_t value, unsigned base, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char buffer[24];
    char* p = buffer + sizeof buffer;
    do {
        *--p = digits[value % base];
        value /= base;
    } while (value != 0);
    return String(p, buffer + sizeof buffer);
}

}  // namespace

// ---- trimming and case ------------------------------------------------------

String Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

String TrimLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    return String(s.substr(i));
}

String TrimRight(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && IsBlank(s[n - 1])) --n;
    return String(s.substr(0, n));
}

String UpperCase(std::string_view s) {
    String result(s);
    for (char& c : result) c = AsciiUpper(c);
    return result;
}

String LowerCase(std::string_view s) {
    String result(s);
    for (char& c : result) c = AsciiLower(c);
    return result;
}

int CompareText(std::string_view a, std::string_view b) { return CompareFolded(a, b, AsciiUpper); }
// Different lengths answer false before any comparison.
bool SameText(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareText(a, b) == 0; }

// ---- integers -----------------------------------------------------------------

String IntToStr(int64_t value) {
    // Negating in unsigned arithmetic avoids signed overflow, so INT64_MIN gives
    // 9223372036854775808.
    const uint64_t magnitude = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
    return (value < 0 ? "-" : "") + Digits(magnitude, 10, false);
}

bool TryStrToInt(std::string_view s, int& value) {
    std::size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) ++i;
    const bool hex = i < s.size() && s[i] == '$';
    if (hex) ++i;
    if (i == s.size()) return false;
    // A negative decimal may reach 2147483648 so "-2147483648" parses; hex allows all 32 bits, so
    // "$FFFFFFFF" gives 4294967295 and then -1.
    const uint64_t limit = hex ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    uint64_t magnitude = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        unsigned digit;
        if (c >= '0' && c <= '9') digit = unsigned(c - '0');
        else if (hex && c >= 'a' && c <= 'f') digit = unsigned(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F') digit = unsigned(c - 'A' + 10);
        else return false;
        magnitude = magnitude * (hex ? 16 : 10) + digit;
        // Checking after each digit keeps the magnitude below limit*16+16, far inside uint64.
        if (magnitude > limit) return false;
    }
    const uint32_t bits = uint32_t(magnitude);
    // Negation happens in uint32 and then wraps into int32: a negative magnitude of 0x80000000
    // becomes INT_MIN.
    value = int32_t(negative ? 0u - bits : bits);
    return true;
}

int StrToInt(std::string_view s) {
    int value;
    if (!TryStrToInt(s, value)) throw EConvertError(Format("'%s' is not a valid integer value", s));
    return value;
}

int StrToIntDef(std::string_view s, int fallback) {
    int value;
    return TryStrToInt(s, value) ? value : fallback;
}

// ---- Format -------------------------------------------------------------------

String detail::FormatArgs(std::string_view format, const FormatArg* args, std::size_t count) {
    String result;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            result += format[i];
            continue;
        }
        // A lone percent sign at the end of the format raises.
        if (++i == format.size()) BadFormat(format);
        const char conversion = format[i];
        if (conversion == '%') {
            result += '%';
            continue;
        }
        // next counts the arguments used; count excludes the trailing empty FormatArg, so a
        // missing argument raises here.
        if (next == count) BadFormat(format);
        const FormatArg& arg = args[next++];
        const bool text = arg.kind == FormatArg::Kind::Text;
        switch (conversion) {
        case 's':
            if (!text) BadFormat(format);
            result += arg.text;
            break;
        case 'd':
            if (text) BadFormat(format);
            // An unsigned argument prints from its bits, so values above INT64_MAX stay positive.
            result += arg.kind == FormatArg::Kind::Signed ? IntToStr(arg.value) : Digits(arg.bits, 10, false);
            break;
        case 'u':
        case 'x':
        case 'X':
            if (text) BadFormat(format);
            // bits holds the value in its own width, so %x of an int -1 gives "ffffffff".
            result += Digits(arg.bits, conversion == 'u' ? 10 : 16, conversion == 'X');
            break;
        default:
            BadFormat(format);
        }
    }
    return result;
}

// ---- quoting and replacing ----------------------------------------------------

String QuotedStr(std::string_view s) { return AnsiQuotedStr(s, '\''); }

String AnsiQuotedStr(std::string_view s, char quote) {
    // AnsiQuotedStr("it's", '\'') gives "'it''s'".
    String result(1, quote);
    for (char c : s) {
        if (c == quote) result += quote;
        result += c;
    }
    result += quote;
    return result;
}

String ExtractQuoted(const char*& p, const char* end, char quote) {
    String result;
    // Text not starting with the quote answers "" and leaves p unchanged.
    if (p == end || *p != quote) return result;
    const char* q = p + 1;
    while (q != end) {
        // A quote followed by another quote yields one quote character; any other quote ends the
        // loop with q past it, and without one q stops at end.
        if (*q == quote) {
            ++q;
            if (q == end || *q != quote) break;
        }
        result += *q++;
    }
    p = q;
    return result;
}

String AnsiExtractQuotedStr(const char*& p, char quote) { return ExtractQuoted(p, p + std::strlen(p), quote); }

String StringReplace(std::string_view s, std::string_view from, std::string_view to) {
    // An empty from would match at every position without advancing.
    if (from.empty()) return String(s);
    String result;
    std::size_t start = 0;
    // Searching resumes after each match, so replaced text is never rescanned: "aaa" with "aa" to
    // "b" gives "ba".
    for (std::size_t hit = s.find(from); hit != std::string_view::npos; hit = s.find(from, start)) {
        result.append(s.substr(start, hit - start)).append(to);
        start = hit + from.size();
    }
    result.append(s.substr(start));
    return result;
}

// ---- file names -----------------------------------------------------------------

String ExtractFilePath(std::string_view fileName) { return String(fileName.substr(0, FileNameStart(fileName))); }
String ExtractFileName(std::string_view fileName) { return String(fileName.substr(FileNameStart(fileName))); }

String ExtractFileExt(std::string_view fileName) {
    const std::size_t dot = ExtensionStart(fileName);
    return dot == std::string_view::npos ? String() : String(fileName.substr(dot));
}

String ChangeFileExt(std::string_view fileName, std::string_view ext) {
    // With no extension substr keeps the whole name, so ext is simply appended.
    return String(fileName.substr(0, ExtensionStart(fileName))) + String(ext);
}

String IncludeTrailingPathDelimiter(std::string_view path) {
    String result(path);
    // An empty path also gets a separator and becomes "\".
    if (result.empty() || (result.back() != '\\' && result.back() != '/')) result += '\\';
    return result;
}

String ExcludeTrailingPathDelimiter(std::string_view path) {
    // Removes at most one trailing separator.
    if (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.remove_suffix(1);
    return String(path);
}

}  // namespace vx
