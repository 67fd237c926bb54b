// Tells a plain table file from anything else (an enciphered one) by its
// content, so that the cipher is never applied twice in the same direction.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vx {

enum class TableFileKind { None, Data, PrimaryIndex, Memo };

// What the bytes of a whole file are; None for anything not a plain table file.
TableFileKind DetectTableFile(const uint8_t* data, std::size_t size);

}  // namespace vx
