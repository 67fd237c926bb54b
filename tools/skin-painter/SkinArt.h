// A whole skin drawn from a scheme, as the entries of a skin archive and as a packed skin file.
//
//   PaintSkin      the archive entries of one scheme
//   PackSkin       the finished skin blob of one scheme (4-byte size + LZH stream)
//   SkinFileName   the file a scheme is shipped as
#pragma once

#include "SkinScheme.h"
#include "skin/tools/SkinArchiveWriter.h"

#include <cstdint>
#include <vector>

namespace vx {

// The INI (named after the scheme) first, then every bitmap the INI names.
std::vector<TSkinArchiveEntry> PaintSkin(const TSkinScheme& scheme);

std::vector<uint8_t> PackSkin(const TSkinScheme& scheme);

// "mxskin30.skn" for the default skin (index 0 of SkinSchemes), "SkinItem0.skn"
// to "SkinItem11.skn" for the stored skins, named after their store items.
String SkinFileName(size_t schemeIndex);

}  // namespace vx
