// The version block of an executable file, as Windows keeps it.
#pragma once

#include "framework/portable/Exception.h"

#include <optional>

namespace vx {

struct TFileVersion {
    int Major = 0, Minor = 0, Release = 0, Build = 0;
};

// The fixed file version of fileName (the running program when empty);
// nothing when the file has no readable version block.
std::optional<TFileVersion> ReadFileVersion(const String& fileName = String());

}  // namespace vx
