// One file of an open table, held open without sharing so that no other
// program changes it meanwhile (Windows honours the share mode; elsewhere the
// file is simply open). Writes reach the disk only through Sync.
#pragma once

#include "framework/portable/OsFile.h"

#include <cstdint>
#include <vector>

namespace vx::paradox {

class TableFile {
public:
    // Opens an existing file for reading and writing. Raises EDatabaseError
    // "Table is in use by another program: <name>" when another program
    // holds it, or the stream layer's EFOpenError for other failures.
    explicit TableFile(const String& fileName);
    // Creates the file empty (replacing one of the same name) and keeps it open.
    struct CreateNew {};
    TableFile(const String& fileName, CreateNew);
    // Creates the file (replacing one of the same name) with these bytes, on disk.
    static void Create(const String& fileName, const uint8_t* data, std::size_t size);
    static void Create(const String& fileName, const std::vector<uint8_t>& bytes) {
        Create(fileName, bytes.data(), bytes.size());
    }

    const String& FileName() const { return fileName_; }
    std::vector<uint8_t> ReadAll();
    // Raises EWriteError when the bytes cannot be written.
    void WriteAt(uint64_t offset, const uint8_t* data, std::size_t size);
    void SetSize(uint64_t size);
    // Writes buffered bytes and asks the system to put them on the disk
    // (the content and what is needed to read it back, such as the size).
    void Sync();

private:
    String fileName_;
    OsFile file_;
};

}  // namespace vx::paradox
