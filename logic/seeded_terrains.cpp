#include "logic/seeded_terrains.h"

#include "logic/vector_clones.h"

#include <cfloat>
#include <cstring>

namespace greedy {

namespace {

constexpr int ShiftSize = 156; // the standard's m
constexpr std::uint64_t UpperMask = 0xFFFFFFFF80000000u;
constexpr std::uint64_t LowerMask = 0x7FFFFFFFu;
constexpr std::uint64_t TwistMatrix = 0xB5026F5AA96619E9u;

// Without a branch on the low bit, so that the loops vectorise.
constexpr std::uint64_t Twisted(std::uint64_t upper, std::uint64_t lower, std::uint64_t shifted)
{
    const std::uint64_t y = (upper & UpperMask) | (lower & LowerMask);
    return shifted ^ (y >> 1) ^ ((0 - (y & 1)) & TwistMatrix);
}

constexpr std::uint64_t Tempered(std::uint64_t x)
{
    x ^= (x >> 29) & 0x5555555555555555u;
    x ^= (x << 17) & 0x71D67FFFEDA60000u;
    x ^= (x << 37) & 0xFFF7EEE000000000u;
    return x ^ (x >> 43);
}

GREEDY_VECTOR_CLONES
void TwistAndTemper(MersenneBlocks::Block& state, MersenneBlocks::Block& draws)
{
    constexpr int n = MersenneBlocks::BlockSize;
    for (int k = 0; k < n - ShiftSize; ++k)
        state[k] = Twisted(state[k], state[k + 1], state[k + ShiftSize]);
    for (int k = n - ShiftSize; k < n - 1; ++k)
        state[k] = Twisted(state[k], state[k + 1], state[k + ShiftSize - n]);
    state[n - 1] = Twisted(state[n - 1], state[0], state[ShiftSize - 1]);
    for (int k = 0; k < n; ++k)
        draws[k] = Tempered(state[k]);
}

} // namespace

MersenneBlocks::MersenneBlocks(std::uint64_t seed)
{
    state_[0] = seed;
    for (std::size_t i = 1; i < state_.size(); ++i)
        state_[i] = 6364136223846793005u * (state_[i - 1] ^ (state_[i - 1] >> 62)) + i;
}

void MersenneBlocks::Next(Block& draws) { TwistAndTemper(state_, draws); }

namespace {

// draw % HeightCount. Natively in doubles, which vectorise where 64-bit
// divisions by a constant do not: with hi and lo the draw's 32-bit halves,
// x = hi * (2^32 % HeightCount) + lo has the same remainder and lies below
// 2^50, so x and every product below are exact integers in a double. q, x /
// HeightCount rounded to the nearest integer (the error of x * (1 /
// HeightCount) is below 2^-18), is the quotient or one more; x - q *
// HeightCount is exact, and one correction makes it the remainder. Contracted
// into fused multiply-adds the steps are as exact. In WebAssembly, without
// vectors, the division by a constant costs less, and where intermediate
// results are wider than a double the rounding trick does not hold.
#if !defined(__EMSCRIPTEN__) && defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
constexpr double TwoTo52 = 0x1p52;
constexpr std::uint64_t TwoTo52Bits = 0x4330000000000000u;

// A value below 2^32 as a double: its bits below those of 2^52, minus 2^52.
inline double FromLow32(std::uint64_t value)
{
    const std::uint64_t bits = value | TwoTo52Bits;
    double result;
    std::memcpy(&result, &bits, sizeof result);
    return result - TwoTo52;
}

inline std::int32_t HeightOf(std::uint64_t draw)
{
    constexpr auto Count = static_cast<double>(HeightCount);
    constexpr auto HighFactor = static_cast<double>((std::uint64_t{1} << 32) % HeightCount);
    const double x = FromLow32(draw >> 32) * HighFactor + FromLow32(draw & 0xFFFFFFFFu);
    const double q = (x * (1.0 / Count) + TwoTo52) - TwoTo52;
    const double r = x - q * Count;
    // A choice between constants, not of an addition, so that it vectorises.
    const double correction = r < 0 ? Count : 0.0;
    return static_cast<std::int32_t>(r + correction);
}
#else
inline std::int32_t HeightOf(std::uint64_t draw) { return static_cast<std::int32_t>(draw % HeightCount); }
#endif

} // namespace

// Every draw is mapped as if none were rejected, which vectorises; a
// rejection (about once in 2.6 * 10^14 draws) is looked for on the way and
// the block then mapped again one draw at a time.
GREEDY_VECTOR_CLONES
int HeightsFromDraws(const MersenneBlocks::Block& draws, BlockHeights& heights)
{
    std::uint64_t rejected = 0;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        heights[i] = HeightOf(draws[i]);
        rejected |= draws[i] >= FirstRejectedDraw ? 1 : 0;
    }
    if (rejected == 0)
        return MersenneBlocks::BlockSize;
    int kept = 0;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (draws[i] < FirstRejectedDraw)
            heights[kept++] = HeightOf(draws[i]);
    }
    return kept;
}

} // namespace greedy
