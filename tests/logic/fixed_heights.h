#pragma once
// Height sources with known values, and a way to write a terrain down.

#include "logic/terrain.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace greedy::testing {

// 256 heights, index 0 = cell 1.
using TerrainHeights = std::vector<Height>;

inline TerrainHeights SameEverywhere(Height h) { return TerrainHeights(CellCount, h); }

// `base` everywhere except the listed cells.
inline TerrainHeights With(Height base, const std::map<CellNo, Height>& cells)
{
    TerrainHeights heights = SameEverywhere(base);
    for (const auto& [k, h] : cells)
        heights.at(static_cast<std::size_t>(k - 1)) = h;
    return heights;
}

// Hands out the given terrains one after the other, 256 draws each; once the
// list is used up the last terrain comes again.
class FixedHeights final : public HeightSource {
public:
    explicit FixedHeights(std::vector<TerrainHeights> terrains) : terrains_(std::move(terrains))
    {
        for (const auto& t : terrains_)
            if (t.size() != CellCount)
                throw std::invalid_argument("a terrain has 256 heights");
    }
    explicit FixedHeights(TerrainHeights terrain) : FixedHeights(std::vector<TerrainHeights>{std::move(terrain)}) {}

    Height NextHeight() override
    {
        const std::size_t terrain = std::min(draws / CellCount, terrains_.size() - 1);
        return terrains_[terrain][draws++ % CellCount];
    }

    std::size_t draws = 0;

private:
    std::vector<TerrainHeights> terrains_;
};

// A seed for tests that draw at random: GREEDY_TEST_SEED replays a failure,
// otherwise the clock. Printed either way.
inline std::uint64_t TestSeed()
{
    std::uint64_t seed = RandomHeights::ClockSeed();
    if (const char* given = std::getenv("GREEDY_TEST_SEED"))
        seed = std::stoull(given);
    std::cout << "[ seed     ] " << seed << " (replay with GREEDY_TEST_SEED=" << seed << ")\n";
    return seed;
}

} // namespace greedy::testing
