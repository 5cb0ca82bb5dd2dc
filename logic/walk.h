#pragma once
// The greedy walk: from the start cell, step by step to a neighbour the user
// picks among those offered (enabled) on the board.

#include "logic/terrain.h"
#include "logic/types.h"

#include <array>
#include <string_view>

namespace greedy {

class Outputs;
struct Profiles;

inline constexpr CellNo StartCell = 120;
inline constexpr int StepRows = 256; // step table rows a walk can fill

struct Walk {
    int StepNo = 1;          // the step table row the next step fills; at most 257
    CellNo LastCell = 0;     // the cell reached last; 0 before StartWalk
    CellArray<bool> Visited; // uncovered cells of the current terrain

    bool Started() const { return LastCell != 0; }
    // Steps to a cell after the start cell.
    int StepsTaken() const { return Started() ? StepNo - 2 : 0; }
};

// The cells around k on the 16 x 16 board, in the order they are offered:
// k-1, k+1, k-17, k-16, k-15, k+15, k+16, k+17. Only real neighbours: no
// wrap-around from one edge column to the other, nothing outside 1..256.
struct Neighbours {
    std::array<CellNo, 8> cells{};
    int count = 0;

    const CellNo* begin() const { return cells.data(); }
    const CellNo* end() const { return cells.data() + count; }
};
Neighbours NeighboursOf(CellNo k);

// Whether a click on cell k is a valid step: an unvisited neighbour of the
// cell reached last.
bool IsOffered(const Walk& walk, CellNo k);

// Starts at cell 120: step row 1, "Startposition wählen" disabled, the start cell uncovered
// in green, its neighbours offered, distance and percentage shown.
// Does nothing once a walk has started on this terrain.
void StartWalk(Walk& walk, const Terrain& terrain, Profiles& profiles, Outputs& out,
               std::string_view separator);

// Steps to cell k: the last-cell label, k uncovered, only k's unvisited neighbours offered,
// step row StepNo, distance and percentage. Does nothing unless k is offered.
void StepTo(Walk& walk, CellNo k, const Terrain& terrain, Profiles& profiles, Outputs& out,
            std::string_view separator);

// Before a new terrain: empties rows 1..StepRows of the step table and
// enables "Startposition wählen" again.
void ClearStepTable(Outputs& out);

// Distance and percentage back to "?": nothing is tracked on a new terrain yet.
void ClearTracking(Outputs& out);

// Back to "not started" for a new terrain. Shows nothing by itself.
void ResetWalk(Walk& walk);

} // namespace greedy
