// Folder helpers the engine and the data tool share.
#pragma once

#include "framework/portable/OsFile.h"

namespace vx {

// folder and name joined with the system's separator unless folder ends in one.
String JoinPath(const String& folder, const String& name);

// Creates the folder and any missing parents; true when it exists afterwards.
bool ForceFolders(const String& path);

}  // namespace vx
