/*
 * Wraps C stdio files and file-name operations behind one interface for Windows and POSIX. OsFile
 * keeps the stream, the last access direction and the last OsError; failing calls store the error
 * and report through their return value, not through exceptions. Windows uses the wide-character
 * runtime with share modes, and POSIX uses plain stdio plus fd-level calls. WriteDurably and
 * SyncFolder let callers push data and names to disk.
 */
#include "OsFile.h"

#include "AnsiText.h"
#include "SysUtils.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <utility>

#ifdef _WIN32
#include <direct.h>
#include <io.h>
#include <share.h>
#include <stdlib.h>
#include <wchar.h>
// kernel32's MoveFileExW, declared here so that this file stays free of
// windows.h: the C runtime's rename refuses an existing target, and removing
// the target first would leave a moment with neither file.
extern "C" __declspec(dllimport) int __stdcall MoveFileExW(const wchar_t* existingName, const wchar_t* newName,
                                                           unsigned long flags);
#else
#include <climits>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vx {

// ---- OsError ------------------------------------------------------------------

OsError OsError::Last() {
#ifdef _WIN32
    // _doserrno holds the operating system's own code next to the C runtime's errno.
    return {errno, _doserrno};
#else
    return {errno, 0};
#endif
}

// Cleared before opening, so a stale code from an earlier call is not reported.
void OsError::Clear() {
    errno = 0;
#ifdef _WIN32
    _doserrno = 0;
#endif
}

// The C runtime reports a locked or shared-denied file only as EACCES, so the system code tells it
// apart from a plain lack of rights.
bool OsError::InUse() const {
    return Code == EACCES && (SystemCode == kErrorSharingViolation || SystemCode == kErrorLockViolation);
}

String OsError::Text() const { return std::strerror(Code); }

// ---- OsFile -------------------------------------------------------------------

