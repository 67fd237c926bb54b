// Skin archives: named entries (bitmaps and one INI text) packed into one LZH blob.
//
//   ESkinArchiveError  an archive whose directory does not fit its data
//   TSkinReader        decodes an archive once and hands out its entries by name
#pragma once

#include "framework/portable/Exception.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vx {

class TMemoryStream;

VX_EXCEPTION(ESkinArchiveError, Exception);

constexpr uint32_t SkinArchiveVersion = 20000;
constexpr int SkinMaxEntries = 1001;
// Bytes before the name text: version, name-text length and two reserved words.
constexpr size_t SkinArchiveHeaderSize = 16;
extern const char* const OlderSkinFileMessage;

class TSkinReader {
public:
    // Shown the message for an archive of another version (a message box in the program); may be empty.
    std::function<void(const String&)> OnMessage;

    // Decodes the whole stream. False, after OnMessage, for another version;
    // raises ElzhException or ESkinArchiveError for damaged data. Either way
    // the reader has no entries unless it answers true.
    bool Load(TMemoryStream& source);
    // The same over a blob in memory.
    bool LoadBlob(const uint8_t* blob, size_t length);
    // The same over an archive already decoded.
    bool LoadArchive(std::vector<uint8_t> archive);

    // Clears out, then copies the first entry named name (in any letter case) into it, positioned at 0.
    void ExtractEntry(const String& name, TMemoryStream& out) const;
    // Clears out, then copies the first entry whose lowercased name contains
    // fragment (taken as it is) into it; answers whether one was found and
    // then sets entryName to that name.
    bool ExtractEntryContaining(const String& fragment, TMemoryStream& out, String& entryName) const;

    int EntryCount() const { return int(entries_.size()); }
    // Lowercased, as listed; names may repeat.
    const String& EntryName(int index) const { return entries_.at(size_t(index)).name; }
    size_t EntrySize(int index) const { return entries_.at(size_t(index)).size; }
    // Bytes after the size table; the entries take the first of them, a last match may leave more.
    size_t ContentSize() const { return archive_.size() - contentStart_; }

private:
    struct Entry {
        String name;
        size_t offset = 0;  // into archive_
        size_t size = 0;
    };

    void Clear();
    void ReadDirectory();
    void CopyEntry(const Entry& entry, TMemoryStream& out) const;

    std::vector<uint8_t> archive_;
    size_t contentStart_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace vx
