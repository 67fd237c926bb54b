/*
 * Keeps an INI file as an ordered list of sections, each with an ordered list of entries, plus
 * case-folded hash indexes on top. Load, LoadFile and SetStrings all clear the content and feed
 * lines one at a time to ParseLine, which carries the open section's index between calls. The
 * listing and writing methods walk the vectors, so file order survives. Every mutation that shifts
 * vector positions must rebuild the matching index.
 */
#include "IniFiles.h"

#include "AnsiText.h"
#include "Streams.h"
#include "StringList.h"
#include "SysUtils.h"
#include "TypeInfo.h"

namespace vx {

const TClassInfo& TMemIniFile::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TMemIniFile>("TMemIniFile", TObject::StaticClassInfo()).Build();
    return info;
}

namespace {
// Sentinel for "no section open yet"; no real index can reach it.
constexpr std::size_t kNoSection = static_cast<std::size_t>(-1);
}

TMemIniFile::TMemIniFile(const String& fileName) : fileName_(fileName) { LoadFile(); }

TMemIniFile::TMemIniFile(const void* data, std::size_t size) { Load(data, size); }

void TMemIniFile::Rename(const String& fileName, bool reload) {
    fileName_ = fileName;
    if (reload) LoadFile();
}

// ---- reading --------------------------------------------------------------------

void TMemIniFile::LoadFile() {
    // A missing file gives empty content rather than an error.
    if (!FileExists(fileName_)) {
        Clear();
        return;
    }
    TMemoryStream content;
    content.LoadFromFile(fileName_);
    Load(content.Memory(), std::size_t(content.Size()));
}

void TMemIniFile::Load(const void* data, std::size_t size) {
    Clear();
    std::size_t current = kNoSection;
    ForEachLine(std::string_view(static_cast<const char*>(data), size),
                [&](std::string_view line) { ParseLine(line, current); });
}

void TMemIniFile::SetStrings(const TStrings& lines) {
    Clear();
    std::size_t current = kNoSection;
    for (int i = 0, n = lines.Count(); i < n; ++i) ParseLine(lines.Get(i), current);
}

void TMemIniFile::ParseLine(std::string_view raw, std::size_t& current) {
    const String line = Trim(raw);
    // Comments are recognised only at the start of a trimmed line, so "a=b ;x" keeps ";x" in the
    // value.
    if (line.empty() || line[0] == ';') return;
    // "[]" also counts as a header and opens a section with an empty name.
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
        current = ProvideSection(Trim(std::string_view(line).substr(1, line.size() - 2)));
        return;
    }
    if (current == kNoSection) return;
    Section& section = sections_[current];
    const std::size_t eq = line.find('=');
    // Without '=', substr(0, npos) makes the whole line the key.
    Entry entry{Trim(std::string_view(line).substr(0, eq)),
                eq == String::npos ? String() : Trim(std::string_view(line).substr(eq + 1))};
    // emplace leaves an existing key's index alone, so the first occurrence stays indexed. The
    // duplicate is still appended and will be written out again.
    section.firstIndex.emplace(AnsiUpperCase(entry.key), section.entries.size());
    section.entries.push_back(std::move(entry));
}

// ---- lookup ---------------------------------------------------------------------

void TMemIniFile::Section::Reindex() {
    // Entries are inserted in order, so after a rebuild the first occurrence of a repeated key is
    // indexed once more.
    firstIndex.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) firstIndex.emplace(AnsiUpperCase(entries[i].key), i);
}

// Needed after erasing a section, because every later section's index moves down by one.
void TMemIniFile::ReindexSections() {
    sectionIndex_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i) sectionIndex_.emplace(AnsiUpperCase(sections_[i].name), i);
}

