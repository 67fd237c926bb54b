#include "LzhModel.h"

#include <algorithm>

namespace vx::lzh {

void TLzhTree::Reset() {
    for (unsigned s = 0; s < SymbolCount; ++s) {
        count_[s] = 1;
        child_[s] = uint16_t(s + NodeCount);
        parent_[s + NodeCount] = uint16_t(s);
    }
    for (unsigned i = 0, j = SymbolCount; j < NodeCount; i += 2, ++j) {
        count_[j] = uint16_t(count_[i] + count_[i + 1]);
        child_[j] = uint16_t(i);
        parent_[i] = parent_[i + 1] = uint16_t(j);
    }
    count_[NodeCount] = 0xFFFF;
    parent_[Root] = 0;
}

void TLzhTree::Adopt(unsigned child, unsigned node) {
    parent_[child] = uint16_t(node);
    if (child < NodeCount) parent_[child + 1] = uint16_t(node);
}

void TLzhTree::Update(unsigned symbol) {
    if (count_[Root] == RebuildAt) Rebuild();
    unsigned c = parent_[NodeCount + symbol];
    do {
        const unsigned k = ++count_[c];
        unsigned l = c + 1;
        if (k > count_[l]) {
            // Keep the counts in order: move the node past every node that now
            // counts less, by exchanging it with the last of them.
            while (k > count_[l + 1]) ++l;
            count_[c] = count_[l];
            count_[l] = uint16_t(k);
            const unsigned moved = child_[c];
            const unsigned other = child_[l];
            child_[l] = uint16_t(moved);
            child_[c] = uint16_t(other);
            Adopt(moved, l);
            Adopt(other, c);
            c = l;
        }
        c = parent_[c];
    } while (c != 0);
}

void TLzhTree::Rebuild() {
    // Gather the leaves at the front with their counts halved, rounding up so
    // that no count becomes 0.
    unsigned j = 0;
    for (unsigned i = 0; i < NodeCount; ++i) {
        if (child_[i] < NodeCount) continue;
        count_[j] = uint16_t((count_[i] + 1) / 2);
        child_[j] = child_[i];
        ++j;
    }
    // Pair them again, placing each new node after every node that counts no more.
    for (unsigned i = 0, k = SymbolCount; k < NodeCount; i += 2, ++k) {
        const unsigned f = count_[i] + count_[i + 1];
        unsigned p = k;
        while (p > 0 && f < count_[p - 1]) --p;
        std::copy_backward(count_.begin() + p, count_.begin() + k, count_.begin() + k + 1);
        std::copy_backward(child_.begin() + p, child_.begin() + k, child_.begin() + k + 1);
        count_[p] = uint16_t(f);
        child_[p] = uint16_t(i);
    }
    for (unsigned k = 0; k < NodeCount; ++k) Adopt(child_[k], k);
}

namespace {

TLzhPositionCode MakePositionCode() {
    // Groups of first bytes: how many share one upper value, and how many upper values such groups cover.
    struct Group { unsigned bytesPerValue, values, bits; };
    constexpr Group groups[] = {{32, 1, 3}, {16, 3, 4}, {8, 8, 5}, {4, 12, 6}, {2, 24, 7}, {1, 16, 8}};
    TLzhPositionCode table{};
    unsigned index = 0, upper = 0;
    for (const Group& g : groups) {
        for (unsigned v = 0; v < g.values; ++v, ++upper) {
            for (unsigned n = 0; n < g.bytesPerValue; ++n, ++index) {
                table.Upper[index] = uint8_t(upper);
                table.Bits[index] = uint8_t(g.bits);
            }
        }
    }
    return table;
}

}  // namespace

const TLzhPositionCode& PositionCode() {
    static const TLzhPositionCode table = MakePositionCode();
    return table;
}

}  // namespace vx::lzh
