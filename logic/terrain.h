#pragma once
// The board's heights and their extremes.

#include "logic/types.h"

#include <array>
#include <cstdint>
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

// Uniform heights in 0..HeightLimit from a generator seeded once.
class RandomHeights final : public HeightSource {
public:
    explicit RandomHeights(std::uint64_t seed);
    Height NextHeight() override;

    // A seed from the clock, different for runs started at different times.
    static std::uint64_t ClockSeed();

private:
    std::mt19937_64 generator_;
    std::uniform_int_distribution<Height> distribution_{0, HeightLimit};
};

struct Terrain {
    CellArray<Height> Heights{}; // all 0 until the first GenerateTerrain
    Height MaxHeight = 0;        // as of the last ShowExtremes
    Height MinHeight = 0;
};

// Draws a height for every cell and shows it on the board (every cell
// covered by a disabled button, panel in red), in ListBox1 (appended: see
// EmptyTerrainLists) and in StringGrid1 rows 1..256.
void GenerateTerrain(Terrain& terrain, HeightSource& source, Outputs& out);

// Finds MaxHeight and MinHeight and shows them in Label2/Label3 and status
// panels 1/3, and the cells holding them, ascending, in ListBox2/ListBox3.
void ShowExtremes(Terrain& terrain, Outputs& out);

// Empties ListBox1, ListBox2 and ListBox3, which the two above only append to.
void EmptyTerrainLists(Outputs& out);

} // namespace greedy
