/*
 * Reading runs in two steps. LoadFromText splits the text into trimmed lines, drops empty and
 * comment lines, and records where each header line sits in lines_. Lookups then find the first
 * header that matches the name, letter case aside, and scan the kept lines after it up to the next
 * header. ReadInteger and ListSections work on top of that. A read before any load finds no
 * section and returns the fallback.
 */
#include "WinSkinIni.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/Streams.h"
#include "framework/portable/StringList.h"
#include "framework/portable/SysUtils.h"

#include <algorithm>
#include <string_view>

namespace vx {

namespace {

bool IsHeader(const String& line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

// The part before the first "=", trimmed and lowercased; "" without one.
String KeyOf(const String& line) {
    const size_t eq = line.find('=');
    return eq == String::npos ? String() : AnsiLowerCase(Trim(std::string_view(line).substr(0, eq)));
}

}  // namespace

void TQuickIni::LoadFromStream(TMemoryStream* stream) {
    if (!stream) return;
    // The position is clamped so that one past the end gives a length of zero instead of an
    // unsigned wrap.
    const int64_t at = std::min(stream->Position(), stream->Size());
    LoadFromText(reinterpret_cast<const char*>(stream->Memory()) + at, size_t(stream->Size() - at));
    // The stream is left at its end, as if the text had been read through it.
    stream->SetPosition(stream->Size());
}

void TQuickIni::LoadFromText(const char* text, size_t length) {
    lines_.clear();
    sections_.clear();
    size_t i = 0;
    while (i < length && text[i] != '\0') {
        const size_t start = i;
        while (i < length && text[i] != '\r' && text[i] != '\n' && text[i] != '\0') ++i;
        String line = Trim(std::string_view(text + start, i - start));
        // A "\r\n" pair counts as one break, and a lone "\r" or "\n" is a break too. So
        // "a\r\n\r\nb" gives "a", "", "b", and the empty line is then dropped.
        if (i < length && text[i] == '\r') ++i;
        if (i < length && text[i] == '\n') ++i;
        // Only a ';' that comes first after trimming marks a comment, so in "k=1 ;x" the value is
        // "1 ;x".
        if (line.empty() || line[0] == ';') continue;
        // The index is taken before the push, so it is the header's own position in lines_.
        if (IsHeader(line)) sections_.push_back({line, int(lines_.size())});
        lines_.push_back(std::move(line));
    }
}

int TQuickIni::SectionLine(const String& name) const {
    const String header = "[" + name + "]";
    for (const Section& section : sections_)
        if (AnsiSameText(section.header, header)) return section.line;
    return -1;
}

String TQuickIni::ReadString(const String& section, const String& key, const String& fallback) const {
    const int header = SectionLine(section);
    if (header < 0) return fallback;
    const String wanted = AnsiLowerCase(key);
    // The scan stops at any header, so keys under a later header of the same name are never seen.
    for (size_t i = size_t(header) + 1; i < lines_.size() && !IsHeader(lines_[i]); ++i) {
        const String& line = lines_[i];
        if (KeyOf(line) != wanted) continue;
        // A key line without "=" has the empty key, and the empty key has no value.
        if (wanted.empty()) return fallback;
        // The value is everything after the first '=', so "k=a=b" gives "a=b".
        const String value = Trim(std::string_view(line).substr(line.find('=') + 1));
        return value.empty() ? fallback : value;
    }
    return fallback;
}

int TQuickIni::ReadInteger(const String& section, const String& key, int fallback) const {
    String text = ReadString(section, key, String());
    // "0x1F" becomes "$1F" for TryStrToInt. A bare "0x" is too short to be rewritten and fails, so
    // the fallback is returned.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.replace(0, 2, "$");
    int value = 0;
    return TryStrToInt(text, value) ? value : fallback;
}

void TQuickIni::ListSections(TStrings& list) const {
    list.BeginUpdate();
    list.Clear();
    for (const Section& section : sections_)
        list.Add(Trim(std::string_view(section.header).substr(1, section.header.size() - 2)));
    list.EndUpdate();
}

}  // namespace vx
