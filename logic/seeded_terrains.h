#pragma once
// The terrains a window started with a seed shows, one after the other, made
// fast enough for an experiment over a million of them: the same heights as
// RandomHeights(seed) hands out one by one (logic/terrain.h), drawn a block
// of 312 at a time so that the compiler can vectorise the work.

#include "logic/terrain.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace greedy {

// std::mt19937_64 written out: its seeding, its twist of the whole state and
// its tempering, each output exactly as the standard defines it.
class MersenneBlocks {
public:
    static constexpr int BlockSize = 312;
    using Block = std::array<std::uint64_t, BlockSize>;

    explicit MersenneBlocks(std::uint64_t seed);
    // The next BlockSize outputs, as as many calls of std::mt19937_64 give them.
    void Next(Block& draws);

private:
    Block state_;
};

// The 256 heights of a terrain, index 0 = cell 1. A height fits 32 bits;
// the narrow type halves the work of the passes over a terrain.
using CompactHeights = std::array<std::int32_t, CellCount>;

// Heights from a block of draws as UniformHeight makes them: draws at or
// above FirstRejectedDraw are skipped. Returns how many heights were written,
// from the front.
using BlockHeights = std::array<std::int32_t, MersenneBlocks::BlockSize>;
int HeightsFromDraws(const MersenneBlocks::Block& draws, BlockHeights& heights);

// The terrains of a seed. `Blocks` gives the draws (a test stands in for
// the generator).
template <typename Blocks>
class BasicSeededTerrains {
public:
    explicit BasicSeededTerrains(Blocks blocks) : blocks_(std::move(blocks)) {}

    void Next(CompactHeights& heights)
    {
        int filled = 0;
        while (filled < CellCount) {
            if (next_ == available_)
                Refill();
            const int taken = std::min(CellCount - filled, available_ - next_);
            std::memcpy(heights.data() + filled, heights_.data() + next_, sizeof(std::int32_t) * static_cast<std::size_t>(taken));
            filled += taken;
            next_ += taken;
        }
    }

private:
    void Refill()
    {
        blocks_.Next(draws_);
        available_ = HeightsFromDraws(draws_, heights_);
        next_ = 0;
    }

    Blocks blocks_;
    MersenneBlocks::Block draws_{};
    BlockHeights heights_{};
    int available_ = 0;
    int next_ = 0;
};

class SeededTerrains : public BasicSeededTerrains<MersenneBlocks> {
public:
    explicit SeededTerrains(std::uint64_t seed) : BasicSeededTerrains(MersenneBlocks(seed)) {}
};

} // namespace greedy
