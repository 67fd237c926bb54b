/*
 * Collects INI keys per section and the bitmaps the keys name, then renders them. IniText writes
 * every section with its keys in the order they were added. Entries puts that text first and then
 * each stored image encoded as BMP.
 */
#include "SkinDraft.h"

#include "framework/portable/BmpImage.h"
#include "framework/portable/SysUtils.h"

#include <algorithm>

namespace vx {

void TSkinDraft::Set(const String& section, const String& key, const String& value) {
    // Linear search by exact section name. A new section is appended at the end, so sections keep
    // the order of their first key.
    auto found = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.name == section; });
    if (found == sections_.end()) found = sections_.insert(sections_.end(), Section{section, {}});
    // Keys are appended without checking for an earlier one, so setting the same key twice writes
    // two lines.
    found->keys.emplace_back(key, value);
}

void TSkinDraft::Set(const String& section, const String& key, int value) { Set(section, key, IntToStr(value)); }

void TSkinDraft::SetColour(const String& section, const String& key, TRgb colour) {
    Set(section, key, ColourText(colour));
}

void TSkinDraft::SetBitmap(const String& section, const String& key, const String& file, const TPaintImage& image) {
    // The image is stored under the file name as given, so storing the same file name twice yields
    // two archive entries with that name.
    bitmaps_.emplace_back(file, image);
    Set(section, key, file);
}

String TSkinDraft::IniText() const {
    String text;
    for (const Section& section : sections_) {
        text += "[" + section.name + "]\r\n";
        for (const auto& [key, value] : section.keys) text += key + "=" + value + "\r\n";
        text += "\r\n";
    }
    return text;
}

std::vector<TSkinArchiveEntry> TSkinDraft::Entries(const String& iniName) const {
    std::vector<TSkinArchiveEntry> entries;
    const String ini = IniText();
    // The INI bytes are the string's characters copied one for one, with no terminator.
    entries.push_back({iniName, std::vector<uint8_t>(ini.begin(), ini.end())});
    for (const auto& [file, image] : bitmaps_) entries.push_back({file, EncodeBmp(image.Raw())});
    return entries;
}

}  // namespace vx
