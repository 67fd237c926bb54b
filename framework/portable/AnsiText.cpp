/*
 * Converts code page 1252 text to and from UTF-16 and UTF-8, and maps and compares its case. Only
 * bytes 0x80-0x9F differ from their code points. ByteToCodePoint reads them from one table, and
 * CodePointToByte searches the same table back. UTF-8 is decoded strictly, and Utf8ToAnsi passes
 * rejected bytes through as they are. The case tables are built once, on first use, and serve
 * every mapping and folded comparison.
 */
#include "AnsiText.h"

#include <array>
#include <cstdint>

namespace vx {

namespace {

// Unicode characters of bytes 0x80-0x9F; the undefined bytes keep their
// C1 control code so that every byte survives a round trip through UTF-16.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t ByteToCodePoint(unsigned char b) {
    return (b >= 0x80 && b <= 0x9F) ? kHighControls[b - 0x80] : char32_t(b);
}

// The byte for a code point, or '?' when code page 1252 has none.
char CodePointToByte(char32_t cp) {
    // Code points below 0x80 and from 0xA0 to 0xFF are their own byte. Any other is searched for
    // in the table, whose index i stands for byte 0x80 + i.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return char(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp) return char(0x80 + i);
    return '?';
}

// Decodes one well-formed UTF-8 sequence at p; answers its length, or 0
// when the bytes are not one (overlong forms and surrogates included).
std::size_t DecodeUtf8(const unsigned char* p, std::size_t left, char32_t& cp) {
    const unsigned char lead = p[0];
    std::size_t length;
    char32_t min;
    // The lead byte fixes the length, the smallest value that length may hold and its payload
    // bits. Continuation bytes, 0xC0, 0xC1 and 0xF5 upward are never leads.
    if (lead < 0x80) { cp = lead; return 1; }
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; min = 0x80; cp = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; min = 0x800; cp = lead & 0x0F; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; min = 0x10000; cp = lead & 0x07; }
    else return 0;
    // A sequence cut off by the end of the text is refused rather than read past the end.
    if (length > left) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // E0 80 80 yields 0, below 0x800, and is refused as overlong; F4 90 80 80 yields 0x110000,
    // above the Unicode range.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

struct CaseTables {
    std::array<char, 256> upper;
    std::array<char, 256> lower;
    CaseTables() {
        for (int i = 0; i < 256; ++i) upper[i] = lower[i] = char(i);
        auto pair = [this](int small, int capital) {
            upper[small] = char(capital);
            lower[capital] = char(small);
        };
        for (int c = 'a'; c <= 'z'; ++c) pair(c, c - 32);
        for (int c = 0xE0; c <= 0xFE; ++c)
            if (c != 0xF7) pair(c, c - 32);  // 0xF7 is the division sign
        pair(0x9A, 0x8A);  // š Š
        pair(0x9C, 0x8C);  // œ Œ
        pair(0x9E, 0x8E);  // ž Ž
        pair(0xFF, 0x9F);  // ÿ Ÿ
    }
};

const CaseTables& Cases() {
    // A function-local static is initialised once, thread-safely, on the first call.
    static const CaseTables tables;
    return tables;
}

String MapBytes(std::string_view text, const std::array<char, 256>& table) {
    String result(text);
    // The cast keeps bytes above 0x7F from indexing with a negative char.
    for (char& c : result) c = table[static_cast<unsigned char>(c)];
    return result;
}

}  // namespace

void AppendUtf8(String& out, char32_t codePoint) {
    const auto cp = uint32_t(codePoint);
    // Each longer form puts a length marker in the lead byte and six payload bits in each
    // continuation byte: 0xE9 gives C3 A9.
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::wstring AnsiToWide(std::string_view text) {
    std::wstring result;
    result.reserve(text.size());
    for (char c : text) result += wchar_t(ByteToCodePoint(static_cast<unsigned char>(c)));
    return result;
}

String WideToAnsi(std::wstring_view text) {
    String result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = char32_t(text[i]);
        // A high surrogate directly followed by a low one is one character beyond the code page,
        // so both units become a single '?'.
        const bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() &&
                          char32_t(text[i + 1]) >= 0xDC00 && char32_t(text[i + 1]) <= 0xDFFF;
        if (pair) ++i;
        result += pair ? '?' : CodePointToByte(unit);
    }
    return result;
}

String Utf8ToAnsi(std::string_view text) {
    String result;
    result.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t left = text.size();
    while (left > 0) {
        char32_t cp;
        std::size_t used = DecodeUtf8(p, left, cp);
        // Rejected bytes are kept: the first is copied as a 1252 byte and decoding resumes after
        // it, so a lone 0xE9 before ASCII comes through unchanged.
        if (used == 0) {
            result += char(*p);
            used = 1;
        } else {
            result += CodePointToByte(cp);
        }
        p += used;
        left -= used;
    }
    return result;
}

String AnsiToUtf8(std::string_view text) {
    String result;
    // This is only a first guess: bytes above 0x7F take two or more UTF-8 bytes, and the string
    // grows as needed.
    result.reserve(text.size() + text.size() / 2);
    for (char c : text) AppendUtf8(result, ByteToCodePoint(static_cast<unsigned char>(c)));
    return result;
}

char AnsiUpperChar(char c) { return Cases().upper[static_cast<unsigned char>(c)]; }
char AnsiLowerChar(char c) { return Cases().lower[static_cast<unsigned char>(c)]; }
String AnsiUpperCase(std::string_view text) { return MapBytes(text, Cases().upper); }
String AnsiLowerCase(std::string_view text) { return MapBytes(text, Cases().lower); }

int CompareFolded(std::string_view a, std::string_view b, char (*fold)(char)) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Both bytes are read as unsigned, so bytes above 0x7F sort after ASCII.
        const int d = int(static_cast<unsigned char>(fold(a[i]))) - int(static_cast<unsigned char>(fold(b[i])));
        if (d != 0) return d;
    }
    // With an equal common prefix the shorter string sorts first.
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int AnsiCompareStr(std::string_view a, std::string_view b) {
    return CompareFolded(a, b, [](char c) { return c; });
}

int AnsiCompareText(std::string_view a, std::string_view b) {
    return CompareFolded(a, b, AnsiUpperChar);
}

bool AnsiSameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && AnsiCompareText(a, b) == 0;
}

namespace literals {
String operator""_cp(const char* text, std::size_t length) {
    return Utf8ToAnsi(std::string_view(text, length));
}
}  // namespace literals

}  // namespace vx
