#pragma once
// Terrains with known heights and the one height source that hands them out,
// for the logic tests, the window tests and the benchmarks alike.

#include "logic/terrain.h"
#include "logic/types.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>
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

// Heights 10·k everywhere except three cells: the maximum 31840 at cell 200,
// 25000 at the start cell 120 and 19303 at its neighbour 104, so that a walk
// 120 -> 104 ends at exactly 60.625 % (shown rounded half up as 60.63).
inline TerrainHeights PeakTerrain()
{
    TerrainHeights heights;
    for (CellNo k = 1; k <= CellCount; ++k)
        heights.push_back(10 * k);
    heights[200 - 1] = 31840;
    heights[120 - 1] = 25000;
    heights[104 - 1] = 19303;
    return heights;
}

// Every cell at the same height: every cell holds both extremes.
inline TerrainHeights FlatTerrain() { return SameEverywhere(500); }

// Hands out the given terrains one after the other, 256 draws each; once
// the list is used up the last terrain comes again. Draw number `failAt`
// (counted from 1; 0 never) throws std::runtime_error instead, as a source
// that gives out halfway through a terrain would.
class ScriptedHeights final : public HeightSource {
public:
    explicit ScriptedHeights(std::vector<TerrainHeights> terrains, long failAt = 0)
        : terrains_(std::move(terrains)), failAt_(failAt)
    {
        if (terrains_.empty())
            throw std::invalid_argument("at least one terrain is needed");
        for (const auto& t : terrains_)
            if (t.size() != CellCount)
                throw std::invalid_argument("a terrain has 256 heights");
    }
    explicit ScriptedHeights(TerrainHeights terrain, long failAt = 0)
        : ScriptedHeights(std::vector<TerrainHeights>{std::move(terrain)}, failAt)
    {
    }

    Height NextHeight() override
    {
        ++draws_;
        if (draws_ == failAt_)
            throw std::runtime_error("Höhenquelle erschöpft");
        const auto drawn = static_cast<std::size_t>(draws_ - 1);
        const std::size_t terrain = std::min(drawn / CellCount, terrains_.size() - 1);
        return terrains_[terrain][drawn % CellCount];
    }

    long Draws() const { return draws_; }

private:
    std::vector<TerrainHeights> terrains_;
    long failAt_;
    long draws_ = 0;
};

} // namespace greedy::testing
