// Files and folders for the skin tool, named by 8-bit command-line paths.
//
//   ReadWholeFile / WriteWholeFile  a file's bytes
//   ReadSkinFolder                  the INI and bitmaps of a folder, in packing order
//   WriteSkinFolder                 entries to files in a folder
#pragma once

#include "framework/portable/Exception.h"
#include "skin/tools/SkinArchiveWriter.h"

#include <cstdint>
#include <vector>

namespace vx {

VX_EXCEPTION(ESkinToolError, Exception);

std::vector<uint8_t> ReadWholeFile(const String& path);
void WriteWholeFile(const String& path, const std::vector<uint8_t>& bytes);

// The folder's one .ini file first, then its .bmp files by lowercased name
// (extensions in any letter case, other files left out and listed in
// skipped). Raises ESkinToolError unless there is exactly one .ini file.
std::vector<TSkinArchiveEntry> ReadSkinFolder(const String& folder, std::vector<String>& skipped);

// Creates the folder when needed. Raises ESkinToolError for a name that
// would leave the folder (separators, drive letters, "." or "..").
void WriteSkinFolder(const String& folder, const std::vector<TSkinArchiveEntry>& entries);

}  // namespace vx
