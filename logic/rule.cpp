/*
 * Keeps each cell's neighbours in sorted order and derives the rule's next move from a walk and
 * its terrain, changing neither.
 */
#include "logic/rule.h"

#include "logic/walk.h"

#include <algorithm>

namespace greedy {

const AscendingNeighbours& AscendingNeighboursOf(CellNo k)
{
    // Built once, on the first call; entry 0 stays empty so that cell numbers index the table
    // directly.
    static const std::array<AscendingNeighbours, CellCount + 1> table = [] {
        std::array<AscendingNeighbours, CellCount + 1> cells{};
        for (CellNo cell = 1; cell <= CellCount; ++cell) {
            const Neighbours around = NeighboursOf(cell);
            AscendingNeighbours& sorted = cells[static_cast<std::size_t>(cell)];
            std::copy(around.begin(), around.end(), sorted.cells.begin());
            sorted.count = around.count;
            // Only the first count entries are neighbours; sorting the whole array could mix
            // unused ones in among them.
            std::sort(sorted.cells.begin(), sorted.cells.begin() + sorted.count);
        }
        return cells;
    }();
    return table[static_cast<std::size_t>(k)];
}

RuleMove NextRuleMove(const Walk& walk, const Terrain& terrain)
{
    if (!walk.Started())
        return {RuleMove::Kind::Start, StartCell};
    const CellNo next = RuleStepFrom(
        walk.LastCell, [&terrain](CellNo k) { return terrain.Heights[k]; },
        [&walk](CellNo k) { return !walk.Visited[k]; });
    // Cells count from 1, so 0 is free to mean that no neighbour is higher.
    if (next == 0)
        return {RuleMove::Kind::Stop, 0};
    return {RuleMove::Kind::Step, next};
}

} // namespace greedy
