#include "Streams.h"

#include "AnsiText.h"
#include "SysUtils.h"
#include "TypeInfo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <share.h>
#include <stdlib.h>
#include <wchar.h>
#else
#include <unistd.h>
#endif

namespace vx {

const TClassInfo& TStream::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TStream>("TStream", TObject::StaticClassInfo()).Build();
    return info;
}

const TClassInfo& TMemoryStream::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TMemoryStream>("TMemoryStream", TStream::StaticClassInfo()).Build();
    return info;
}

const TClassInfo& TFileStream::StaticClassInfo() {
    static const TClassInfo info = TClassBuilder<TFileStream>("TFileStream", TStream::StaticClassInfo()).Build();
    return info;
}

// ---- TStream ------------------------------------------------------------------

int64_t TStream::Size() {
    const int64_t position = Seek(0, soCurrent);
    const int64_t size = Seek(0, soEnd);
    Seek(position, soBeginning);
    return size;
}

void TStream::SetSize(int64_t) {}

void TStream::ReadBuffer(void* buffer, std::size_t count) {
    if (count != 0 && Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, std::size_t count) {
    if (count != 0 && Write(buffer, count) != count) throw EWriteError("Stream write error");
}

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
    if (count <= 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    std::vector<uint8_t> buffer(std::size_t(std::min<int64_t>(count, 64 * 1024)));
    for (int64_t left = count; left > 0;) {
        const std::size_t chunk = std::size_t(std::min<int64_t>(left, int64_t(buffer.size())));
        source.ReadBuffer(buffer.data(), chunk);
        WriteBuffer(buffer.data(), chunk);
        left -= int64_t(chunk);
    }
    return count;
}

// ---- TMemoryStream ------------------------------------------------------------

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
    if (count == 0 || position_ < 0 || position_ >= Size()) return 0;
    const std::size_t n = std::min(count, std::size_t(Size() - position_));
    std::memcpy(buffer, data_.data() + position_, n);
    position_ += int64_t(n);
    return n;
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
    if (position_ < 0 || uint64_t(position_) > data_.max_size() - count) return 0;
    if (count == 0) return 0;
    const std::size_t end = std::size_t(position_) + count;
    if (end > data_.size()) data_.resize(end);
    std::memcpy(data_.data() + position_, buffer, count);
    position_ = int64_t(end);
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
    const int64_t base = origin == soBeginning ? 0 : (origin == soCurrent ? position_ : Size());
    int64_t target;
    if (__builtin_add_overflow(base, offset, &target)) return -1;
    position_ = target;
    return position_;
}

void TMemoryStream::SetSize(int64_t size) {
    if (size < 0 || uint64_t(size) > data_.max_size()) throw EWriteError("Stream write error");
    data_.resize(std::size_t(size));
    position_ = std::min(position_, size);
}

void TMemoryStream::Clear() {
    data_.clear();
    data_.shrink_to_fit();
    position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& source) {
    source.SetPosition(0);
    const int64_t size = source.Size();
    SetSize(size);
    source.ReadBuffer(data_.data(), data_.size());
}

