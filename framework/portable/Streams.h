// Byte streams.
//
//   TStream        abstract stream: read, write, seek, copy
//   TMemoryStream  a growable block of memory
//   TFileStream    a file opened with a mode and a share mode
#pragma once

#include "Object.h"
#include "OsFile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

// File modes: one open mode (or fmCreate) combined with one share mode.
// Share modes are honoured on Windows only.
constexpr uint16_t fmCreate = 0xFF00;
constexpr uint16_t fmOpenRead = 0x0000;
constexpr uint16_t fmOpenWrite = 0x0001;
constexpr uint16_t fmOpenReadWrite = 0x0002;
constexpr uint16_t fmShareCompat = 0x0000;
constexpr uint16_t fmShareExclusive = 0x0010;
constexpr uint16_t fmShareDenyWrite = 0x0020;
constexpr uint16_t fmShareDenyRead = 0x0030;
constexpr uint16_t fmShareDenyNone = 0x0040;

class TStream : public TObject {
    VX_CLASS(TStream, TObject)

    // Reads up to count bytes at the position; answers how many were read.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    // Writes count bytes at the position; answers how many were written.
    virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
    // Moves the position; answers the new one (-1 when the stream cannot seek there).
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;

    int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(int64_t position) { Seek(position, soBeginning); }
    virtual int64_t Size();
    // Streams that cannot change their size ignore this.
    virtual void SetSize(int64_t size);

    // Reads exactly count bytes or raises EReadError "Stream read error".
    void ReadBuffer(void* buffer, std::size_t count);
    // Writes exactly count bytes or raises EWriteError "Stream write error".
    void WriteBuffer(const void* buffer, std::size_t count);
    // Copies count bytes from source's position; count <= 0 copies all of
    // source from its start. Answers the bytes copied.
    int64_t CopyFrom(TStream& source, int64_t count);
};

class TMemoryStream : public TStream {
    VX_CLASS(TMemoryStream, TStream)

    std::size_t Read(void* buffer, std::size_t count) override;
    // Writing past the end grows the stream; a gap is filled with zeros.
    std::size_t Write(const void* buffer, std::size_t count) override;
    // The position may lie past the end.
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t Size() override { return int64_t(data_.size()); }
    // A position past the new end moves back to it.
    void SetSize(int64_t size) override;

    // The bytes; valid until the size changes.
    uint8_t* Memory() { return data_.data(); }
    const uint8_t* Memory() const { return data_.data(); }
    void Clear();

    // Replaces the content by the whole of source.
    void LoadFromStream(TStream& source);
    void LoadFromFile(const String& fileName);
    // Writes the whole content at stream's position.
    void SaveToStream(TStream& stream) const;
    void SaveToFile(const String& fileName) const;

private:
    std::vector<uint8_t> data_;
    int64_t position_ = 0;
};

class TFileStream : public TStream {
    VX_CLASS(TFileStream, TStream)

    // Raises EFOpenError "Cannot open file "<name>". <reason>" or, for
    // fmCreate, EFCreateError "Cannot create file "<name>". <reason>".
    TFileStream(const String& fileName, uint16_t mode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    // Raises EWriteError when the file cannot be resized.
    void SetSize(int64_t size) override;

    const String& FileName() const { return fileName_; }

private:
    String fileName_;
    OsFile file_;
};

}  // namespace vx
