/*
 * Implements a byte-wise cipher with a 16-bit running key and ciphertext feedback, whole-file
 * enciphering and deciphering built on it, and a write-then-rename replacement that every
 * transformed file goes through. TransformFile loads the source fully into memory before
 * ReplaceFile writes anything, which is why source and destination may be the same file.
 */
#include "app/EncryptIt.h"

#include "framework/portable/OsFile.h"
#include "framework/portable/Streams.h"
#include "framework/portable/SysUtils.h"

namespace vx {

namespace {

constexpr uint16_t kMultiplier = 6708;
constexpr uint16_t kAddend = 47492;

// The sum is computed in int, and the product stays below 2^31 before the cast wraps it mod 65536;
// for key 0x1234 and byte 0x53: (4660+83)*6708+47492 = 31863536, which wraps to 13040 (0x32F0).
uint16_t Advance(uint16_t key, uint8_t enciphered) { return uint16_t((key + enciphered) * kMultiplier + kAddend); }

template <bool Encipher>
void Transform(uint8_t* data, std::size_t size, uint16_t key) {
    for (std::size_t i = 0; i < size; ++i) {
        const uint8_t in = data[i];
        // Only the key's high byte is used: with key 0x1234, input 0x41 becomes 0x41 ^ 0x12 =
        // 0x53.
        const uint8_t out = uint8_t(in ^ (key >> 8));
        data[i] = out;
        // Both directions advance with the enciphered byte (the output when enciphering, the input
        // when deciphering), so the keys stay in step and deciphering undoes enciphering.
        key = Advance(key, Encipher ? out : in);
    }
}

void WriteTemporary(const String& temporary, const void* data, std::size_t size) {
    OsError error;
    switch (WriteDurably(temporary, data, size, error)) {
    case OsWriteFailure::None: return;
    case OsWriteFailure::Open: throw EFCreateError(Format("Cannot create file \"%s\". %s", temporary, error.Text()));
    case OsWriteFailure::Write: throw EWriteError(Format("Cannot write table file %s: %s", temporary, error.Text()));
    }
}

template <bool Encipher>
void TransformFile(const String& source, const String& destination, uint16_t key) {
    TMemoryStream content;
    content.LoadFromFile(source);
    Transform<Encipher>(content.Memory(), std::size_t(content.Size()), key);
    ReplaceFile(destination, content.Memory(), std::size_t(content.Size()));
}

}  // namespace

void EncipherBytes(uint8_t* data, std::size_t size, uint16_t key) { Transform<true>(data, size, key); }
void DecipherBytes(uint8_t* data, std::size_t size, uint16_t key) { Transform<false>(data, size, key); }

void EncipherFile(const String& source, const String& destination, uint16_t key) {
    TransformFile<true>(source, destination, key);
}

void DecipherFile(const String& source, const String& destination, uint16_t key) {
    TransformFile<false>(source, destination, key);
}

String ReplacementName(const String& fileName) { return fileName + ".~new"; }

void ReplaceFile(const String& fileName, const void* data, std::size_t size) {
    const String temporary = ReplacementName(fileName);
    try {
        WriteTemporary(temporary, data, size);
    } catch (...) {
        // Any failure removes the partial temporary file before the exception goes on, so fileName
        // itself is never touched.
        DeleteFile(temporary);
        throw;
    }
    // The new content is on the disk before the old goes; a crash in between
    // leaves both, and FinishReplacement sorts them out on the next run.
    if (!RenameFile(temporary, fileName)) {
        DeleteFile(temporary);
        throw EFCreateError(Format("Cannot create file \"%s\". Access is denied.", fileName));
    }
    SyncFolder(ExtractFilePath(fileName));
}

}  // namespace vx
