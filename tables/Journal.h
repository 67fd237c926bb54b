// The write-ahead journal that makes a change to a table's files atomic.
//
// A commit first writes every changed byte range of the table's files (and
// their new sizes) into "<table>.JNL", from its start, with its length in
// front and a trailer with a checksum behind; it puts the journal on the
// disk, only then changes the files in place and puts them on the disk, and
// finally marks the journal spent. The journal file stays open with the
// table and is deleted when the table closes. Opening a table replays a
// complete journal left by a crash (replaying one that was applied already
// changes nothing) and deletes any other, so the files always hold either
// the state before a post or the state after it.
#pragma once

#include "tables/FileImage.h"
#include "tables/TableFile.h"

#include <memory>
#include <optional>

namespace vx::paradox {

struct JournalTarget {
    TableFile* File = nullptr;   // null for a file the table does not have
    FileImage* Image = nullptr;
};

struct JournalEntry {
    std::size_t Target = 0;
    bool SetsSize = false;        // else writes Bytes at Offset
    uint64_t Offset = 0;          // or the new size
    std::vector<uint8_t> Bytes;
};

// The journal of the images' changes (empty when nothing changed).
std::vector<uint8_t> BuildJournal(const std::vector<JournalTarget>& targets);

class Journal {
public:
    explicit Journal(const String& fileName) : fileName_(fileName) {}
    // Closes the journal file and deletes it, unless a commit broke off
    // after writing it: then it stays for the next opening to complete.
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Writes the images' changes through the journal; targets keep their
    // order from commit to recovery. Leaves the images' changes marked saved.
    void Commit(const std::vector<JournalTarget>& targets);

private:
    String fileName_;
    std::unique_ptr<TableFile> file_;
    bool pending_ = false;
};

// Replays or discards a journal left behind; a no-op when there is none.
void RecoverJournal(const String& journalName, const std::vector<TableFile*>& files);

// The entries of a complete journal, nullopt for an incomplete or damaged one.
std::optional<std::vector<JournalEntry>> ParseJournal(const uint8_t* data, std::size_t size);

}  // namespace vx::paradox
