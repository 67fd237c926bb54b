// The write-ahead journal that makes a change to a table's files atomic.
//
// A commit first writes every changed byte range of the table's files (and
// their new sizes) into "<table>.JNL", closed by a trailer with a checksum,
// and puts it on the disk; only then are the files changed in place and put
// on the disk, and the journal is deleted. Opening a table replays a
// complete journal left by a crash and deletes an incomplete one, so the
// files always hold either the state before a post or the state after it.
#pragma once

#include "tables/FileImage.h"
#include "tables/TableFile.h"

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

// Writes the images' changes through the journal; targets keep their order
// from commit to recovery. Leaves the images' changes marked saved.
void CommitChanges(const String& journalName, const std::vector<JournalTarget>& targets);

// Replays or discards a journal left behind; a no-op when there is none.
void RecoverJournal(const String& journalName, const std::vector<TableFile*>& files);

// The entries of a complete journal, nullopt for an incomplete or damaged one.
std::optional<std::vector<JournalEntry>> ParseJournal(const uint8_t* data, std::size_t size);

}  // namespace vx::paradox
