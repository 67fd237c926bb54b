// Reads the input both as a compressed skin file and as an archive already
// decoded; an accepted archive must hand out exactly the entries it lists.
#include "framework/portable/Streams.h"
#include "skin/SkinRead.h"
#include "skin/WinConvert.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr uint32_t kMostDecoded = 256 * 1024;  // larger skins only slow the search down

void CheckEntries(const vx::TSkinReader& reader) {
    size_t total = 0;
    vx::TMemoryStream out;
    for (int i = 0; i < reader.EntryCount(); ++i) {
        total += reader.EntrySize(i);
        reader.ExtractEntry(reader.EntryName(i), out);
        if (out.Position() != 0 || size_t(out.Size()) > reader.ContentSize()) __builtin_trap();
    }
    if (total > reader.ContentSize() || reader.EntryCount() > vx::SkinMaxEntries) __builtin_trap();
    vx::String name;
    reader.ExtractEntryContaining(".ini", out, name);
}

template <class Load>
void Read(Load load) {
    vx::TSkinReader reader;
    try {
        if (load(reader)) CheckEntries(reader);
    } catch (const vx::ElzhException&) {
    } catch (const vx::ESkinArchiveError&) {
        if (reader.EntryCount() != 0) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= 4 && vx::LzhAnnouncedSize(data, size) <= kMostDecoded)
        Read([&](vx::TSkinReader& reader) { return reader.LoadBlob(data, size); });
    Read([&](vx::TSkinReader& reader) { return reader.LoadArchive(std::vector<uint8_t>(data, data + size)); });
    return 0;
}
