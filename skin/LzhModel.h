// The parts of the LZHUF method that the decoder and the tooling encoder share.
//
//   constants        ring size, match lengths, symbol and node counts
//   TLzhTree         the adaptive Huffman tree over literals and match lengths
//   TLzhPositionCode the fixed prefix code of the upper six bits of a match position
#pragma once

#include <array>
#include <cstdint>

namespace vx::lzh {

constexpr unsigned RingSize = 4096;
constexpr unsigned RingMask = RingSize - 1;
constexpr unsigned LongestMatch = 60;
constexpr unsigned Threshold = 2;  // matches are at least Threshold + 1 bytes long
constexpr unsigned LiteralCount = 256;
constexpr unsigned SymbolCount = LiteralCount + LongestMatch - Threshold;  // 314
constexpr unsigned NodeCount = 2 * SymbolCount - 1;                        // 627
constexpr unsigned Root = NodeCount - 1;
constexpr unsigned RebuildAt = 0x8000;
// Ring bytes before this index start as blanks; the first byte is written here.
constexpr unsigned InitialFill = RingSize - LongestMatch;

// Symbol of a match of the given length (Threshold + 1 .. LongestMatch), and back.
constexpr unsigned MatchSymbol(unsigned length) { return length + LiteralCount - Threshold - 1; }
constexpr unsigned MatchLength(unsigned symbol) { return symbol + Threshold + 1 - LiteralCount; }

// Nodes 0..626 hold counts kept in ascending order; a child value of
// NodeCount or more names a leaf (symbol = value - NodeCount), a smaller one
// the left child of a pair whose right child is the next node.
class TLzhTree {
public:
    TLzhTree() { Reset(); }

    // The starting tree of every run: every symbol counted once.
    void Reset();
    // Counts one more use of symbol, rebuilding with halved counts first when the root is full.
    void Update(unsigned symbol);

    unsigned Child(unsigned node) const { return child_[node]; }
    unsigned Parent(unsigned node) const { return parent_[node]; }
    unsigned LeafOf(unsigned symbol) const { return parent_[NodeCount + symbol]; }
    unsigned Count(unsigned node) const { return count_[node]; }

private:
    void Rebuild();
    void Adopt(unsigned child, unsigned node);

    // One slot more than the nodes: a sentinel larger than any count ends the upward scans.
    std::array<uint16_t, NodeCount + 1> count_{};
    std::array<uint16_t, NodeCount + SymbolCount> parent_{};
    std::array<uint16_t, NodeCount> child_{};
};

// The published LZHUF tables of match positions, indexed by the first byte of
// a position code: Upper is the position's upper six bits and Bits the length
// of the prefix that selects them (3..8); Bits - 2 more bits follow that byte.
struct TLzhPositionCode {
    std::array<uint8_t, 256> Upper;
    std::array<uint8_t, 256> Bits;
};

const TLzhPositionCode& PositionCode();

}  // namespace vx::lzh
