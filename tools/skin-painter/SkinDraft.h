// A skin being drawn: the INI keys in the order they were set and the bitmaps they name.
#pragma once

#include "PaintImage.h"
#include "skin/tools/SkinArchiveWriter.h"

#include <utility>
#include <vector>

namespace vx {

class TSkinDraft {
public:
    void Set(const String& section, const String& key, const String& value);
    void Set(const String& section, const String& key, int value);
    void SetColour(const String& section, const String& key, TRgb colour);
    // Stores image as file (a lowercase .bmp name) and sets the key to that name.
    void SetBitmap(const String& section, const String& key, const String& file, const TPaintImage& image);

    // Sections and keys in the order they were first set, lines ended by CR LF.
    String IniText() const;
    // The INI entry first, then every bitmap as a BMP file, in the order they were stored.
    std::vector<TSkinArchiveEntry> Entries(const String& iniName) const;

private:
    struct Section {
        String name;
        std::vector<std::pair<String, String>> keys;
    };
    std::vector<Section> sections_;
    std::vector<std::pair<String, TPaintImage>> bitmaps_;
};

}  // namespace vx
