/*
 * Wraps one exclusively opened OsFile and turns each operating-system failure into the framework's
 * exceptions. A file in use raises EDatabaseError, and other open failures raise EFCreateError or
 * EFOpenError. Failed writes, truncations and flushes raise EWriteError, and failed reads raise
 * EReadError. The static Create writes a complete new file in one durable step and does not keep
 * it open.
 */
#include "tables/TableFile.h"

#include "framework/portable/SysUtils.h"
#include "tables/DatabaseError.h"

namespace vx::paradox {

namespace {

// The in-use test comes first, so a sharing conflict gives the same message whether the file was
// being created or opened.
[[noreturn]] void OpenFailed(const String& fileName, const OsError& error, bool creating) {
    if (error.InUse()) throw EDatabaseError("Table is in use by another program: " + fileName);
    if (creating) throw EFCreateError(Format("Cannot create file \"%s\". %s", fileName, error.Text()));
    throw EFOpenError(Format("Cannot open file \"%s\". %s", fileName, error.Text()));
}

[[noreturn]] void WriteFailed(const String& fileName, const OsError& error) {
    throw EWriteError(Format("Cannot write table file %s: %s", fileName, error.Text()));
}

}  // namespace

TableFile::TableFile(const String& fileName)
    : fileName_(fileName), file_(fileName, OsOpen::ReadWrite, OsShare::Exclusive) {
    if (!file_.IsOpen()) OpenFailed(fileName, file_.Error(), false);
}

TableFile::TableFile(const String& fileName, CreateNew)
    : fileName_(fileName), file_(fileName, OsOpen::Create, OsShare::Exclusive) {
    if (!file_.IsOpen()) OpenFailed(fileName, file_.Error(), true);
}

void TableFile::Create(const String& fileName, const uint8_t* data, std::size_t size) {
    OsError error;
    // Both helpers are [[noreturn]], so each failing case ends in a throw and never falls through
    // to the next case.
    switch (WriteDurably(fileName, data, size, error)) {
    case OsWriteFailure::None: return;
    case OsWriteFailure::Open: OpenFailed(fileName, error, true);
    case OsWriteFailure::Write: WriteFailed(fileName, error);
    }
}

std::vector<uint8_t> TableFile::ReadAll() {
    std::vector<uint8_t> bytes;
    // Reading always starts from offset 0, whatever the file position was, and goes on in 64 KiB
    // pieces until Read returns 0. Failed() then tells a read error from the end of the file.
    if (file_.Seek(0, OsSeek::Begin) != 0) throw EReadError("Cannot read table file " + fileName_);
    uint8_t buffer[65536];
    std::size_t got;
    while ((got = file_.Read(buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
    if (file_.Failed()) throw EReadError("Cannot read table file " + fileName_);
    return bytes;
}

void TableFile::WriteAt(uint64_t offset, const uint8_t* data, std::size_t size) {
    // A failed seek and a short write both raise the same EWriteError.
    if (file_.Seek(int64_t(offset), OsSeek::Begin) < 0 || file_.Write(data, size) != size)
        WriteFailed(fileName_, file_.Error());
}

void TableFile::SetSize(uint64_t size) {
    if (!file_.Truncate(int64_t(size))) WriteFailed(fileName_, file_.Error());
}

void TableFile::Sync() {
    if (!file_.FlushToDisk()) WriteFailed(fileName_, file_.Error());
}

}  // namespace vx::paradox
