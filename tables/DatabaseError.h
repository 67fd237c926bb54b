// Errors of the table engine and of the datasets over it.
//
//   EDatabaseError  any engine error: missing table, unknown alias, file in
//                   use, key violation, value too long for its field
//   ECorruptTable   a table file whose bytes do not make a valid table
//   TableView       the checked bytes of a table file
#pragma once

#include "framework/portable/ByteView.h"
#include "framework/portable/DataSet.h"

namespace vx {

VX_EXCEPTION(ECorruptTable, EDatabaseError);

// Raises ECorruptTable "Corrupt table file <name without folder>: <detail>".
[[noreturn]] void RaiseCorrupt(const String& fileName, const String& detail);

// The bytes of a table file, whose every refusal is RaiseCorrupt for it.
inline ByteView TableView(const uint8_t* data, std::size_t size, const String& fileName) {
    return ByteView(data, size, RaiseCorrupt, fileName);
}

}  // namespace vx
