// The commands of the skin tool. Each writes what it did to report and
// raises a vx::Exception with a clear message when its input is unusable.
#pragma once

#include "framework/portable/Exception.h"

#include <ostream>

namespace vx {

// A file to a compressed blob: 4-byte size + LZH bit stream.
void EncodeCommand(const String& input, const String& output, std::ostream& report);
// A compressed blob to the bytes it announces.
void DecodeCommand(const String& input, const String& output, std::ostream& report);
// A folder of one .ini and .bmp files to a skin file (archive version 20000).
void PackCommand(const String& folder, const String& skin, std::ostream& report);
// A skin file to a folder, one file per entry name.
void UnpackCommand(const String& skin, const String& folder, std::ostream& report);
// Entry names and sizes and the INI's sections of a skin file.
void InfoCommand(const String& skin, std::ostream& report);

}  // namespace vx
