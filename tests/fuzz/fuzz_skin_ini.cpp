// Parses the input as a skin INI text and asks for every key of every
// section; values found are never empty and never hold a line break.
#include "framework/portable/StringList.h"
#include "skin/WinSkinIni.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vx::TQuickIni ini;
    ini.LoadFromText(reinterpret_cast<const char*>(data), size);
    vx::TStringList sections;
    ini.ListSections(sections);
    const std::vector<vx::String>& lines = ini.Lines();
    // Bounded so that a text of many short lines does not turn quadratic.
    const int sectionsAsked = std::min(sections.Count(), 32);
    const size_t keysAsked = std::min<size_t>(lines.size(), 64);
    for (int s = 0; s < sectionsAsked; ++s) {
        for (size_t k = 0; k < keysAsked; ++k) {
            const vx::String key = lines[k].substr(0, lines[k].find('='));
            const vx::String value = ini.ReadString(sections[s], key, "\n");
            if (value.empty() || (value != "\n" && value.find_first_of("\r\n") != vx::String::npos)) __builtin_trap();
            ini.ReadInteger(sections[s], key, 0);
        }
    }
    for (const vx::String& line : lines)
        if (line.empty() || line[0] == ';') __builtin_trap();
    return 0;
}
