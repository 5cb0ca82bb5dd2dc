/*
 * Plays the greedy rule over a seeded sequence of terrains and turns each walk into one row and a
 * running summary. Play fills the reused height buffer, lets PlayRule walk it and adds the row;
 * Advance repeats that by count, AdvanceFor by the clock, and RunExperiment until the end or until
 * its report declines. The summary's terrain count is also the progress counter, so rows have to
 * be added one by one, in order.
 */
#include "logic/experiment.h"

#include "logic/rule.h"
#include "logic/vector_clones.h"
#include "logic/walk.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace greedy {

namespace {

struct Peak {
    std::int32_t height;
    CellNo cell; // the lowest holding it
};

// One pass that vectorises: the largest of height * 256 + (255 - index) is
// the largest height at the lowest index holding it (heights below 2^23).
GREEDY_VECTOR_CLONES
Peak PeakOf(const CompactHeights& heights)
{
    static_assert(HeightLimit < (1 << 23) && CellCount == 256);
    std::int32_t best = 0;
    for (std::int32_t i = 0; i < CellCount; ++i)
        best = std::max(best, heights[static_cast<std::size_t>(i)] << 8 | (255 - i));
    // Height 5 at index 2 was packed as 5 * 256 + 253 = 1533, which gives back 5 and cell 256 -
    // 253 = 3: cells count from 1.
    return {best >> 8, 256 - (best & 255)};
}

GREEDY_VECTOR_CLONES
int CellsHigherThan(const CompactHeights& heights, std::int32_t height)
{
    int count = 0;
    for (const std::int32_t h : heights)
        count += h > height ? 1 : 0;
    return count;
}

} // namespace

ExperimentRow PlayRule(const CompactHeights& heights)
{
    const auto heightOf = [&heights](CellNo k) { return heights[static_cast<std::size_t>(k - 1)]; };
    // The rule only climbs: no cell it could step onto was visited.
    const auto any = [](CellNo) { return true; };

    ExperimentRow row;
    row.endCell = StartCell;
    // RuleStepFrom answers 0 when the rule has no step left; the start cell itself is not counted
    // as a step.
    for (CellNo next; (next = RuleStepFrom(row.endCell, heightOf, any)) != 0;) {
        row.endCell = next;
        ++row.steps;
    }
    const Peak peak = PeakOf(heights);
    row.maximum = peak.height;
    row.maximumCell = peak.cell;
    row.endHeight = heightOf(row.endCell);
    // Equal heights share a rank: with two cells higher than the end the rank is 3, however many
    // are level with it.
    row.rank = 1 + CellsHigherThan(heights, heightOf(row.endCell));
    row.distance = row.maximum - row.endHeight;
    row.percent = PercentOf(row.endHeight, row.maximum);
    // Compares heights, not cells, so ending on a second cell of maximum height counts too.
    row.peak = row.endHeight == row.maximum;
    return row;
}

void ExperimentSummary::Add(const ExperimentRow& row)
{
    ++terrains;
    peaks += row.peak ? 1 : 0;
    steps += row.steps;
    // Rank 19 goes to index 18, ranks 20 and 57 both to index 19. A rank below 1 would index
    // outside the array.
    ++ranks[static_cast<std::size_t>(std::min(row.rank, RankClasses) - 1)];
    sums.Add(row.distance, row.percent);
}

double ExperimentSummary::PeakShare() const
{
    return terrains == 0 ? 0.0 : static_cast<double>(peaks) / terrains;
}

double ExperimentSummary::MeanSteps() const
{
    return terrains == 0 ? 0.0 : static_cast<double>(steps) / terrains;
}

AverageTexts ExperimentSummary::Averages(std::string_view separator) const
{
    if (terrains == 0)
        return {};
    return AverageTextsOf(sums.MeansOver(terrains), separator);
}

Experiment::Experiment(std::uint64_t seed, int terrains) : seed_(seed), terrains_(terrains), source_(seed)
{
    if (terrains < 1 || terrains > MaxTerrains) {
        throw std::invalid_argument("an experiment has 1 to " + std::to_string(MaxTerrains) + " terrains, not "
                                    + std::to_string(terrains));
    }
}

ExperimentRow Experiment::Play()
{
    source_.Next(heights_);
    ExperimentRow row = PlayRule(heights_);
    // Read before Add raises the count, so the first row gets number 1.
    row.terrain = summary_.terrains + 1;
    summary_.Add(row);
    return row;
}

int Experiment::Advance(int count, const ExperimentRowSink& sink)
{
    // With 10 terrains left, a count of 64 plays 10; a negative count plays none.
    const int played = std::clamp(count, 0, terrains_ - Done());
    for (int i = 0; i < played; ++i) {
        const ExperimentRow row = Play();
        if (sink)
            sink(row);
    }
    return played;
}

int Experiment::AdvanceFor(std::chrono::steady_clock::duration budget, const ExperimentRowSink& sink)
{
    const auto until = std::chrono::steady_clock::now() + budget;
    int played = 0;
    // The clock is read only after a slice, so even a zero budget makes progress.
    do {
        played += Advance(SliceTerrains, sink);
    } while (!Finished() && std::chrono::steady_clock::now() < until);
    return played;
}

bool RunExperiment(Experiment& experiment, const ExperimentRowSink& sink,
                   const std::function<bool(const Experiment&)>& report, std::chrono::milliseconds interval)
{
    while (!experiment.Finished()) {
        experiment.AdvanceFor(interval, sink);
        // A refusal after the last terrain still returns true.
        if (!report(experiment))
            return experiment.Finished();
    }
    return true;
}

} // namespace greedy
