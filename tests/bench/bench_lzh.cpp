// The skin decoder against a plain reading of the same method: one bit at a
// time from a 16-bit buffer refilled byte by byte through a stream, and every
// output byte written through a stream and kept in a 4096-byte ring. Both
// decode the same streams first and must agree byte for byte.
#include "framework/portable/Streams.h"
#include "skin/WinConvert.h"
#include "skin/tools/LzhEncoder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

using Bytes = std::vector<uint8_t>;

// Decodes the same streams as vx::LzhDecode the slow way, for comparison: a 4-byte little-endian
// size, then adaptive Huffman codes for literals and match lengths, each match followed by a coded
// position into the ring of earlier output.
class TPlainLzh {
public:
    // Each call reads from its own memory stream and writes to its own sink, but the tree, bit
    // buffer and ring stay in the object, so each blob needs a fresh TPlainLzh.
    Bytes Decode(const Bytes& blob) {
        vx::TMemoryStream source, sink;
        source.WriteBuffer(blob.data(), blob.size());
        source.SetPosition(0);
        source_ = &source;
        sink_ = &sink;
        uint32_t size = 0;
        for (int i = 0; i < 4; ++i) size |= uint32_t(NextByte()) << (8 * i);
        Run(size);
        return Bytes(sink.Memory(), sink.Memory() + sink.Size());
    }

private:
    static constexpr int N = 4096, F = 60, T = 627, R = T - 1, NChar = 314, MaxFreq = 0x8000;

    // Past the end of the source this yields zeros, so a stream that announces more bytes than it
    // carries still decodes to the announced size.
    uint8_t NextByte() {
        uint8_t b = 0;
        return source_->Read(&b, 1) == 1 ? b : 0;
    }
    // Keeps at least 9 bits buffered, enough for one GetByte or GetBit; from empty, the first byte
    // lands in the high half and the second in the low half, giving 16.
    void Fill() {
        while (bitCount_ < 9) {
            bitBuf_ = uint16_t(bitBuf_ | NextByte() << (8 - bitCount_));
            bitCount_ = uint8_t(bitCount_ + 8);
        }
    }
    int GetBit() {
        Fill();
        const int bit = bitBuf_ >> 15;
        bitBuf_ = uint16_t(bitBuf_ << 1);
        --bitCount_;
        return bit;
    }
    int GetByte() {
        Fill();
        const int byte = bitBuf_ >> 8;
        bitBuf_ = uint16_t(bitBuf_ << 8);
        bitCount_ = uint8_t(bitCount_ - 8);
        return byte;
    }

    // Leaves sit at son_ values of symbol + T; internal node j takes the two lowest remaining
    // nodes i and i + 1 as children, so sums climb until node R, the root that DecodeChar starts
    // from.
    void StartHuff() {
        for (int i = 0; i < NChar; ++i) {
            freq_[i] = 1;
            son_[i] = int16_t(i + T);
            prnt_[i + T] = int16_t(i);
        }
        for (int i = 0, j = NChar; j <= R; i += 2, ++j) {
            freq_[j] = uint16_t(freq_[i] + freq_[i + 1]);
            son_[j] = int16_t(i);
            prnt_[i] = prnt_[i + 1] = int16_t(j);
        }
        // The sentinel above every real frequency stops the upward scan in Update; a parent of 0
        // at the root ends its walk.
        freq_[T] = 0xFFFF;
        prnt_[R] = 0;
    }

    // Called when the root reaches MaxFreq: leaves are packed to the front with halved
    // frequencies, rounded up, then internal nodes are rebuilt in ascending frequency order and
    // every parent link is redone.
    void Reconst() {
        int j = 0;
        for (int i = 0; i < T; ++i)
            if (son_[i] >= T) {
                freq_[j] = uint16_t((freq_[i] + 1) / 2);
                son_[j] = son_[i];
                ++j;
            }
        for (int i = 0, k = NChar; k < T; i += 2, ++k) {
            const unsigned f = freq_[i] + freq_[i + 1];
            int p = k;
            while (f < freq_[p - 1]) --p;
            for (int m = k; m > p; --m) {
                freq_[m] = freq_[m - 1];
                son_[m] = son_[m - 1];
            }
            freq_[p] = uint16_t(f);
            son_[p] = int16_t(i);
        }
        for (int k = 0; k < T; ++k) {
            const int v = son_[k];
            prnt_[v] = int16_t(k);
            if (v < T) prnt_[v + 1] = int16_t(k);
        }
    }

