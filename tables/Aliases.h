// Database aliases: names that stand for a folder of tables ("Vaultrix"
// names the program's data folder). They live outside the program, in the
// INI file DefaultAliasFileName(), section [Aliases], one "name=folder" line
// each; the installer or the data tool writes it.
#pragma once

#include "framework/portable/Exception.h"

#include <memory>

namespace vx {

class TAliasResolver {
public:
    virtual ~TAliasResolver() = default;
    // The folder an alias names; raises EDatabaseError "Unknown database alias: <name>".
    virtual String FolderOf(const String& alias) const = 0;
};

// Reads the alias file afresh at every question.
class TIniAliasResolver : public TAliasResolver {
public:
    explicit TIniAliasResolver(const String& fileName) : fileName_(fileName) {}
    const String& FileName() const { return fileName_; }
    String FolderOf(const String& alias) const override;

private:
    String fileName_;
};

// $VAULTRIX_ALIASES when set; otherwise "Meridon\Vaultrix\Aliases.ini" in
// the shared data folder (Windows' "%ProgramData%"), and on systems without
// one "Aliases.ini" in the current folder.
String DefaultAliasFileName();
// The alias file to name dataFolder in: DefaultAliasFileName(), except on
// systems without a shared data folder and without $VAULTRIX_ALIASES, where
// it is "Aliases.ini" beside dataFolder (in the folder that holds it).
String AliasFileFor(const String& dataFolder);
// Sets alias to folder in the alias file, creating the file and its folder.
void WriteAlias(const String& fileName, const String& alias, const String& folder);

// What TTable asks; a TIniAliasResolver over DefaultAliasFileName() until set.
std::shared_ptr<const TAliasResolver> AliasResolver();
// nullptr returns to the default.
void SetAliasResolver(std::shared_ptr<TAliasResolver> resolver);

}  // namespace vx