void TMemoryStream::LoadFromFile(const String& fileName) {
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TMemoryStream::SaveToStream(TStream& stream) const { stream.WriteBuffer(data_.data(), data_.size()); }

void TMemoryStream::SaveToFile(const String& fileName) const {
    TFileStream file(fileName, fmCreate);
    SaveToStream(file);
}

// ---- TFileStream --------------------------------------------------------------

namespace {

// The system's error code behind errno, where there is one.
unsigned long SystemError() {
#ifdef _WIN32
    return _doserrno;
#else
    return 0;
#endif
}

void ClearErrors() {
    errno = 0;
#ifdef _WIN32
    _doserrno = 0;
#endif
}

// The reason in the words Windows uses for these errors.
String OpenFailureReason(int error, unsigned long systemError, bool creating) {
    // ERROR_SHARING_VIOLATION and ERROR_LOCK_VIOLATION, which the CRT reports as EACCES.
    if (error == EACCES && (systemError == 32 || systemError == 33)) return "The file is in use by another process.";
    switch (error) {
    case ENOENT: return creating ? "The path does not exist." : "The file does not exist.";
    case ENOTDIR: return "The path does not exist.";
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return "Access is denied.";
    case EMFILE:
    case ENFILE: return "Too many files are open.";
    case ENOSPC: return "There is not enough space on the disk.";
    case EINVAL:
    case ENAMETOOLONG: return "The file name is not valid.";
    default: return std::strerror(error);
    }
}

std::FILE* OpenFile(const String& fileName, uint16_t mode) {
    const bool creating = (mode & 0xFF00) == fmCreate;
    const char* access = creating ? "w+b" : ((mode & 3) == fmOpenRead ? "rb" : "r+b");
#ifdef _WIN32
    int share;
    switch (mode & 0xF0) {
    case fmShareDenyWrite: share = _SH_DENYWR; break;
    case fmShareDenyRead: share = _SH_DENYRD; break;
    case fmShareDenyNone: share = _SH_DENYNO; break;
    default: share = _SH_DENYRW; break;
    }
    return _wfsopen(AnsiToWide(fileName).c_str(), AnsiToWide(access).c_str(), share);
#else
    std::FILE* file = std::fopen(fileName.c_str(), access);
    // fopen opens a directory for reading here; Windows refuses it, and so do we.
    struct stat st;
    if (file && fstat(fileno(file), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(file);
        errno = EISDIR;
        return nullptr;
    }
    return file;
#endif
}

int SeekFile(std::FILE* file, int64_t offset, int whence) {
#ifdef _WIN32
    return _fseeki64(file, offset, whence);
#else
    return fseeko(file, off_t(offset), whence);
#endif
}

int64_t TellFile(std::FILE* file) {
#ifdef _WIN32
    return _ftelli64(file);
#else
    return int64_t(ftello(file));
#endif
}

}  // namespace

TFileStream::TFileStream(const String& fileName, uint16_t mode) : fileName_(fileName) {
    ClearErrors();
    file_ = OpenFile(fileName, mode);
    if (file_) return;
    const int error = errno;
    const unsigned long systemError = SystemError();
    const bool creating = (mode & 0xFF00) == fmCreate;
    const String message = Format(creating ? "Cannot create file \"%s\". %s" : "Cannot open file \"%s\". %s",
                                  fileName, OpenFailureReason(error, systemError, creating));
    if (creating) throw EFCreateError(message);
    throw EFOpenError(message);
}

TFileStream::~TFileStream() { std::fclose(file_); }

void TFileStream::SwitchTo(LastAccess access) {
    if (last_ != LastAccess::None && last_ != access) SeekFile(file_, 0, SEEK_CUR);
    last_ = access;
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
    SwitchTo(LastAccess::Read);
    return std::fread(buffer, 1, count, file_);
}

std::size_t TFileStream::Write(const void* buffer, std::size_t count) {
    SwitchTo(LastAccess::Write);
    return std::fwrite(buffer, 1, count, file_);
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
    const int whence = origin == soBeginning ? SEEK_SET : (origin == soCurrent ? SEEK_CUR : SEEK_END);
    last_ = LastAccess::None;  // any fseek ends the read or write phase
    if (SeekFile(file_, offset, whence) != 0) return -1;
    return TellFile(file_);
}

void TFileStream::SetSize(int64_t size) {
    const int64_t position = Position();
    std::fflush(file_);
#ifdef _WIN32
    const bool ok = size >= 0 && _chsize_s(_fileno(file_), size) == 0;
#else
    const bool ok = size >= 0 && ftruncate(fileno(file_), off_t(size)) == 0;
#endif
    if (!ok) throw EWriteError("Stream write error");
    SetPosition(std::min(position, size));
}

}  // namespace vx
