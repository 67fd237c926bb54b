// The INI text that describes a skin, read from memory.
//
//   TQuickIni  read-only sections and keys with the skin format's own rules
//              (first section of a name wins, first key wins, empty values
//              count as absent, comments only at the start of a line)
#pragma once

#include "framework/portable/Exception.h"

#include <cstddef>
#include <vector>

namespace vx {

class TMemoryStream;
class TStrings;

class TQuickIni {
public:
    // Parses from the stream's position to its end, replacing what was read before; nullptr is ignored.
    void LoadFromStream(TMemoryStream* stream);
    // The same over text in memory; a NUL byte ends it.
    void LoadFromText(const char* text, size_t length);

    // Index of the kept line "[name]" (letter case aside, first one wins), -1 when none.
    int SectionLine(const String& name) const;
    // The first value of key in section; fallback when the key, the section
    // or the value is missing or the value is empty.
    String ReadString(const String& section, const String& key, const String& fallback) const;
    // ReadString as an integer: decimal, "$" or "0x" hexadecimal; fallback when it is none.
    int ReadInteger(const String& section, const String& key, int fallback) const;
    // Fills list with the section names in file order, brackets removed and trimmed.
    void ListSections(TStrings& list) const;

    // The kept lines: trimmed, neither empty nor comments, headers included.
    const std::vector<String>& Lines() const { return lines_; }

private:
    struct Section {
        String header;  // trimmed, with its brackets
        int line = 0;
    };

    std::vector<String> lines_;
    std::vector<Section> sections_;
};

}  // namespace vx
