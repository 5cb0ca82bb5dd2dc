#pragma once
// The experiment: the greedy rule (logic/rule.h) played on many terrains,
// exactly those a window started with the same seed shows, in the same
// order, each walked from the start cell until the rule stops. Per terrain a
// row; over all of them a summary whose two averages are the texts Label6
// and Label7 would show after the same terrains were filed as profiles,
// each walked by the rule. Memory does not grow with the number of
// terrains: rows are handed out as they are made, the summary is counts.
//
// Made to be driven in slices, so that a front end stays in charge: a
// worker thread of the window (RunExperiment, with progress and a way to
// stop), or a Web Worker over the same WebAssembly, which calls AdvanceFor
// and yields to its message loop in between to hear "Abbrechen".

#include "logic/profiles.h"
#include "logic/seeded_terrains.h"
#include "logic/types.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace greedy {

struct ExperimentRow {
    int terrain = 0;        // counted from 1: the terrain-th terrain of the seed
    Height maximum = 0;     // the terrain's largest height
    CellNo maximumCell = 0; // the lowest cell holding it
    CellNo endCell = 0;     // where the rule stopped
    Height endHeight = 0;
    int rank = 0;           // 1 + the number of cells higher than the end: 1 is the peak
    int steps = 0;          // steps after the start cell
    Height distance = 0;    // maximum - endHeight, as Label4 would show
    double percent = 0.0;   // as Label5 would show it (PercentOf)
    bool peak = false;      // the end is as high as the maximum

    bool operator==(const ExperimentRow&) const = default;
};

// Ranks 1 to 19 counted one by one, all from 20 on together.
inline constexpr int RankClasses = 20;

struct ExperimentSummary {
    int terrains = 0; // done so far
    int peaks = 0;    // terrains on which the rule reached the maximum
    std::int64_t steps = 0;
    // [r - 1]: terrains whose end had rank r; the last one: rank 20 or worse.
    std::array<int, RankClasses> ranks{};
    // The distances and percentages added up as the profiles add them.
    ProfileSums sums;

    // Counts one more terrain, the next in order.
    void Add(const ExperimentRow& row);

    double PeakShare() const; // peaks / terrains, 0 before any
    double MeanSteps() const; // steps / terrains, 0 before any
    // The averages as Label6 and Label7 would show them; none before any terrain.
    AverageTexts Averages(std::string_view separator) const;

    bool operator==(const ExperimentSummary&) const = default;
};

using ExperimentRowSink = std::function<void(const ExperimentRow&)>;

class Experiment {
public:
    static constexpr int MaxTerrains = 1'000'000;

    // `terrains` from 1 to MaxTerrains, else std::invalid_argument.
    Experiment(std::uint64_t seed, int terrains);

    std::uint64_t Seed() const { return seed_; }
    int Terrains() const { return terrains_; }
    int Done() const { return summary_.terrains; }
    bool Finished() const { return Done() == terrains_; }
    const ExperimentSummary& Summary() const { return summary_; }

    // Plays up to `count` more terrains, handing each row to `sink` (which
    // may be empty) as it is made. Returns how many it played.
    int Advance(int count, const ExperimentRowSink& sink);

    // Plays terrains until `budget` has passed or all are done, looking at
    // the clock every SliceTerrains terrains. Returns how many it played.
    static constexpr int SliceTerrains = 64;
    int AdvanceFor(std::chrono::steady_clock::duration budget, const ExperimentRowSink& sink);

private:
    ExperimentRow Play();

    std::uint64_t seed_;
    int terrains_;
    SeededTerrains source_;
    CompactHeights heights_{};
    ExperimentSummary summary_;
};

// The rule's walk on one terrain and what the row says about it.
ExperimentRow PlayRule(const CompactHeights& heights);

// For a worker thread: the experiment to its end in turns of `interval`,
// telling `report` after each turn how far it is; `report` returning false
// stops it there (between two terrains). Returns whether it finished.
bool RunExperiment(Experiment& experiment, const ExperimentRowSink& sink,
                   const std::function<bool(const Experiment&)>& report,
                   std::chrono::milliseconds interval = std::chrono::milliseconds(50));

} // namespace greedy