namespace {

#ifdef _WIN32

std::FILE* OpenFile(const String& fileName, const char* access, OsShare share) {
    // Any share value other than the three named ones denies both reading and writing.
    int mode = _SH_DENYRW;
    if (share == OsShare::DenyWrite) mode = _SH_DENYWR;
    if (share == OsShare::DenyRead) mode = _SH_DENYRD;
    if (share == OsShare::DenyNone) mode = _SH_DENYNO;
    return _wfsopen(AnsiToWide(fileName).c_str(), AnsiToWide(access).c_str(), mode);
}

int SeekFile(std::FILE* file, int64_t offset, int whence) { return _fseeki64(file, offset, whence); }
int64_t TellFile(std::FILE* file) { return _ftelli64(file); }
bool TruncateFile(std::FILE* file, int64_t size) { return _chsize_s(_fileno(file), size) == 0; }
bool CommitFile(std::FILE* file) { return _commit(_fileno(file)) == 0; }

#else

// POSIX has no share modes, so share is ignored.
std::FILE* OpenFile(const String& fileName, const char* access, OsShare) {
    std::FILE* file = std::fopen(fileName.c_str(), access);
    // fopen opens a folder for reading here; Windows refuses it, and so do we.
    struct stat st;
    if (file && fstat(fileno(file), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(file);
        errno = EISDIR;
        return nullptr;
    }
    return file;
}

int SeekFile(std::FILE* file, int64_t offset, int whence) { return fseeko(file, off_t(offset), whence); }
int64_t TellFile(std::FILE* file) { return int64_t(ftello(file)); }
bool TruncateFile(std::FILE* file, int64_t size) { return ftruncate(fileno(file), off_t(size)) == 0; }
bool CommitFile(std::FILE* file) { return fdatasync(fileno(file)) == 0; }

#endif

// Create, and any other unlisted value, opens with "w+b", which creates the file or truncates it
// to zero.
const char* AccessOf(OsOpen open) {
    switch (open) {
    case OsOpen::Read: return "rb";
    case OsOpen::ReadWrite: return "r+b";
    default: return "w+b";
    }
}

}  // namespace

OsFile::OsFile(const String& fileName, OsOpen open, OsShare share) {
    OsError::Clear();
    file_ = OpenFile(fileName, AccessOf(open), share);
    if (!file_) error_ = OsError::Last();
}

OsFile::~OsFile() { Close(); }

OsFile::OsFile(OsFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), last_(other.last_), error_(other.error_) {}

// The self-move guard keeps Close from shutting the stream that is about to be kept.
OsFile& OsFile::operator=(OsFile&& other) noexcept {
    if (this != &other) {
        Close();
        file_ = std::exchange(other.file_, nullptr);
        last_ = other.last_;
        error_ = other.error_;
    }
    return *this;
}

void OsFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

// Returns false so callers can write "return Fail();".
bool OsFile::Fail() {
    error_ = OsError::Last();
    return false;
}

void OsFile::SwitchTo(LastAccess access) {
    // C stdio requires a seek or flush between reading and writing on an update stream. A zero
    // seek from the current position meets that without moving.
    if (last_ != LastAccess::None && last_ != access) SeekFile(file_, 0, SEEK_CUR);
    last_ = access;
}

std::size_t OsFile::Read(void* buffer, std::size_t count) {
    SwitchTo(LastAccess::Read);
    const std::size_t got = std::fread(buffer, 1, count, file_);
    // A short read at end of file is not stored as an error; only ferror marks a real failure.
    if (got != count && std::ferror(file_)) Fail();
    return got;
}

std::size_t OsFile::Write(const void* buffer, std::size_t count) {
    SwitchTo(LastAccess::Write);
    const std::size_t put = std::fwrite(buffer, 1, count, file_);
    if (put != count) Fail();
    return put;
}

int64_t OsFile::Seek(int64_t offset, OsSeek origin) {
    const int whence = origin == OsSeek::Begin ? SEEK_SET : (origin == OsSeek::Current ? SEEK_CUR : SEEK_END);
    last_ = LastAccess::None;  // any seek ends the read or write phase
    if (SeekFile(file_, offset, whence) != 0) {
        Fail();
        return -1;
    }
    return TellFile(file_);
}

// Saves the position, seeks to the end and restores it. If a seek fails, the result is -1 and the
// error is stored.
int64_t OsFile::Size() {
    const int64_t position = Seek(0, OsSeek::Current);
    const int64_t size = Seek(0, OsSeek::End);
    Seek(position, OsSeek::Begin);
    return size;
}

bool OsFile::Truncate(int64_t size) {
    // Buffered bytes are flushed first so they are not written back past the new end after
    // truncating.
    if (size < 0 || std::fflush(file_) != 0 || !TruncateFile(file_, size)) return Fail();
    return true;
}

bool OsFile::FlushToDisk() {
    if (std::fflush(file_) != 0 || !CommitFile(file_)) return Fail();
    return true;
}

bool OsFile::Failed() const { return std::ferror(file_) != 0; }

// Creates or truncates the file with exclusive access, writes everything and forces it to disk.
// Open failures and write or flush failures are told apart, with the OS error placed in error.
OsWriteFailure WriteDurably(const String& fileName, const void* data, std::size_t size, OsError& error) {
    OsFile file(fileName, OsOpen::Create, OsShare::Exclusive);
    if (!file.IsOpen()) {
        error = file.Error();
        return OsWriteFailure::Open;
    }
    if (file.Write(data, size) != size || !file.FlushToDisk()) {
        error = file.Error();
        return OsWriteFailure::Write;
    }
    return OsWriteFailure::None;
}

// ---- names ----------------------------------------------------------------------

#pragma push_macro("DeleteFile")
#undef DeleteFile

#ifdef _WIN32

namespace {

bool IsKind(const String& path, unsigned kind) {
    struct _stat64 st;
    return _wstat64(AnsiToWide(path).c_str(), &st) == 0 && (st.st_mode & _S_IFMT) == kind;
}

}  // namespace

bool FileExists(const String& fileName) { return IsKind(fileName, _S_IFREG); }
// The trailing delimiter is removed, so "dir\" is tested by its bare name.
bool FolderExists(const String& path) { return IsKind(ExcludeTrailingPathDelimiter(path), _S_IFDIR); }
bool DeleteFile(const String& fileName) { return _wremove(AnsiToWide(fileName).c_str()) == 0; }

bool RenameFile(const String& oldName, const String& newName) {
    constexpr unsigned long kReplaceExisting = 0x1;  // MOVEFILE_REPLACE_EXISTING
    constexpr unsigned long kWriteThrough = 0x8;     // MOVEFILE_WRITE_THROUGH
    // Replaces an existing target in one step, and write-through returns only once the move is on
    // disk.
    return MoveFileExW(AnsiToWide(oldName).c_str(), AnsiToWide(newName).c_str(), kReplaceExisting | kWriteThrough) != 0;
}

bool CreateFolder(const String& path) {
    // The mkdir result is ignored, so a folder that already exists also counts as success.
    _wmkdir(AnsiToWide(path).c_str());
    return FolderExists(path);
}

// NTFS journals its names; a folder cannot be flushed through the C runtime.
void SyncFolder(const String&) {}

String EnvironmentVariable(const char* name) {
    const wchar_t* value = _wgetenv(AnsiToWide(name).c_str());
    return value ? WideToAnsi(value) : String();
}

String SharedDataFolder() {
    String common = EnvironmentVariable("ProgramData");
    if (common.empty()) common = EnvironmentVariable("ALLUSERSPROFILE");
    return IncludeTrailingPathDelimiter(common);
}

String ExpandFileName(const String& fileName) {
    wchar_t full[4096];
    // If the name cannot be expanded, it is returned unchanged.
    if (!_wfullpath(full, AnsiToWide(fileName).c_str(), 4096)) return fileName;
    return WideToAnsi(full);
}

#else

namespace {

bool IsKind(const String& path, mode_t kind) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

}  // namespace

bool FileExists(const String& fileName) { return IsKind(fileName, S_IFREG); }
bool FolderExists(const String& path) { return IsKind(ExcludeTrailingPathDelimiter(path), S_IFDIR); }
bool DeleteFile(const String& fileName) { return unlink(fileName.c_str()) == 0; }
bool RenameFile(const String& oldName, const String& newName) {
    return std::rename(oldName.c_str(), newName.c_str()) == 0;
}

bool CreateFolder(const String& path) {
    mkdir(path.c_str(), 0755);
    return FolderExists(path);
}

void SyncFolder(const String& folder) {
    // An empty folder means the current one. Syncing the folder persists name changes such as a
    // rename into it, and failures are ignored.
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

String EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? String(value) : String();
}

// POSIX has no shared data folder here, so the result is empty.
String SharedDataFolder() { return String(); }

String ExpandFileName(const String& fileName) {
    char full[PATH_MAX];
    // realpath needs an existing path, so a name that does not exist is returned unchanged.
    if (!realpath(fileName.c_str(), full)) return fileName;
    return full;
}

#endif

#pragma pop_macro("DeleteFile")

}  // namespace vx
