/*
 * Tracks which byte ranges of an in-memory file image differ from what is on disk. The ranges are
 * kept as disjoint, non-touching [begin, end) intervals keyed by begin. MarkChanged merges each
 * new range into its neighbours, Resize and ReplaceByUnits feed it, and ChangesSaved clears the
 * set once the changes have been written.
 */
#include "tables/FileImage.h"

#include <algorithm>
#include <cstring>

namespace vx::paradox {

void FileImage::MarkChanged(std::size_t offset, std::size_t length) {
    if (length == 0) return;
    std::size_t begin = offset, end = offset + length;
    // Only the range starting at or before begin can overlap or touch it; e.g. an existing [0,10)
    // and a new [10,14) merge into [0,14).
    auto it = changed_.upper_bound(begin);
    if (it != changed_.begin()) {
        auto before = std::prev(it);
        if (before->second >= begin) {
            begin = before->first;
            end = std::max(end, before->second);
            it = changed_.erase(before);
        }
    }
    // Every later range starting at or before the growing end is swallowed into the merged range.
    while (it != changed_.end() && it->first <= end) {
        end = std::max(end, it->second);
        it = changed_.erase(it);
    }
    changed_.emplace(begin, end);
}

void FileImage::Resize(std::size_t size) {
    const std::size_t old = bytes_.size();
    bytes_.resize(size, 0);
    if (size > old) MarkChanged(old, size - old);
    // Ranges past a smaller end are dropped; the new size is written anyway.
    while (!changed_.empty() && std::prev(changed_.end())->first >= size) changed_.erase(std::prev(changed_.end()));
    // A range straddling the new end is cut back to it.
    if (!changed_.empty() && std::prev(changed_.end())->second > size) std::prev(changed_.end())->second = size;
}

void FileImage::ReplaceByUnits(std::vector<uint8_t> bytes, std::size_t unitSize) {
    const std::size_t common = std::min(bytes.size(), bytes_.size());
    // Units are compared one by one, so a one-byte difference marks its whole unit and no more.
    for (std::size_t offset = 0; offset < common; offset += unitSize) {
        const std::size_t length = std::min(unitSize, common - offset);
        if (std::memcmp(bytes.data() + offset, bytes_.data() + offset, length) != 0) MarkChanged(offset, length);
    }
    if (bytes.size() > common) MarkChanged(common, bytes.size() - common);
    bytes_ = std::move(bytes);
    Resize(bytes_.size());
}

void FileImage::ChangesSaved() {
    changed_.clear();
    savedSize_ = bytes_.size();
}

}  // namespace vx::paradox
