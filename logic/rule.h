#pragma once
// The greedy rule (steepest ascent), played by the program itself: from the
// start cell, look at the real neighbours of the cell reached last (no wrap
// at the board's edges), take the highest, and step onto it if it is higher
// than the cell reached last; otherwise stop. Among equally high neighbours
// the lowest cell number. The window's demonstration and the experiment
// (logic/experiment.h) both go by RuleStepFrom.

#include "logic/terrain.h"
#include "logic/types.h"

#include <array>

namespace greedy {

struct Walk;

// The real neighbours of a cell in ascending order of cell number: the cells
// NeighboursOf (logic/walk.h) gives, sorted.
struct AscendingNeighbours {
    std::array<CellNo, 8> cells{};
    int count = 0;

    const CellNo* begin() const { return cells.data(); }
    const CellNo* end() const { return cells.data() + count; }
};
const AscendingNeighbours& AscendingNeighboursOf(CellNo k);

// The cell the rule steps onto from `from`: among the neighbours that
// `allowed` lets it take, the highest if it is higher than `from`, the lowest
// number among equally high ones; 0 if none is higher. `heightOf(k)` gives
// the height of cell k.
template <typename HeightOf, typename Allowed>
CellNo RuleStepFrom(CellNo from, const HeightOf& heightOf, const Allowed& allowed)
{
    auto highest = heightOf(from);
    CellNo chosen = 0;
    // Ascending, and only a strictly higher one replaces: ties keep the lower number.
    for (const CellNo n : AscendingNeighboursOf(from)) {
        if (allowed(n) && heightOf(n) > highest) {
            highest = heightOf(n);
            chosen = n;
        }
    }
    return chosen;
}

// What the rule does next in a walk: start it, step onto a cell, or nothing
// more. A walk the rule made alone never has a visited neighbour higher than
// its last cell (it only climbs); after steps by hand one may, and the rule
// then looks only at the neighbours still offered, so that its step is
// always one the window allows.
struct RuleMove {
    enum class Kind { Start, Step, Stop };
    Kind kind = Kind::Stop;
    CellNo cell = 0; // Start: the start cell; Step: the cell to step onto

    bool operator==(const RuleMove&) const = default;
};
RuleMove NextRuleMove(const Walk& walk, const Terrain& terrain);

} // namespace greedy
