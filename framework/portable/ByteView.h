// Little-endian numbers in bytes held in memory: the one reader and writer
// of them for every binary format the program reads (tables, skin archives,
// bitmaps, icons, image lists, window shapes).
//
//   ByteView        bytes and the decoder's error exit; every read names the
//                   offset it needs and is checked against the bytes present
//   GetU16 ...      unchecked reads, for bytes a check has already covered
//   PutU16 ...      writes into place; AppendU16 ... at the end of a vector
#pragma once

#include "Exception.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vx {

inline uint16_t GetU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline uint64_t GetU64(const uint8_t* p) { return GetU32(p) | (uint64_t(GetU32(p + 4)) << 32); }

inline void PutU16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
inline void PutU64(uint8_t* p, uint64_t v) {
    PutU32(p, uint32_t(v));
    PutU32(p + 4, uint32_t(v >> 32));
}

inline void AppendU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
inline void AppendU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

class ByteView {
public:
    // A decoder's one way out, in the manner of lz4's single error label:
    // raises the decoder's own exception for the data named name and why it
    // is refused. It must not return.
    using ErrorExit = void (*)(const String& name, const String& why);

    // name (a file name, or "") must outlive the view. A read past the end
    // leaves through exit with overrun as the reason, or, when overrun is
    // null, with "<count> bytes needed at offset <offset>, the file ends at <size>".
    ByteView(const uint8_t* data, std::size_t size, ErrorExit exit, const String& name = Unnamed(),
             const char* overrun = nullptr)
        : data_(data), size_(size), exit_(exit), name_(&name), overrun_(overrun) {}

    std::size_t Size() const { return size_; }
    const String& Name() const { return *name_; }
    // Whether the count bytes at offset are all present.
    bool Has(std::size_t offset, std::size_t count) const { return offset <= size_ && count <= size_ - offset; }

    // The count bytes at offset; leaves through the error exit when they are not all present.
    const uint8_t* Span(std::size_t offset, std::size_t count) const;
    uint8_t U8(std::size_t offset) const { return *Span(offset, 1); }
    uint16_t U16(std::size_t offset) const { return GetU16(Span(offset, 2)); }
    int16_t S16(std::size_t offset) const { return int16_t(U16(offset)); }
    uint32_t U32(std::size_t offset) const { return GetU32(Span(offset, 4)); }
    int32_t S32(std::size_t offset) const { return int32_t(U32(offset)); }
    uint64_t U64(std::size_t offset) const { return GetU64(Span(offset, 8)); }

    // Leaves through the error exit.
    [[noreturn]] void Fail(const String& why) const;

    // The name of data that has none: "".
    static const String& Unnamed();

private:

    const uint8_t* data_;
    std::size_t size_;
    ErrorExit exit_;
    const String* name_;
    const char* overrun_;
};

}  // namespace vx
