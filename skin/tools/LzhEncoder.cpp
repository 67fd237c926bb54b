#include "LzhEncoder.h"

#include "framework/portable/SysUtils.h"
#include "skin/LzhModel.h"
#include "skin/WinConvert.h"

#include <algorithm>
#include <array>
#include <memory>

namespace vx {

using namespace lzh;

namespace {

// Collects bits most significant first.
class TBitSink {
public:
    // n is at most 24.
    void Put(unsigned value, unsigned n) {
        buffer_ = (buffer_ << n) | value;
        count_ += n;
        while (count_ >= 8) {
            count_ -= 8;
            bytes_.push_back(uint8_t(buffer_ >> count_));
        }
    }

    std::vector<uint8_t> Finish() {
        if (count_ > 0) bytes_.push_back(uint8_t(buffer_ << (8 - count_)));
        count_ = 0;
        return std::move(bytes_);
    }

private:
    std::vector<uint8_t> bytes_;
    uint32_t buffer_ = 0;
    unsigned count_ = 0;
};

// Codes symbols with the same adaptive tree the decoder keeps.
class TSymbolCoder {
public:
    explicit TSymbolCoder(TBitSink& sink) : sink_(sink) {
        const TLzhPositionCode& code = PositionCode();
        for (unsigned first = 256; first-- > 0;) firstByte_[code.Upper[first]] = uint8_t(first);
    }

    void Symbol(unsigned symbol) {
        // The path is known from the leaf up; the decoder reads it from the root down.
        std::array<uint8_t, NodeCount> path;
        unsigned depth = 0;
        for (unsigned node = tree_.LeafOf(symbol); node != Root; node = tree_.Parent(node))
            path[depth++] = uint8_t(node - tree_.Child(tree_.Parent(node)));
        while (depth > 0) sink_.Put(path[--depth], 1);
        tree_.Update(symbol);
    }

    // distance is 1 to RingSize.
    void Position(size_t distance) {
        const unsigned position = unsigned(distance - 1);
        const unsigned first = firstByte_[position >> 6];
        const unsigned prefixBits = PositionCode().Bits[first];
        sink_.Put(first >> (8 - prefixBits), prefixBits);
        sink_.Put(position & 63u, 6);
    }

private:
    TBitSink& sink_;
    TLzhTree tree_;
    std::array<uint8_t, 64> firstByte_{};  // the first byte of each upper value's group
};

// Finds longest matches by hash chains over three-byte prefixes. The text
// holds the decoder's starting ring in front of the input, laid out as the
// decoder lays out its window, so distances count the same way.
class TMatchFinder {
public:
    struct Match {
        size_t length = 0;
        size_t distance = 0;
    };

    explicit TMatchFinder(const std::vector<uint8_t>& text) : text_(text) {
        head_.fill(None);
        // The decoder's last LongestMatch ring bytes are not set before they
        // are written, so matches never start there.
        for (size_t pos = LongestMatch; pos < RingSize; ++pos) Insert(pos);
    }

    void Insert(size_t pos) {
        if (pos + 2 >= text_.size()) return;
        uint32_t& head = head_[Hash(pos)];
        chain_[pos & RingMask] = head;
        head = uint32_t(pos);
    }

    Match Longest(size_t pos, size_t limit) const {
        Match best;
        if (limit <= Threshold) return best;
        const size_t oldest = std::max<size_t>(pos - RingSize, LongestMatch);
        const uint8_t* here = text_.data() + pos;
        for (uint32_t candidate = head_[Hash(pos)]; candidate != None && candidate >= oldest;
             candidate = chain_[candidate & RingMask]) {
            const uint8_t* there = text_.data() + candidate;
            if (there[best.length] != here[best.length]) continue;
            size_t length = 0;
            while (length < limit && there[length] == here[length]) ++length;
            if (length > best.length) {
                best = {length, pos - candidate};
                if (length == limit) break;
            }
        }
        if (best.length <= Threshold) best = {};
        return best;
    }

private:
    static constexpr uint32_t None = 0xFFFFFFFF;
    static constexpr unsigned HashBits = 15;

    unsigned Hash(size_t pos) const {
        const uint32_t v = uint32_t(text_[pos]) << 16 | uint32_t(text_[pos + 1]) << 8 | text_[pos + 2];
        return (v * 2654435761u) >> (32 - HashBits);
    }

    const std::vector<uint8_t>& text_;
    std::array<uint32_t, 1u << HashBits> head_;
    std::array<uint32_t, RingSize> chain_{};
};

}  // namespace

std::vector<uint8_t> LzhEncodeBits(const uint8_t* data, size_t length) {
    std::vector<uint8_t> text(RingSize + length);
    std::fill(text.begin() + LongestMatch, text.begin() + RingSize, uint8_t(' '));
    std::copy(data, data + length, text.begin() + RingSize);

    TBitSink sink;
    TSymbolCoder coder(sink);
    auto finder = std::make_unique<TMatchFinder>(text);
    for (size_t pos = RingSize, end = text.size(); pos < end;) {
        const TMatchFinder::Match match = finder->Longest(pos, std::min<size_t>(LongestMatch, end - pos));
        if (match.length == 0) {
            coder.Symbol(text[pos]);
            finder->Insert(pos++);
            continue;
        }
        coder.Symbol(MatchSymbol(unsigned(match.length)));
        coder.Position(match.distance);
        for (size_t k = 0; k < match.length; ++k) finder->Insert(pos++);
    }
    return sink.Finish();
}

std::vector<uint8_t> LzhEncode(const uint8_t* data, size_t length) {
    if (length > LzhMaxDecodedSize)
        throw ElzhException(Format("LZH : %u bytes are more than a skin may hold (%u)", uint64_t(length), LzhMaxDecodedSize));
    const std::vector<uint8_t> bits = LzhEncodeBits(data, length);
    std::vector<uint8_t> blob(4 + bits.size());
    for (int i = 0; i < 4; ++i) blob[size_t(i)] = uint8_t(length >> (8 * i));
    std::copy(bits.begin(), bits.end(), blob.begin() + 4);
    return blob;
}

}  // namespace vx
