/*
 * Turns named entries into a compressed skin blob in three steps. SkinArchiveLayout checks the
 * entries and gathers their names, sizes and bodies. SkinArchiveBytes writes a header of four
 * little-endian words (version, name text length, two reserved), then the name text, one 4-byte
 * size per entry and the bodies back to back. PackSkinArchive compresses that with LzhEncode.
 */
#include "SkinArchiveWriter.h"

#include "LzhEncoder.h"
#include "framework/portable/SysUtils.h"

#include <limits>

namespace vx {

TSkinArchiveLayout SkinArchiveLayout(const std::vector<TSkinArchiveEntry>& entries) {
    if (entries.size() > size_t(SkinMaxEntries))
        throw ESkinArchiveError(Format("A skin holds at most %d entries, not %u", SkinMaxEntries, uint64_t(entries.size())));
    TSkinArchiveLayout layout;
    for (const TSkinArchiveEntry& entry : entries) {
        // The names are joined as CR LF lines, so a break inside a name would add a line and shift
        // every later name against Sizes.
        if (entry.Name.empty() || entry.Name.find_first_of("\r\n") != String::npos)
            throw ESkinArchiveError("A skin entry needs a name on one line: \"" + entry.Name + "\"");
        // Sizes are kept and written as 32-bit words, so a larger body could not be recorded.
        if (entry.Body.size() > size_t(std::numeric_limits<int32_t>::max()))
            throw ESkinArchiveError("The skin entry \"" + entry.Name + "\" is too large");
        layout.NameText += entry.Name + "\r\n";
        layout.Sizes.push_back(int32_t(entry.Body.size()));
        layout.Bodies.insert(layout.Bodies.end(), entry.Body.begin(), entry.Body.end());
    }
    return layout;
}

std::vector<uint8_t> SkinArchiveBytes(const TSkinArchiveLayout& layout) {
    std::vector<uint8_t> out;
    const auto put = [&out](uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(v >> shift));
    };
    put(layout.Version);
    put(uint32_t(layout.NameText.size()));
    put(layout.Reserved[0]);
    put(layout.Reserved[1]);
    out.insert(out.end(), layout.NameText.begin(), layout.NameText.end());
    for (const int32_t size : layout.Sizes) put(uint32_t(size));
    out.insert(out.end(), layout.Bodies.begin(), layout.Bodies.end());
    return out;
}

std::vector<uint8_t> PackSkinArchive(const std::vector<TSkinArchiveEntry>& entries) {
    const std::vector<uint8_t> archive = SkinArchiveBytes(SkinArchiveLayout(entries));
    return LzhEncode(archive.data(), archive.size());
}

}  // namespace vx
