/*
 * Builds and throws the ECorruptTable error that names a damaged table file by its bare file name.
 */
#include "tables/DatabaseError.h"

#include "framework/portable/SysUtils.h"

namespace vx {

void RaiseCorrupt(const String& fileName, const String& detail) {
    throw ECorruptTable(Format("Corrupt table file %s: %s", ExtractFileName(fileName), detail));
}

}  // namespace vx
