// Folder helpers the engine and the data tool share.
#pragma once

#include "framework/portable/Exception.h"

namespace vx {

// The system's own separator: '\\' on Windows, '/' elsewhere.
#ifdef _WIN32
constexpr char kPathDelimiter = '\\';
#else
constexpr char kPathDelimiter = '/';
#endif

// folder and name joined with the system's separator unless folder ends in one.
String JoinPath(const String& folder, const String& name);

bool FolderExists(const String& path);
// Creates the folder and any missing parents; true when it exists afterwards.
bool ForceFolders(const String& path);
// The environment variable's value in code page 1252; "" when it is not set.
String EnvironmentVariable(const char* name);

}  // namespace vx
