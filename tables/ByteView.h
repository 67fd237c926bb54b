// Bounds-checked access to the bytes of a table file held in memory.
// Every read names the offset it needs; one past the bytes present raises
// ECorruptTable for the file, so a short or damaged file never reads
// outside its buffer.
#pragma once

#include "tables/DatabaseError.h"

#include <cstddef>
#include <cstdint>

namespace vx::paradox {

class ByteView {
public:
    ByteView(const uint8_t* data, std::size_t size, const String& fileName)
        : data_(data), size_(size), fileName_(&fileName) {}

    std::size_t Size() const { return size_; }
    const String& FileName() const { return *fileName_; }

    // The count bytes at offset; raises when they are not all present.
    const uint8_t* Span(std::size_t offset, std::size_t count) const;
    uint8_t U8(std::size_t offset) const { return *Span(offset, 1); }
    uint16_t U16(std::size_t offset) const;  // little-endian
    int16_t S16(std::size_t offset) const { return int16_t(U16(offset)); }
    uint32_t U32(std::size_t offset) const;  // little-endian

    [[noreturn]] void Corrupt(const String& detail) const { RaiseCorrupt(*fileName_, detail); }

private:
    const uint8_t* data_;
    std::size_t size_;
    const String* fileName_;
};

inline uint16_t GetU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline void PutU16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

}  // namespace vx::paradox
