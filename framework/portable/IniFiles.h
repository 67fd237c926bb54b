// TMemIniFile: an INI file held wholly in memory.
//
// Reading rules: every line is trimmed of characters 0..32 at both ends;
// empty lines and lines starting with ';' are skipped; "[name]" opens a
// section (name trimmed, a repeated header continues the earlier section);
// lines before the first section are ignored; any other line is key=value,
// split at the first '=' with both parts trimmed (no '=' means an empty
// value). Sections and keys compare case-insensitively with national
// letters; when a key repeats, its first occurrence answers reads and takes
// writes.
#pragma once

#include "Object.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vx {

class TStrings;

class TMemIniFile : public TObject {
    VX_CLASS(TMemIniFile, TObject)

    // Reads the file whole; a missing file is an empty one, an unreadable
    // one raises EFOpenError.
    explicit TMemIniFile(const String& fileName);
    // Reads size bytes at data; FileName stays empty, so UpdateFile writes nothing.
    TMemIniFile(const void* data, std::size_t size);

    const String& FileName() const { return fileName_; }
    // Takes the new name; with reload, replaces the content by that file's.
    void Rename(const String& fileName, bool reload);

    virtual String ReadString(const String& section, const String& ident, const String& fallback) const;
    // Replaces the first occurrence of ident, or appends it (and the section when missing).
    virtual void WriteString(const String& section, const String& ident, const String& value);
    // Accepts decimal, "$hex" and "0xhex"; fallback for anything else.
    int ReadInteger(const String& section, const String& ident, int fallback) const;
    void WriteInteger(const String& section, const String& ident, int value);
    // Any integer other than 0 is true.
    bool ReadBool(const String& section, const String& ident, bool fallback) const;
    // Writes "1" or "0".
    void WriteBool(const String& section, const String& ident, bool value);

    bool SectionExists(const String& section) const;
    bool ValueExists(const String& section, const String& ident) const;
    // Replaces the content of keys by the section's keys in file order.
    void ReadSection(const String& section, TStrings& keys) const;
    // Replaces the content of sections by the section names in file order.
    void ReadSections(TStrings& sections) const;
    // Appends the section's lines as key=value pairs.
    virtual void ReadSectionValues(const String& section, TStrings& values) const;

    virtual void EraseSection(const String& section);
    // Removes the first occurrence of ident.
    virtual void DeleteKey(const String& section, const String& ident);
    void Clear();

    // Replaces the content of lines by the file's lines as UpdateFile writes them.
    void GetStrings(TStrings& lines) const;
    // Replaces the content by lines read with the rules above.
    void SetStrings(const TStrings& lines);
    // Writes every section: "[name]", its "key=value" lines, an empty line.
    virtual void UpdateFile();

protected:
    // Replaces the content by the bytes read with the rules above.
    void Load(const void* data, std::size_t size);

private:
    struct Entry {
        String key;
        String value;
    };
    struct Section {
        String name;
        std::vector<Entry> entries;
        std::unordered_map<String, std::size_t> firstIndex;  // case-folded key -> entry
        void Reindex();
    };

    void LoadFile();
    // current: the index of the open section, npos before the first one.
    void ParseLine(std::string_view line, std::size_t& current);
    const Section* FindSection(const String& name) const;
    // The index of the section, appended when missing.
    std::size_t ProvideSection(const String& name);
    const Entry* FindEntry(const String& section, const String& ident) const;
    void ReindexSections();

    String fileName_;
    std::vector<Section> sections_;
    std::unordered_map<String, std::size_t> sectionIndex_;  // case-folded name -> section
};

}  // namespace vx
