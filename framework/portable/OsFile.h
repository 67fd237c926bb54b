// The one place that asks the system about files and folders; the streams,
// the table engine and the cipher reach the disk only through it, so the
// differences between Windows and the rest live here and nowhere else.
//
//   OsError          what the system said when an operation failed
//   OsFile           an open file: read, write, seek, size, truncate, flush to disk
//   WriteDurably     a whole new file, on the disk before it is closed
//   FileExists ...   names: exists, delete, rename over, folders, sync a folder
//   EnvironmentVariable, SharedDataFolder, ExpandFileName  where files are found
#pragma once

#include "Exception.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace vx {

// The system's own separator: '\\' on Windows, '/' elsewhere.
#ifdef _WIN32
constexpr char kPathDelimiter = '\\';
#else
constexpr char kPathDelimiter = '/';
#endif

// Windows' codes for a file that another process holds open without sharing
// (ERROR_SHARING_VIOLATION) or holds a lock on (ERROR_LOCK_VIOLATION); the C
// runtime reports both as EACCES. POSIX has no share modes, and the nearest
// thing to a lock violation, a record lock refused by fcntl (EACCES or
// EAGAIN), cannot happen here since this layer takes no locks there.
constexpr unsigned long kErrorSharingViolation = 32;
constexpr unsigned long kErrorLockViolation = 33;

struct OsError {
    int Code = 0;                  // errno
    unsigned long SystemCode = 0;  // Windows' own code behind Code; 0 elsewhere

    // errno and the system's code as they stand now.
    static OsError Last();
    // Clears both, so that Last() after a failure tells that failure only.
    static void Clear();
    // Another process holds the file (only Windows says so).
    bool InUse() const;
    // The C runtime's text for Code.
    String Text() const;
};

enum class OsOpen {
    Read,       // an existing file, for reading
    ReadWrite,  // an existing file, for reading and writing
    Create,     // a new empty file (replacing one of the same name), for reading and writing
};

// What other processes may do with the file while it is open; Windows
// honours it, elsewhere the file is simply open.
enum class OsShare { Exclusive, DenyWrite, DenyRead, DenyNone };

enum class OsSeek { Begin, Current, End };

class OsFile {
public:
    OsFile() = default;
    // Opens the file; when that fails, IsOpen() is false and Error() tells
    // why. A folder is never opened as a file.
    OsFile(const String& fileName, OsOpen open, OsShare share);
    ~OsFile();
    OsFile(OsFile&& other) noexcept;
    OsFile& operator=(OsFile&& other) noexcept;
    OsFile(const OsFile&) = delete;
    OsFile& operator=(const OsFile&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    // The failure of the last operation that failed.
    const OsError& Error() const { return error_; }

    // Both answer how many bytes they moved.
    std::size_t Read(void* buffer, std::size_t count);
    std::size_t Write(const void* buffer, std::size_t count);
    // Answers the new position, or -1 when the file cannot go there.
    int64_t Seek(int64_t offset, OsSeek origin);
    int64_t Size();
    // Cuts or extends the file (with zeros); the position stays where it was.
    bool Truncate(int64_t size);
    // Writes the buffered bytes and asks the system to put them on the disk,
    // with what is needed to read them back (such as the size).
    bool FlushToDisk();
    // True when a read or write has failed since the file was opened.
    bool Failed() const;

private:
    enum class LastAccess { None, Read, Write };
    // The C library needs a seek between reading and writing on one FILE.
    void SwitchTo(LastAccess access);
    bool Fail();
    void Close();

    std::FILE* file_ = nullptr;
    LastAccess last_ = LastAccess::None;
    OsError error_;
};

// What WriteDurably could not do.
enum class OsWriteFailure { None, Open, Write };

// Creates fileName without sharing (replacing a file of that name) holding
// exactly these bytes, and puts them on the disk before closing it. Answers
// the step that failed, with error set.
OsWriteFailure WriteDurably(const String& fileName, const void* data, std::size_t size, OsError& error);

// Windows' headers define DeleteFile as a macro; keep the runtime's name.
#pragma push_macro("DeleteFile")
#undef DeleteFile
// True for an existing file that is not a folder.
bool FileExists(const String& fileName);
bool DeleteFile(const String& fileName);
#pragma pop_macro("DeleteFile")
// Renames oldName to newName in one step, replacing newName when it exists:
// whoever looks finds either the old or the new newName, never none. On
// Windows the rename is on the disk when it answers. False when it failed.
bool RenameFile(const String& oldName, const String& newName);
bool FolderExists(const String& path);
// Creates one folder; its parent must exist. True when it exists afterwards.
bool CreateFolder(const String& path);
// Makes a newly created, renamed or deleted name in the folder durable (no-op
// where the system does that with the file itself). "" is the current folder.
void SyncFolder(const String& folder);

// The environment variable's value in code page 1252; "" when it is not set.
String EnvironmentVariable(const char* name);
// The folder where programs keep data shared by all users (Windows'
// ProgramData, with a trailing separator); "" on systems that have none.
String SharedDataFolder();
// The name as an absolute path; the name itself when the system cannot tell.
String ExpandFileName(const String& fileName);

}  // namespace vx
