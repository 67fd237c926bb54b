// Reads the input as an INI file, reads back every section and key, and
// checks that the rewritten file reads back to the same content.
#include "framework/portable/IniFiles.h"
#include "framework/portable/StringList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const vx::TMemIniFile ini(data, size);
    vx::TStringList sections, keys, values;
    ini.ReadSections(sections);
    for (int s = 0; s < sections.Count(); ++s) {
        const vx::String section = sections[s];
        if (!ini.SectionExists(section)) __builtin_trap();
        ini.ReadSection(section, keys);
        ini.ReadSectionValues(section, values);
        for (int k = 0; k < keys.Count(); ++k) {
            if (!ini.ValueExists(section, keys[k])) __builtin_trap();
            ini.ReadString(section, keys[k], vx::String());
        }
    }

    vx::TStringList written, rewritten;
    ini.GetStrings(written);
    const vx::String text = written.Text();
    const vx::TMemIniFile again(text.data(), text.size());
    again.GetStrings(rewritten);
    if (!rewritten.Equals(written)) __builtin_trap();
    return 0;
}
