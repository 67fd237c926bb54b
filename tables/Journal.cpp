/*
 * Turns the changed ranges of a table's file images into one journal buffer, parses such a buffer
 * back with full validation, and applies it to the files. The layout is the magic, an 8-byte
 * entries length, the entries, and then a trailer holding an end tag, the entry count and a
 * checksum over everything before it. Each entry holds a target index byte, 'S' or 'W', an 8-byte
 * offset, a 4-byte length and the bytes. Commit and RecoverJournal both apply parsed entries
 * through Apply.
 */
#include "tables/Journal.h"

#include "framework/portable/SysUtils.h"
#include "tables/DatabaseError.h"

#include <cstring>

namespace vx::paradox {

namespace {

constexpr char kMagic[4] = {'V', 'X', 'J', '2'};
constexpr char kTrailer[4] = {'V', 'X', 'J', 'E'};
constexpr std::size_t kHeaderSize = 4 + 8;  // magic, length of the entries
constexpr std::size_t kEntryHeader = 1 + 1 + 8 + 4;
constexpr std::size_t kTrailerSize = 4 + 4 + 8;

// FNV-1a over the header and entries lets ParseJournal reject a journal whose write did not
// finish.
uint64_t Checksum(const uint8_t* data, std::size_t size) {
    uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 0x100000001b3ull;
    return hash;
}

// Appends one entry and its kind byte: 'S' for a new size carried in offset, 'W' for bytes to
// write at offset.
void Append(std::vector<uint8_t>& out, std::size_t target, bool setsSize, uint64_t offset, const uint8_t* data,
            std::size_t size) {
    const std::size_t at = out.size();
    out.resize(at + kEntryHeader + size);
    out[at] = uint8_t(target);
    out[at + 1] = setsSize ? 'S' : 'W';
    PutU64(&out[at + 2], offset);
    PutU32(&out[at + 10], uint32_t(size));
    if (size) std::memcpy(&out[at + kEntryHeader], data, size);
}

// Every write entry is applied before any size entry, so a shrunken file is cut to its final size
// after all writes have landed; each touched file is synced once at the end.
void Apply(const std::vector<JournalEntry>& entries, const std::vector<TableFile*>& files) {
    std::vector<bool> touched(files.size(), false);
    for (const JournalEntry& e : entries) {
        // A target index past the list, or one naming a file the table lacks, stops the replay
        // before anything else is written.
        if (e.Target >= files.size() || !files[e.Target]) throw EDatabaseError("The table's journal names a missing file");
        if (!e.SetsSize) files[e.Target]->WriteAt(e.Offset, e.Bytes.data(), e.Bytes.size());
        touched[e.Target] = true;
    }
    for (const JournalEntry& e : entries)
        if (e.SetsSize) files[e.Target]->SetSize(e.Offset);
    for (std::size_t i = 0; i < files.size(); ++i)
        if (touched[i]) files[i]->Sync();
}

}  // namespace

std::optional<std::vector<JournalEntry>> ParseJournal(const uint8_t* data, std::size_t size) {
    // A file shorter than header plus trailer, or one without the magic, counts as no journal;
    // this includes a spent journal whose magic was zeroed.
    if (size < kHeaderSize + kTrailerSize || std::memcmp(data, kMagic, sizeof kMagic) != 0) return std::nullopt;
    const uint64_t length = GetU64(data + 4);
    // The length is checked against the room left for the trailer, so the trailer always lies
    // inside size.
    if (length > size - kHeaderSize - kTrailerSize) return std::nullopt;
    const std::size_t end = kHeaderSize + std::size_t(length);
    const uint8_t* trailer = data + end;
    if (std::memcmp(trailer, kTrailer, sizeof kTrailer) != 0) return std::nullopt;
    if (GetU64(trailer + 8) != Checksum(data, end)) return std::nullopt;
    const std::size_t count = GetU32(trailer + 4);
    std::vector<JournalEntry> entries;
    std::size_t pos = kHeaderSize;
    // Each entry must fit wholly before end; a partial entry header or bytes that run past end
    // reject the whole journal.
    while (pos < end) {
        if (end - pos < kEntryHeader) return std::nullopt;
        JournalEntry e;
        e.Target = data[pos];
        e.SetsSize = data[pos + 1] == 'S';
        e.Offset = GetU64(data + pos + 2);
        const std::size_t entryLength = GetU32(data + pos + 10);
        pos += kEntryHeader;
        if (entryLength > end - pos) return std::nullopt;
        e.Bytes.assign(data + pos, data + pos + entryLength);
        pos += entryLength;
        entries.push_back(std::move(e));
    }
    // The trailer's count must also match the entries parsed.
    if (entries.size() != count) return std::nullopt;
    return entries;
}

std::vector<uint8_t> BuildJournal(const std::vector<JournalTarget>& targets) {
    std::vector<uint8_t> journal(kHeaderSize, 0);
    std::memcpy(journal.data(), kMagic, sizeof kMagic);
    std::size_t count = 0;
    for (std::size_t t = 0; t < targets.size(); ++t) {
        FileImage* image = targets[t].Image;
        // Targets with no image or no changes write nothing but keep their index t, so recovery
        // matches entries to files by position.
        if (!image || !image->HasChanges()) continue;
        for (const auto& [begin, end] : image->ChangedRanges()) {
            Append(journal, t, false, begin, image->At(begin), end - begin);
            ++count;
        }
        if (image->SizeChanged()) {
            Append(journal, t, true, image->Size(), nullptr, 0);
            ++count;
        }
    }
    // No entries gives an empty buffer, which Commit takes as nothing to write.
    if (count == 0) return {};
    // The length counts only the entries, since the trailer has not been added yet.
    PutU64(journal.data() + 4, journal.size() - kHeaderSize);
    journal.resize(journal.size() + kTrailerSize);
    uint8_t* trailer = journal.data() + journal.size() - kTrailerSize;
    std::memcpy(trailer, kTrailer, sizeof kTrailer);
    PutU32(trailer + 4, uint32_t(count));
    PutU64(trailer + 8, Checksum(journal.data(), journal.size() - kTrailerSize));
    return journal;
}

Journal::~Journal() {
    if (!file_) return;
    file_.reset();
    if (!pending_) DeleteFile(fileName_);
}

void Journal::Commit(const std::vector<JournalTarget>& targets) {
    const std::vector<uint8_t> journal = BuildJournal(targets);
    if (journal.empty()) return;
    // The journal file is created on the first commit that has changes and is reused afterwards;
    // syncing the folder keeps the new file's own directory entry across a crash.
    if (!file_) {
        file_ = std::make_unique<TableFile>(fileName_, TableFile::CreateNew());
        SyncFolder(ExtractFilePath(fileName_));
    }
    // Written from offset 0 each time; bytes left past the new trailer by an older, longer journal
    // are ignored, because ParseJournal reads only up to header plus length.
    file_->WriteAt(0, journal.data(), journal.size());
    file_->Sync();
    pending_ = true;
    std::vector<TableFile*> files;
    for (const JournalTarget& t : targets) files.push_back(t.File);
    // The entries are parsed back from the very buffer just synced, so the files get exactly the
    // journalled bytes.
    Apply(*ParseJournal(journal.data(), journal.size()), files);
    // Spent: a crash from here on finds nothing to replay (and replaying would change nothing).
    static const uint8_t spent[sizeof kMagic] = {};
    // Zeroing the magic is enough for ParseJournal to reject the file from then on.
    file_->WriteAt(0, spent, sizeof spent);
    pending_ = false;
    // The images' ranges are cleared only after the files were written and synced; an exception
    // before this point leaves them marked.
    for (const JournalTarget& t : targets)
        if (t.Image) t.Image->ChangesSaved();
}

void RecoverJournal(const String& journalName, const std::vector<TableFile*>& files) {
    if (!FileExists(journalName)) return;
    std::optional<std::vector<JournalEntry>> entries;
    {
        // The journal is read in its own scope so that its handle is closed before the file is
        // deleted.
        TableFile journal(journalName);
        const std::vector<uint8_t> bytes = journal.ReadAll();
        entries = ParseJournal(bytes.data(), bytes.size());
    }
    // A damaged or spent journal is deleted without applying anything.
    if (entries) Apply(*entries, files);
    DeleteFile(journalName);
}

}  // namespace vx::paradox
