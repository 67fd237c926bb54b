// The file cipher: whole files enciphered and deciphered byte by byte with a
// 16-bit key and ciphertext feedback (each output byte is the input XOR the
// key's high byte; the key then advances with the enciphered byte).
#pragma once

#include "framework/portable/Exception.h"

#include <cstddef>
#include <cstdint>

namespace vx {

// The key the program keeps its record and password files under.
constexpr uint16_t kTableFileKey = 37164;

// The byte-buffer core, in place.
void EncipherBytes(uint8_t* data, std::size_t size, uint16_t key);
void DecipherBytes(uint8_t* data, std::size_t size, uint16_t key);

// Reads source whole, transforms it and writes it to destination (which may
// be source itself) with ReplaceFile. A source that cannot be opened raises
// the stream layer's EFOpenError and nothing is written.
void EncipherFile(const String& source, const String& destination, uint16_t key);
void DecipherFile(const String& source, const String& destination, uint16_t key);

// Writes the bytes to the temporary file ReplacementName(fileName), puts it
// on the disk and renames it over fileName, so that fileName holds either
// its old or its new content. Raises EFCreateError or EWriteError; the
// temporary file does not stay.
String ReplacementName(const String& fileName);
void ReplaceFile(const String& fileName, const void* data, std::size_t size);

}  // namespace vx
