/*
 * Maps database alias names to folders through an INI file found by DefaultAliasFileName, and lets
 * a process-wide resolver replace that lookup. AliasResolver returns the resolver set through
 * SetAliasResolver if there is one, else a new TIniAliasResolver on each call. WriteAlias writes
 * the entries that FolderOf later reads.
 */
#include "tables/Aliases.h"

#include "framework/portable/IniFiles.h"
#include "framework/portable/SysUtils.h"
#include "tables/DatabaseError.h"
#include "tables/Folders.h"

namespace vx {

namespace {

constexpr const char* kSection = "Aliases";
constexpr const char* kFileName = "Aliases.ini";
constexpr const char* kFileVariable = "VAULTRIX_ALIASES";

// A function-local static, made on first use, holds the resolver for the whole process; both
// AliasResolver and SetAliasResolver go through it.
std::shared_ptr<TAliasResolver>& CurrentResolver() {
    static std::shared_ptr<TAliasResolver> resolver;
    return resolver;
}

}  // namespace

String TIniAliasResolver::FolderOf(const String& alias) const {
    const TMemIniFile ini(fileName_);
    const String folder = Trim(ini.ReadString(kSection, alias, ""));
    // An empty alias is refused even if the file gives it a value, and an entry of only whitespace
    // counts as missing after Trim.
    if (alias.empty() || folder.empty()) throw EDatabaseError("Unknown database alias: " + alias);
    return folder;
}

String DefaultAliasFileName() {
    const String explicitName = EnvironmentVariable(kFileVariable);
    if (!explicitName.empty()) return explicitName;
    const String shared = SharedDataFolder();
    return shared.empty() ? String(kFileName) : shared + "Meridon\\Vaultrix\\" + kFileName;
}

String AliasFileFor(const String& dataFolder) {
    if (!EnvironmentVariable(kFileVariable).empty() || !SharedDataFolder().empty()) return DefaultAliasFileName();
    return ExtractFilePath(ExcludeTrailingPathDelimiter(dataFolder)) + kFileName;
}

void WriteAlias(const String& fileName, const String& alias, const String& folder) {
    const String parent = ExtractFilePath(fileName);
    if (!parent.empty() && !ForceFolders(parent)) throw EFCreateError("Cannot create folder " + parent);
    TMemIniFile ini(fileName);
    ini.WriteString(kSection, alias, folder);
    ini.UpdateFile();
}

std::shared_ptr<const TAliasResolver> AliasResolver() {
    if (CurrentResolver()) return CurrentResolver();
    return std::make_shared<TIniAliasResolver>(DefaultAliasFileName());
}

void SetAliasResolver(std::shared_ptr<TAliasResolver> resolver) { CurrentResolver() = std::move(resolver); }

}  // namespace vx
