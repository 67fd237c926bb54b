/*
 * Maps between skin archive entries and files on disk. Names are 8-bit code page 1252 text and are
 * converted to and from UTF-8 paths at every file system call. Reading gathers a folder's single
 * INI and its bitmaps in packing order; writing refuses any entry name that is not a plain file
 * name. Each I/O failure becomes ESkinToolError quoting the name as the user gave it.
 */
#include "SkinFolder.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace vx {

namespace fs = std::filesystem;

namespace {

// Archive names are code page 1252 text; the file system gets them as UTF-8 on every platform.
fs::path PathOf(const String& text) {
    const String utf8 = AnsiToUtf8(text);
    // Built from a u8string, the path takes the bytes as UTF-8 whatever the platform's narrow
    // encoding is.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

String NameOf(const fs::path& path) {
    const std::u8string utf8 = path.filename().u8string();
    return Utf8ToAnsi(std::string(utf8.begin(), utf8.end()));
}

// Rejects empty and dot names, separators, the drive colon and control characters below 32, so
// folder / name names a file directly in folder.
bool IsSafeName(const String& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '/' || c == '\\' || c == ':' || uint8_t(c) < 32; });
}

std::vector<uint8_t> ReadPath(const fs::path& path, const String& shown) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ESkinToolError("Cannot open \"" + shown + "\"");
    // The extra parentheses keep this a variable definition rather than a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching end of file sets eof and fail, which is normal; only badbit counts as a read error.
    if (in.bad()) throw ESkinToolError("Cannot read \"" + shown + "\"");
    return bytes;
}

void WritePath(const fs::path& path, const String& shown, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing before the test makes a failure while flushing count as a write error too.
    out.close();
    if (!out) throw ESkinToolError("Cannot write \"" + shown + "\"");
}

}  // namespace

std::vector<uint8_t> ReadWholeFile(const String& path) { return ReadPath(PathOf(path), path); }

void WriteWholeFile(const String& path, const std::vector<uint8_t>& bytes) { WritePath(PathOf(path), path, bytes); }

std::vector<TSkinArchiveEntry> ReadSkinFolder(const String& folder, std::vector<String>& skipped) {
    std::error_code error;
    // The error_code form turns a folder that cannot be listed into ESkinToolError instead of a
    // filesystem_error.
    fs::directory_iterator it(PathOf(folder), error);
    if (error) throw ESkinToolError("Cannot list the folder \"" + folder + "\": " + error.message());
    std::vector<String> inis, bitmaps;
    for (const fs::directory_entry& item : it) {
        // Subfolders and other entries that are not regular files are left out without being
        // listed in skipped.
        if (!item.is_regular_file()) continue;
        const String name = NameOf(item.path());
        const String ext = LowerCase(ExtractFileExt(name));
        (ext == ".ini" ? inis : ext == ".bmp" ? bitmaps : skipped).push_back(name);
    }
    if (inis.size() != 1)
        throw ESkinToolError(Format("The folder \"%s\" holds %u .ini files; a skin needs exactly one", folder,
                                    uint64_t(inis.size())));
    // Sorting by lowercased name puts "alpha.bmp" before "Zeta.bmp"; plain byte order would put
    // "Zeta" first, since 'Z' is 0x5A and 'a' is 0x61.
    std::sort(bitmaps.begin(), bitmaps.end(),
              [](const String& a, const String& b) { return AnsiLowerCase(a) < AnsiLowerCase(b); });
    // Skipped names are sorted by plain byte order, for the report only.
    std::sort(skipped.begin(), skipped.end());

    std::vector<TSkinArchiveEntry> entries;
    // The INI comes first, then the bitmaps in sorted order.
    for (const std::vector<String>* names : {&inis, &bitmaps})
        for (const String& name : *names) entries.push_back({name, ReadPath(PathOf(folder) / PathOf(name), name)});
    return entries;
}

void WriteSkinFolder(const String& folder, const std::vector<TSkinArchiveEntry>& entries) {
    std::error_code error;
    fs::create_directories(PathOf(folder), error);
    if (error) throw ESkinToolError("Cannot create the folder \"" + folder + "\": " + error.message());
    for (const TSkinArchiveEntry& entry : entries) {
        // Each name is checked just before its file is written, so files for earlier entries
        // remain when a later name is refused.
        if (!IsSafeName(entry.Name)) throw ESkinToolError("The entry name \"" + entry.Name + "\" is not a plain file name");
        WritePath(PathOf(folder) / PathOf(entry.Name), entry.Name, entry.Body);
    }
}

}  // namespace vx