    // Adds one to each node from the leaf up to the root; when a node's count passes its right
    // neighbour's, it swaps places with the last node of lower count, so freq_ stays sorted and
    // the tree stays a Huffman tree.
    void Update(int symbol) {
        if (freq_[R] == MaxFreq) Reconst();
        int c = prnt_[symbol + T];
        do {
            const unsigned k = ++freq_[c];
            if (freq_[c + 1] < k) {
                int l = c + 1;
                while (freq_[l + 1] < k) ++l;
                std::swap(freq_[c], freq_[l]);
                const int i = son_[c], j = son_[l];
                son_[l] = int16_t(i);
                prnt_[i] = int16_t(l);
                if (i < T) prnt_[i + 1] = int16_t(l);
                son_[c] = int16_t(j);
                prnt_[j] = int16_t(c);
                if (j < T) prnt_[j + 1] = int16_t(c);
                c = l;
            }
            c = prnt_[c];
        } while (c != 0);
    }

    // Takes one bit per level, 0 for son_[c] and 1 for son_[c] + 1, until reaching a leaf index of
    // T or more.
    int DecodeChar() {
        int c = son_[R];
        while (c < T) c = son_[c + GetBit()];
        c -= T;
        Update(c);
        return c;
    }

    // The first byte selects the upper 6 bits and how many more bits the low 6 need; for byte 5
    // the code is 0 and the length 3, so one bit is read, and with bit 1 the position is 11.
    int DecodePosition() {
        static const auto tables = [] {
            struct { uint8_t code[256], length[256]; } t{};
            int at = 0;
            const int perCode[][2] = {{32, 1}, {16, 3}, {8, 8}, {4, 12}, {2, 24}, {1, 16}};  // entries, codes
            int value = 0;
            for (const auto& run : perCode)
                for (int c = 0; c < run[1]; ++c, ++value)
                    for (int e = 0; e < run[0]; ++e) t.code[at++] = uint8_t(value);
            const int lengths[][2] = {{3, 32}, {4, 48}, {5, 64}, {6, 48}, {7, 48}, {8, 16}};  // length, entries
            at = 0;
            for (const auto& run : lengths)
                for (int e = 0; e < run[1]; ++e) t.length[at++] = uint8_t(run[0]);
            return t;
        }();
        int i = GetByte();
        const int upper = tables.code[i] << 6;
        for (int n = tables.length[i] - 2; n > 0; --n) i = i * 2 + GetBit();
        return upper | (i & 0x3F);
    }

    // The ring starts with N - F spaces and writing starts at N - F, so early matches may copy
    // those spaces.
    void Run(uint32_t size) {
        if (size == 0) return;
        StartHuff();
        std::fill(ring_, ring_ + N - F, uint8_t(' '));
        int r = N - F;
        for (uint32_t count = 0; count < size;) {
            const int c = DecodeChar();
            if (c < 256) {
                Emit(uint8_t(c), r);
                ++count;
                continue;
            }
            // Positions count back from the byte before r, and the mask wraps them into the ring.
            const int start = (r - DecodePosition() - 1) & (N - 1);
            // Symbols 256 up to NChar - 1 give match lengths from 3 up to 60, which is F.
            const int length = c - 253;
            for (int k = 0; k < length; ++k) Emit(ring_[(start + k) & (N - 1)], r);
            // A match may carry count past size; the loop then ends without trimming the output.
            count += uint32_t(length);
        }
    }

    void Emit(uint8_t byte, int& r) {
        sink_->Write(&byte, 1);
        ring_[r] = byte;
        r = (r + 1) & (N - 1);
    }

