// A table file held wholly in memory, with the byte ranges changed since the
// changes were last written to disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace vx::paradox {

class FileImage {
public:
    FileImage() = default;
    explicit FileImage(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)), savedSize_(bytes_.size()) {}

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }
    const uint8_t* At(std::size_t offset) const { return bytes_.data() + offset; }
    // For writing: the caller marks what it changes.
    uint8_t* MutableAt(std::size_t offset) { return bytes_.data() + offset; }

    // Records [offset, offset + length) as changed; overlapping and touching ranges merge.
    void MarkChanged(std::size_t offset, std::size_t length);
    // Grows with zeros or shrinks; the size itself is written with the changes.
    void Resize(std::size_t size);
    // Replaces the content, marking every differing unit of unitSize bytes.
    void ReplaceByUnits(std::vector<uint8_t> bytes, std::size_t unitSize);

    bool HasChanges() const { return !changed_.empty() || bytes_.size() != savedSize_; }
    // Changed ranges as offset -> end, in file order.
    const std::map<std::size_t, std::size_t>& ChangedRanges() const { return changed_; }
    bool SizeChanged() const { return bytes_.size() != savedSize_; }
    void ChangesSaved();

private:
    std::vector<uint8_t> bytes_;
    std::map<std::size_t, std::size_t> changed_;
    std::size_t savedSize_ = 0;
};

}  // namespace vx::paradox