const TMemIniFile::Section* TMemIniFile::FindSection(const String& name) const {
    const auto it = sectionIndex_.find(AnsiUpperCase(name));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

std::size_t TMemIniFile::ProvideSection(const String& name) {
    // A repeated header with different case maps to the existing section, whose name keeps its
    // first spelling.
    const auto [it, added] = sectionIndex_.emplace(AnsiUpperCase(name), sections_.size());
    if (added) sections_.push_back(Section{name, {}, {}});
    return it->second;
}

const TMemIniFile::Entry* TMemIniFile::FindEntry(const String& section, const String& ident) const {
    const Section* s = FindSection(section);
    if (!s) return nullptr;
    const auto it = s->firstIndex.find(AnsiUpperCase(ident));
    return it == s->firstIndex.end() ? nullptr : &s->entries[it->second];
}

// ---- values ---------------------------------------------------------------------

String TMemIniFile::ReadString(const String& section, const String& ident, const String& fallback) const {
    const Entry* entry = FindEntry(section, ident);
    return entry ? entry->value : fallback;
}

void TMemIniFile::WriteString(const String& section, const String& ident, const String& value) {
    Section& s = sections_[ProvideSection(section)];
    const auto [it, added] = s.firstIndex.emplace(AnsiUpperCase(ident), s.entries.size());
    if (added) s.entries.push_back(Entry{ident, value});
    else s.entries[it->second].value = value;
}

int TMemIniFile::ReadInteger(const String& section, const String& ident, int fallback) const {
    String text = ReadString(section, ident, String());
    // "0x1F" becomes "$1F" for StrToIntDef. A bare "0x" is left as it is and so yields the
    // fallback.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text = "$" + text.substr(2);
    return StrToIntDef(text, fallback);
}

void TMemIniFile::WriteInteger(const String& section, const String& ident, int value) {
    WriteString(section, ident, IntToStr(value));
}

bool TMemIniFile::ReadBool(const String& section, const String& ident, bool fallback) const {
    // The fallback is passed on as 1 or 0, so a missing or non-numeric value gives back the bool
    // fallback.
    return ReadInteger(section, ident, fallback ? 1 : 0) != 0;
}

void TMemIniFile::WriteBool(const String& section, const String& ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

bool TMemIniFile::SectionExists(const String& section) const { return FindSection(section) != nullptr; }

bool TMemIniFile::ValueExists(const String& section, const String& ident) const {
    return FindEntry(section, ident) != nullptr;
}

// ---- listing --------------------------------------------------------------------

void TMemIniFile::ReadSection(const String& section, TStrings& keys) const {
    keys.BeginUpdate();
    keys.Clear();
    if (const Section* s = FindSection(section))
        for (const Entry& entry : s->entries) keys.Add(entry.key);
    keys.EndUpdate();
}

void TMemIniFile::ReadSections(TStrings& sections) const {
    sections.BeginUpdate();
    sections.Clear();
    for (const Section& s : sections_) sections.Add(s.name);
    sections.EndUpdate();
}

void TMemIniFile::ReadSectionValues(const String& section, TStrings& values) const {
    const Section* s = FindSection(section);
    // A missing section returns before BeginUpdate and leaves values untouched.
    if (!s) return;
    values.BeginUpdate();
    for (const Entry& entry : s->entries) values.Add(entry.key + "=" + entry.value);
    values.EndUpdate();
}

void TMemIniFile::GetStrings(TStrings& lines) const {
    lines.BeginUpdate();
    lines.Clear();
    for (const Section& s : sections_) {
        lines.Add("[" + s.name + "]");
        for (const Entry& entry : s.entries) lines.Add(entry.key + "=" + entry.value);
        // An empty line follows every section, the last one included.
        lines.Add(String());
    }
    lines.EndUpdate();
}

// ---- removing and writing -------------------------------------------------------

void TMemIniFile::EraseSection(const String& section) {
    const auto it = sectionIndex_.find(AnsiUpperCase(section));
    if (it == sectionIndex_.end()) return;
    // Erasing shifts the later sections, so the whole index is rebuilt rather than patched.
    sections_.erase(sections_.begin() + std::ptrdiff_t(it->second));
    ReindexSections();
}

void TMemIniFile::DeleteKey(const String& section, const String& ident) {
    const auto si = sectionIndex_.find(AnsiUpperCase(section));
    if (si == sectionIndex_.end()) return;
    Section& s = sections_[si->second];
    const auto ei = s.firstIndex.find(AnsiUpperCase(ident));
    if (ei == s.firstIndex.end()) return;
    // If the key was repeated, the next occurrence becomes the indexed one after Reindex.
    s.entries.erase(s.entries.begin() + std::ptrdiff_t(ei->second));
    s.Reindex();
}

void TMemIniFile::Clear() {
    sections_.clear();
    sectionIndex_.clear();
}

void TMemIniFile::UpdateFile() {
    // Content loaded from memory has no name, so nothing is written.
    if (fileName_.empty()) return;
    TStringList lines;
    GetStrings(lines);
    const String text = lines.Text();
    TFileStream file(fileName_, fmCreate);
    file.WriteBuffer(text.data(), text.size());
}

}  // namespace vx