    vx::TStream* source_ = nullptr;
    vx::TStream* sink_ = nullptr;
    uint16_t bitBuf_ = 0;
    uint8_t bitCount_ = 0;
    // Only indices below N are touched, since every index is masked with N - 1.
    uint8_t ring_[N + F - 1] = {};
    uint16_t freq_[T + 1] = {};
    int16_t prnt_[T + NChar] = {};
    int16_t son_[T] = {};
};

// Stands in for a decoded skin: a few dozen bitmaps of gradients, flat
// areas, borders and a little noise, much as skin frames and buttons are.
Bytes SkinLikeArchive() {
    Bytes out;
    std::mt19937 random(20000);
    // The fixed seed makes the archive, and so the blob, identical in every run.
    while (out.size() < 760000) {
        const int width = 16 + int(random() % 200), height = 8 + int(random() % 60);
        const uint8_t base[3] = {uint8_t(random()), uint8_t(random()), uint8_t(random())};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool edge = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
                for (int c = 0; c < 3; ++c) {
                    uint8_t v = edge ? uint8_t(base[c] / 2) : uint8_t(base[c] + y * 2);
                    if (random() % 100 == 0) v = uint8_t(random());
                    out.push_back(v);
                }
            }
            while (out.size() % 4) out.push_back(0);
        }
    }
    return out;
}

Bytes RandomBytes(size_t n) {
    std::mt19937 random(5);
    Bytes out(n);
    for (uint8_t& b : out) b = uint8_t(random());
    return out;
}

// Encoded once on first use and shared by the check and the decode benchmarks.
const Bytes& SkinBlob() {
    static const Bytes blob = [] {
        const Bytes archive = SkinLikeArchive();
        return vx::LzhEncode(archive.data(), archive.size());
    }();
    return blob;
}

// Both decoders must agree before either is timed.
void CheckAgreement() {
    // Repetitive text favours matches and random bytes favour literals; the last blob announces
    // 10000 bytes while carrying only two, so both decoders must treat the missing input the same
    // way.
    const Bytes text = [] {
        std::string s;
        for (int i = 0; i < 4000; ++i) s += "[Button" + std::to_string(i % 37) + "]\r\nAction=" + std::to_string(i) + "\r\n";
        return Bytes(s.begin(), s.end());
    }();
    const Bytes random = RandomBytes(200000);
    const Bytes blobs[] = {SkinBlob(), vx::LzhEncode(text.data(), text.size()),
                           vx::LzhEncode(random.data(), random.size()), Bytes{0x10, 0x27, 0, 0, 0x5A, 0xC3}};
    for (const Bytes& blob : blobs) {
        const Bytes fast = vx::LzhDecode(blob.data(), blob.size()).Bytes;
        const Bytes plain = TPlainLzh().Decode(blob);
        if (fast != plain) {
            std::fprintf(stderr, "the decoders disagree on a stream of %zu bytes\n", blob.size());
            // Exits before any timing, so a disagreement never yields benchmark numbers.
            std::exit(1);
        }
    }
}

void BM_DecodeSkin(benchmark::State& state) {
    const Bytes& blob = SkinBlob();
    for (auto _ : state) benchmark::DoNotOptimize(vx::LzhDecode(blob.data(), blob.size()));
    // Throughput counts the decoded bytes that the header announces, not the compressed size.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(vx::LzhAnnouncedSize(blob.data(), blob.size())));
}

void BM_DecodeSkinPlain(benchmark::State& state) {
    const Bytes& blob = SkinBlob();
    for (auto _ : state) benchmark::DoNotOptimize(TPlainLzh().Decode(blob));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(vx::LzhAnnouncedSize(blob.data(), blob.size())));
}

void BM_EncodeSkin(benchmark::State& state) {
    const Bytes archive = SkinLikeArchive();
    for (auto _ : state) benchmark::DoNotOptimize(vx::LzhEncode(archive.data(), archive.size()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(archive.size()));
}

BENCHMARK(BM_DecodeSkin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeSkinPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeSkin)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Runs before benchmark::Initialize, so every invocation pays for the check, even with a
    // filter that selects one benchmark.
    CheckAgreement();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
