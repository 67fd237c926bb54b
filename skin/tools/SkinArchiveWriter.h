// Skin archives put together for the tooling; the program itself only reads them.
//
//   TSkinArchiveLayout  every field of a decoded archive, as it will be written
//   TSkinArchiveEntry   one named entry
//   SkinArchiveLayout   the layout of a list of entries
//   SkinArchiveBytes    a layout as decoded archive bytes
//   PackSkinArchive     entries to a finished, compressed skin blob
#pragma once

#include "framework/portable/Exception.h"
#include "skin/SkinRead.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vx {

struct TSkinArchiveLayout {
    uint32_t Version = SkinArchiveVersion;
    std::array<uint32_t, 2> Reserved{};
    String NameText;  // written as it is, so it may disagree with Sizes
    std::vector<int32_t> Sizes;
    std::vector<uint8_t> Bodies;
};

struct TSkinArchiveEntry {
    String Name;
    std::vector<uint8_t> Body;
};

// Each name ends with CR LF. Raises ESkinArchiveError for an empty name, one
// holding a line break, or more entries than a skin may hold.
TSkinArchiveLayout SkinArchiveLayout(const std::vector<TSkinArchiveEntry>& entries);

std::vector<uint8_t> SkinArchiveBytes(const TSkinArchiveLayout& layout);

std::vector<uint8_t> PackSkinArchive(const std::vector<TSkinArchiveEntry>& entries);

}  // namespace vx
