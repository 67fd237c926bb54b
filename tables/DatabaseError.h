// Errors of the table engine and of the datasets over it.
//
//   EDatabaseError  any engine error: missing table, unknown alias, file in
//                   use, key violation, value too long for its field
//   ECorruptTable   a table file whose bytes do not make a valid table
#pragma once

#include "framework/portable/DataSet.h"

namespace vx {

VX_EXCEPTION(ECorruptTable, EDatabaseError);

// Raises ECorruptTable "Corrupt table file <name without folder>: <detail>".
[[noreturn]] void RaiseCorrupt(const String& fileName, const String& detail);

}  // namespace vx
