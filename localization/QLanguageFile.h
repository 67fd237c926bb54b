// One open language file: an INI file whose values are stored encoded, so
// blanks at the ends and control characters survive the INI rules.
//
//   EncodeValue / DecodeValue   the value encoding ("A"#13#10"B")
//   TQLanguageFile              TMemIniFile that encodes on write, decodes on
//                               read and rewrites the file after each change
#pragma once

#include "framework/portable/IniFiles.h"

#include <string_view>

namespace vx {

// The text in double quotes (inner quotes doubled), control characters
// standing outside the quotes as #-codes: "A"#13#10"B"; "" for the empty
// text. A '#' right after a quote goes as #35, so DecodeValue gives every
// text back.
String EncodeValue(std::string_view text);
// A value written by hand without quotes comes back unchanged; #-code
// pieces that are no integer are skipped.
String DecodeValue(std::string_view raw);

class TQLanguageFile : public TMemIniFile {
    VX_CLASS(TQLanguageFile, TMemIniFile)

    // Reads the whole file; a missing file is an empty language, a file
    // that exists but cannot be read raises the stream's EFOpenError.
    explicit TQLanguageFile(const String& fileName) : TMemIniFile(fileName) {}
    // Reads size bytes at data; there is no file, so writes stay in memory.
    TQLanguageFile(const void* data, std::size_t size) : TMemIniFile(data, size) {}

    // The decoded entry, or the decoded fallback when the entry is missing.
    String ReadString(const String& section, const String& ident, const String& fallback) const override;
    void WriteString(const String& section, const String& ident, const String& value) override;
    void EraseSection(const String& section) override;
    // Sets list's value of each key of the section, in file order, to its
    // decoded text; an empty text removes the key from list instead.
    void ReadSectionValues(const String& section, TStrings& list) const override;
};

}  // namespace vx
