/*
 * Turns an LZH-packed skin blob into a directory of named entries that share one decoded buffer.
 * Load and LoadBlob decode the blob and pass the bytes to LoadArchive. LoadArchive checks the
 * version, keeps the bytes and has ReadDirectory lay out the entries. The extract methods then
 * copy one entry into a stream. Every failure path clears the reader, so entries exist only after
 * a load that answered true.
 */
#include "SkinRead.h"

#include "WinConvert.h"
#include "framework/portable/AnsiText.h"
#include "framework/portable/ByteView.h"
#include "framework/portable/Streams.h"
#include "framework/portable/SysUtils.h"

#include <string_view>

namespace vx {

const char* const OlderSkinFileMessage = "This is Older Skin File\rPlease update to new version !";

namespace {

void Damaged(const String&, const String& what) { throw ESkinArchiveError("The skin archive is damaged: " + what); }

// The archive's bytes; the directory checks every length itself first, so
// the view's own check is the last guard.
ByteView ArchiveView(const std::vector<uint8_t>& archive) { return ByteView(archive.data(), archive.size(), Damaged); }

}  // namespace

bool TSkinReader::Load(TMemoryStream& source) { return LoadBlob(source.Memory(), size_t(source.Size())); }

bool TSkinReader::LoadBlob(const uint8_t* blob, size_t length) {
    Clear();
    return LoadArchive(LzhDecode(blob, length).Bytes);
}

void TSkinReader::Clear() {
    entries_.clear();
    archive_.clear();
    contentStart_ = 0;
}

bool TSkinReader::LoadArchive(std::vector<uint8_t> archive) {
    Clear();
    const ByteView view = ArchiveView(archive);
    // An archive shorter than 4 bytes skips the version test and fails in ReadDirectory on its
    // header length.
    if (view.Has(0, 4) && view.U32(0) != SkinArchiveVersion) {
        if (OnMessage) OnMessage(OlderSkinFileMessage);
        return false;
    }
    archive_ = std::move(archive);
    try {
        ReadDirectory();
    } catch (...) {
        // Clearing before the rethrow means an exception never leaves a half-built directory.
        Clear();
        throw;
    }
    return true;
}

void TSkinReader::ReadDirectory() {
    const ByteView archive = ArchiveView(archive_);
    const size_t length = archive.Size();
    if (length < SkinArchiveHeaderSize)
        archive.Fail(Format("its header is cut short at %u bytes", uint64_t(length)));
    const size_t textLength = archive.U32(4);
    // length is at least the header size here, so this subtraction and the ones below cannot wrap.
    if (textLength > length - SkinArchiveHeaderSize)
        archive.Fail(Format("the name text of %u bytes runs past the end of the data (%u bytes)",
                            uint64_t(textLength), uint64_t(length)));

    const uint8_t* names = archive.Span(SkinArchiveHeaderSize, textLength);
    const String text = AnsiLowerCase(std::string_view(reinterpret_cast<const char*>(names), textLength));
    size_t lines = 0;
    ForEachLine(text, [&](std::string_view line) {
        if (++lines <= size_t(SkinMaxEntries)) entries_.push_back({String(line)});
    });
    if (lines > size_t(SkinMaxEntries))
        archive.Fail(Format("it lists %u entries, more than the %d a skin may hold", uint64_t(lines), SkinMaxEntries));

    size_t at = SkinArchiveHeaderSize + textLength;
    if (lines * 4 > length - at)
        archive.Fail(Format("the sizes of its %u entries run past the end of the data", uint64_t(lines)));
    // Entries lie back to back after the size table. For example, 10 bytes of names listing 2
    // entries put the table at 26 and the content at 34, and sizes 5 and 7 give offsets 34 and 39.
    size_t offset = contentStart_ = at + lines * 4;
    for (Entry& entry : entries_) {
        const int32_t size = archive.S32(at);
        at += 4;
        // A size is checked against the bytes left after the entries before it, so their sum never
        // passes the end.
        if (size < 0 || size_t(size) > length - offset)
            archive.Fail(Format("the entry \"%s\" of %d bytes runs past the end of the data", entry.name, size));
        entry.offset = offset;
        entry.size = size_t(size);
        offset += entry.size;
    }
}

void TSkinReader::CopyEntry(const Entry& entry, TMemoryStream& out) const {
    out.WriteBuffer(archive_.data() + entry.offset, entry.size);
    out.SetPosition(0);
}

void TSkinReader::ExtractEntry(const String& name, TMemoryStream& out) const {
    out.Clear();
    const String wanted = AnsiLowerCase(name);
    for (const Entry& entry : entries_) {
        // Unlisted names leave out empty, because it was cleared above.
        if (entry.name != wanted) continue;
        CopyEntry(entry, out);
        return;
    }
}

bool TSkinReader::ExtractEntryContaining(const String& fragment, TMemoryStream& out, String& entryName) const {
    out.Clear();
    for (const Entry& entry : entries_) {
        // The fragment is not lowercased, so an uppercase fragment can never match the lowercased
        // names.
        if (entry.name.find(fragment) == String::npos) continue;
        CopyEntry(entry, out);
        entryName = entry.name;
        return true;
    }
    return false;
}

}  // namespace vx
