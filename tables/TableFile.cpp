#include "tables/TableFile.h"

#include "framework/portable/AnsiText.h"
#include "framework/portable/SysUtils.h"
#include "tables/DatabaseError.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#include <share.h>
#include <stdlib.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vx::paradox {

namespace {

std::FILE* OpenExclusive(const String& fileName, const char* mode) {
#ifdef _WIN32
    return _wfsopen(AnsiToWide(fileName).c_str(), AnsiToWide(mode).c_str(), _SH_DENYRW);
#else
    // Callers have made sure the name is a file (FileExists) or are creating it.
    return std::fopen(fileName.c_str(), mode);
#endif
}

bool SharingViolation() {
#ifdef _WIN32
    // ERROR_SHARING_VIOLATION and ERROR_LOCK_VIOLATION.
    return errno == EACCES && (_doserrno == 32 || _doserrno == 33);
#else
    return false;
#endif
}

int Seek(std::FILE* file, uint64_t offset) {
#ifdef _WIN32
    return _fseeki64(file, int64_t(offset), SEEK_SET);
#else
    return fseeko(file, off_t(offset), SEEK_SET);
#endif
}

[[noreturn]] void WriteFailed(const String& fileName) {
    throw EWriteError(Format("Cannot write table file %s: %s", fileName, std::strerror(errno)));
}

}  // namespace

TableFile::TableFile(const String& fileName) : fileName_(fileName) {
    errno = 0;
    file_ = OpenExclusive(fileName, "r+b");
    if (file_) return;
    if (SharingViolation()) throw EDatabaseError("Table is in use by another program: " + fileName);
    throw EFOpenError(Format("Cannot open file \"%s\". %s", fileName, std::strerror(errno)));
}

TableFile::TableFile(const String& fileName, CreateNew) : fileName_(fileName) {
    file_ = OpenExclusive(fileName, "w+b");
    if (file_) return;
    if (SharingViolation()) throw EDatabaseError("Table is in use by another program: " + fileName);
    throw EFCreateError(Format("Cannot create file \"%s\". %s", fileName, std::strerror(errno)));
}

void TableFile::Create(const String& fileName, const uint8_t* data, std::size_t size) {
    std::FILE* file = OpenExclusive(fileName, "wb");
    if (!file) {
        if (SharingViolation()) throw EDatabaseError("Table is in use by another program: " + fileName);
        throw EFCreateError(Format("Cannot create file \"%s\". %s", fileName, std::strerror(errno)));
    }
    const bool ok = std::fwrite(data, 1, size, file) == size && std::fflush(file) == 0;
#ifdef _WIN32
    const bool synced = _commit(_fileno(file)) == 0;
#else
    const bool synced = fsync(fileno(file)) == 0;
#endif
    std::fclose(file);
    if (!ok || !synced) WriteFailed(fileName);
}

TableFile::~TableFile() {
    if (file_) std::fclose(file_);
}

std::vector<uint8_t> TableFile::ReadAll() {
    std::vector<uint8_t> bytes;
    if (Seek(file_, 0) != 0) throw EReadError("Cannot read table file " + fileName_);
    uint8_t buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file_)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
    if (std::ferror(file_)) throw EReadError("Cannot read table file " + fileName_);
    return bytes;
}

void TableFile::WriteAt(uint64_t offset, const uint8_t* data, std::size_t size) {
    if (Seek(file_, offset) != 0 || std::fwrite(data, 1, size, file_) != size) WriteFailed(fileName_);
}

void TableFile::SetSize(uint64_t size) {
    if (std::fflush(file_) != 0) WriteFailed(fileName_);
#ifdef _WIN32
    const bool ok = _chsize_s(_fileno(file_), int64_t(size)) == 0;
#else
    const bool ok = ftruncate(fileno(file_), off_t(size)) == 0;
#endif
    if (!ok) WriteFailed(fileName_);
}

void TableFile::Sync() {
    if (std::fflush(file_) != 0) WriteFailed(fileName_);
#ifdef _WIN32
    const bool ok = _commit(_fileno(file_)) == 0;
#else
    const bool ok = fdatasync(fileno(file_)) == 0;
#endif
    if (!ok) WriteFailed(fileName_);
}

void SyncFolder(const String& folder) {
#ifndef _WIN32
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
#else
    (void)folder;
#endif
}

}  // namespace vx::paradox
