/*
 * Carries out the walk on a Walk, a Terrain and the current profile, and reports each change to
 * the Outputs. StartWalk and StepTo share the same parts: mark the cell, offer its neighbours,
 * write the table row, track the profile, and only then advance StepNo. IsOffered decides from
 * Visited and LastCell, not from the state of the buttons, so a click that is not valid changes
 * nothing.
 */
#include "logic/walk.h"

#include "logic/messages.h"
#include "logic/number_text.h"
#include "logic/outputs.h"
#include "logic/profiles.h"

namespace greedy {

namespace {

// Row and column steps of k-1, k+1, k-17, k-16, k-15, k+15, k+16, k+17.
constexpr std::array<std::array<int, 2>, 8> NeighbourSteps{{
    {0, -1}, {0, +1}, {-1, -1}, {-1, 0}, {-1, +1}, {+1, -1}, {+1, 0}, {+1, +1},
}};

// The texts just shown, handed back so that StepTo can announce the same ones.
struct Tracked {
    std::string distance;
    std::string percent;
};

// The last part of every step: the current profile now describes cell k.
Tracked Track(CellNo k, const Terrain& terrain, Profiles& profiles, Outputs& out, std::string_view separator)
{
    const int r = profiles.ProfileNo;
    // With a maximum of 31840 and a height of 19303 the distance is 12537 and the percentage
    // 60.625, shown as "60.63 %" with a point as separator.
    profiles.Distance(r) = terrain.MaxHeight - terrain.Heights[k];
    profiles.Percent(r) = PercentOf(terrain.Heights[k], terrain.MaxHeight);
    Tracked shown{IntegerText(profiles.Distance(r)), FixedPointText(profiles.Percent(r), 2, separator) + " %"};
    out.SetLabel(ResultLabel::Distance, shown.distance);
    out.SetLabel(ResultLabel::Percent, shown.percent);
    return shown;
}

// Uses StepNo as the row, so it must run before the caller increments it.
void WriteStepRow(const Walk& walk, CellNo k, const Terrain& terrain, Outputs& out)
{
    out.SetGridCell(Grid::Steps, 0, walk.StepNo, IntegerText(walk.StepNo));
    out.SetGridCell(Grid::Steps, 1, walk.StepNo, IntegerText(k));
    out.SetGridCell(Grid::Steps, 2, walk.StepNo, IntegerText(terrain.Heights[k]));
}

// Returns how many cells are offered.
int OfferNeighbours(const Walk& walk, CellNo k, Outputs& out)
{
    int offered = 0;
    // Only enables buttons; earlier offers have to be withdrawn by the caller.
    for (const CellNo n : NeighboursOf(k)) {
        if (!walk.Visited[n]) {
            out.SetButtonEnabled(n, true);
            ++offered;
        }
    }
    return offered;
}

} // namespace

Neighbours NeighboursOf(CellNo k)
{
    Neighbours result;
    const int row = RowOf(k);
    const int column = ColumnOf(k);
    for (const auto& [dRow, dColumn] : NeighbourSteps) {
        // Checking row and column separately prevents wrap-around: for cell 16 (row 1, column 16)
        // the step to column 17 is dropped instead of giving cell 17, which leaves 15, 31 and 32.
        const int r = row + dRow;
        const int c = column + dColumn;
        if (r >= 1 && r <= BoardSide && c >= 1 && c <= BoardSide)
            result.cells[static_cast<std::size_t>(result.count++)] = CellAt(r, c);
    }
    return result;
}

bool IsOffered(const Walk& walk, CellNo k)
{
    // IsCell comes before Visited, whose index is not checked.
    if (!walk.Started() || !IsCell(k) || walk.Visited[k])
        return false;
    for (const CellNo n : NeighboursOf(walk.LastCell)) {
        if (n == k)
            return true;
    }
    return false;
}

void StartWalk(Walk& walk, const Terrain& terrain, Profiles& profiles, Outputs& out,
               std::string_view separator)
{
    if (walk.Started())
        return;
    WriteStepRow(walk, StartCell, terrain, out);
    out.SetStartEnabled(false);
    out.SetButtonVisible(StartCell, false);
    out.SetPanelColour(StartCell, CellColour::Green);
    walk.Visited[StartCell] = true;
    walk.LastCell = StartCell;
    const int offered = OfferNeighbours(walk, StartCell, out);
    Track(StartCell, terrain, profiles, out, separator);
    ++walk.StepNo;
    out.Announce(WalkStartedSpeech(StartCell, IntegerText(terrain.Heights[StartCell]), offered));
}

void StepTo(Walk& walk, CellNo k, const Terrain& terrain, Profiles& profiles, Outputs& out,
            std::string_view separator)
{
    if (!IsOffered(walk, k))
        return;
    out.SetLabel(ResultLabel::LastCell, IntegerText(k));
    out.SetButtonVisible(k, false);
    walk.Visited[k] = true;
    walk.LastCell = k;
    // Must come before OfferNeighbours, or it would disable the new offers too.
    out.DisableAllButtons();
    const int offered = OfferNeighbours(walk, k, out);
    WriteStepRow(walk, k, terrain, out);
    const Tracked shown = Track(k, terrain, profiles, out, separator);
    ++walk.StepNo;
    out.Announce(StepSpeech(k, IntegerText(terrain.Heights[k]), shown.distance, shown.percent, offered));
}

void ClearStepTable(Outputs& out)
{
    for (int row = 1; row <= StepRows; ++row) {
        for (int column = 0; column < 3; ++column)
            out.SetGridCell(Grid::Steps, column, row, "");
    }
    out.SetStartEnabled(true);
}

void ClearTracking(Outputs& out)
{
    out.SetLabel(ResultLabel::Distance, "?");
    out.SetLabel(ResultLabel::Percent, "?");
}

// A fresh Walk has StepNo 1, LastCell 0 and no visited cell.
void ResetWalk(Walk& walk) { walk = Walk{}; }

} // namespace greedy
