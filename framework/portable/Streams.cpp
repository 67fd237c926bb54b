/*
 * Byte streams built on three primitives, Read, Write and Seek, from which TStream alone derives
 * the size, exact reads and writes, and copying. TMemoryStream keeps the bytes in a vector with a
 * position that may lie before or past the end. TFileStream maps a mode word onto OsFile's open
 * and share kinds, and turns an open failure into an exception worded as Windows words it.
 */
#include "Streams.h"

#include "SysUtils.h"
#include "TypeInfo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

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
    // Measured by seeking to the end and back, so the position is unchanged; a stream that cannot
    // seek answers -1.
    const int64_t position = Seek(0, soCurrent);
    const int64_t size = Seek(0, soEnd);
    Seek(position, soBeginning);
    return size;
}

void TStream::SetSize(int64_t) {}

void TStream::ReadBuffer(void* buffer, std::size_t count) {
    // A zero count never calls Read, so it cannot fail; a short read is an error.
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
    // The buffer holds at most 64 KiB, so 150000 bytes go across as 65536, 65536 and 18928.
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
    // Nothing is read from a position before the start, or at or past the end.
    if (count == 0 || position_ < 0 || position_ >= Size()) return 0;
    const std::size_t n = std::min(count, std::size_t(Size() - position_));
    std::memcpy(buffer, data_.data() + position_, n);
    position_ += int64_t(n);
    return n;
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
    // The check subtracts so that position + count cannot overflow, and a negative position writes
    // nothing. At position 10 of 4 bytes, writing 2 grows the data to 12, with bytes 4 to 9 zero.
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
    // An overflowing target answers -1 and keeps the old position. A negative target is kept, and
    // Read and Write then move nothing.
    if (__builtin_add_overflow(base, offset, &target)) return -1;
    position_ = target;
    return position_;
}

void TMemoryStream::SetSize(int64_t size) {
    // A negative size raises; bytes added by growing are zero.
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
    // Rewinds source, so its whole content is taken whatever its position. A short read raises
    // EReadError, and this stream's position stays where it was, clamped to the new size.
    source.SetPosition(0);
    const int64_t size = source.Size();
    SetSize(size);
    source.ReadBuffer(data_.data(), data_.size());
}

void TMemoryStream::LoadFromFile(const String& fileName) {
    // Other processes may still read the file while it loads, but may not write it.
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

// The reason in the words Windows uses for these errors.
String OpenFailureReason(const OsError& error, bool creating) {
    // Asked first because Windows' C runtime reports a sharing violation as EACCES, which would
    // otherwise read as "Access is denied."
    if (error.InUse()) return "The file is in use by another process.";
    switch (error.Code) {
    // When creating there is no file to miss, so ENOENT means a folder on the path is missing.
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
    default: return error.Text();
    }
}

OsShare ShareOf(uint16_t mode) {
    // fmShareCompat and fmShareExclusive both end as Exclusive.
    switch (mode & 0xF0) {
    case fmShareDenyWrite: return OsShare::DenyWrite;
    case fmShareDenyRead: return OsShare::DenyRead;
    case fmShareDenyNone: return OsShare::DenyNone;
    default: return OsShare::Exclusive;
    }
}

OsOpen OpenOf(uint16_t mode) {
    // fmOpenWrite becomes ReadWrite, since OsOpen has no write-only kind; fmOpenRead |
    // fmShareDenyWrite, 0x0020, opens for reading only.
    if ((mode & 0xFF00) == fmCreate) return OsOpen::Create;
    return (mode & 3) == fmOpenRead ? OsOpen::Read : OsOpen::ReadWrite;
}

}  // namespace

TFileStream::TFileStream(const String& fileName, uint16_t mode)
    : fileName_(fileName), file_(fileName, OpenOf(mode), ShareOf(mode)) {
    // The file is opened in the member initialiser, and a failure raises here, so a constructed
    // stream always has an open file.
    if (file_.IsOpen()) return;
    const bool creating = (mode & 0xFF00) == fmCreate;
    const String message = Format(creating ? "Cannot create file \"%s\". %s" : "Cannot open file \"%s\". %s",
                                  fileName, OpenFailureReason(file_.Error(), creating));
    if (creating) throw EFCreateError(message);
    throw EFOpenError(message);
}

TFileStream::~TFileStream() = default;

std::size_t TFileStream::Read(void* buffer, std::size_t count) { return file_.Read(buffer, count); }

std::size_t TFileStream::Write(const void* buffer, std::size_t count) { return file_.Write(buffer, count); }

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
    const OsSeek from = origin == soBeginning ? OsSeek::Begin : (origin == soCurrent ? OsSeek::Current : OsSeek::End);
    return file_.Seek(offset, from);
}

void TFileStream::SetSize(int64_t size) {
    // OsFile keeps the position across truncation, so it is put back, at most at the new end.
    const int64_t position = Position();
    if (!file_.Truncate(size)) throw EWriteError("Stream write error");
    SetPosition(std::min(position, size));
}

}  // namespace vx
