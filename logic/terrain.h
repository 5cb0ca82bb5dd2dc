#pragma once
// The board's heights and their extremes.

#include "logic/types.h"

#include <array>
#include <cstdint>
#include <limits>
#include <random>

namespace greedy {

class Outputs;

inline constexpr int BoardSide = 16;
inline constexpr int CellCount = BoardSide * BoardSide;
inline constexpr Height HeightLimit = 100000; // largest possible height, included

constexpr bool IsCell(CellNo k) { return k >= 1 && k <= CellCount; }
constexpr int RowOf(CellNo k) { return (k - 1) / BoardSide + 1; }
constexpr int ColumnOf(CellNo k) { return (k - 1) % BoardSide + 1; }
constexpr CellNo CellAt(int row, int column) { return BoardSide * (row - 1) + column; }

// A fixed-size array indexed by cell number 1..256.
template <typename T>
class CellArray {
public:
    T& operator[](CellNo k) { return values_[static_cast<std::size_t>(k - 1)]; }
    const T& operator[](CellNo k) const { return values_[static_cast<std::size_t>(k - 1)]; }

private:
    std::array<T, CellCount> values_{};
};

// Where the heights of a new terrain come from, one call per cell in
// ascending cell order. Every value must lie in 0..HeightLimit.
class HeightSource {
public:
    virtual ~HeightSource() = default;
    virtual Height NextHeight() = 0;
};

// The number of distinct heights, and the first 64-bit draw that cannot be
// used: the draws from 0 up to it fall into whole blocks of HeightCount
// values, the few above it into a partial block that would favour low heights.
inline constexpr std::uint64_t HeightCount = HeightLimit + 1;
inline constexpr std::uint64_t FirstRejectedDraw =
    std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % HeightCount;

// One height in 0..HeightLimit from uniform 64-bit draws, each height equally
// likely: a draw at or above FirstRejectedDraw is thrown away and the next one
// taken. Written out rather than left to std::uniform_int_distribution, whose
// mapping differs between standard libraries, so that one seed gives the same
// terrains with every compiler.
template <typename Draw> // called with no arguments, gives a 64-bit draw
Height UniformHeight(Draw& draw)
{
    for (;;) {
        const auto value = static_cast<std::uint64_t>(draw());
        if (value < FirstRejectedDraw)
            return static_cast<Height>(value % HeightCount);
    }
}

// Uniform heights in 0..HeightLimit from a std::mt19937_64 seeded once; its
// output for a seed is the same everywhere, and so are the heights.
class RandomHeights final : public HeightSource {
public:
    explicit RandomHeights(std::uint64_t seed);
    Height NextHeight() override;

    // A seed from the clock, different for runs started at different times.
    static std::uint64_t ClockSeed();

private:
    std::mt19937_64 generator_;
};

struct Terrain {
    CellArray<Height> Heights{}; // all 0 until the first GenerateTerrain
    Height MaxHeight = 0;        // as of the last ShowExtremes
    Height MinHeight = 0;
};

// Draws a height for every cell and shows it on the board (every cell
// covered by a disabled button, panel in red), in the list of heights
// (appended: see EmptyTerrainLists) and in the height grid's rows 1..256.
void GenerateTerrain(Terrain& terrain, HeightSource& source, Outputs& out);

// Finds MaxHeight and MinHeight and shows them in their labels and status
// panels 1/3, and the cells holding them, ascending, in their lists.
void ShowExtremes(Terrain& terrain, Outputs& out);

// Empties the three lists, which the two above only append to.
void EmptyTerrainLists(Outputs& out);

} // namespace greedy
