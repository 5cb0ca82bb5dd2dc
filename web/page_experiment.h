#pragma once
// The experiment for the page: its panel's design (form/experiment_design.h)
// as a part of the design's JSON text, and what the panel shows, written
// here as JSON text so that the page only puts texts where their names say.
// A run goes on in a Web Worker over the same module (experiment_worker.js),
// which drives a PageExperiment in slices; the main thread's module writes
// the texts that need no run (the class's figures, the seed's faults, the
// CSV's name and how its saving went).

#include "logic/experiment.h"
#include "logic/profiles.h"
#include "web/json_text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace greedy::web {

// The panel's design under the design's field names.
Json ExperimentDesignJson();

// How a run stands in what the worker reports.
enum class RunEnd { None, Finished, Stopped };

// What the panel shows of a run of `total` terrains of `seed` so far: the
// line under the progress bar, the summary's lines, the rank classes with
// their counts and shares, the rule's column of the comparison, the chart's
// words for a screen reader, and once it has ended the sentence said then.
// Before any run, `total` is 0 and the line is empty.
std::string ExperimentViewText(const ExperimentSummary& summary, int total, std::uint64_t seed, RunEnd end,
                               std::string_view separator);

// The class's column of the comparison and the filed profiles from
// `fromProfile` on, as the lesson's window filed them.
std::string ClassFiguresText(const Profiles& profiles, int fromProfile, std::string_view separator);

// One run, in the worker: the rows played without keeping them, or made
// into CSV lines for a download, slice by slice.
class PageExperiment {
public:
    // `seed` in digits as ParseSeed takes it; `terrains` in the design's range.
    PageExperiment(const std::string& seed, int terrains, const std::string& separator);

    // Plays for about `milliseconds`; how many terrains are done then.
    int AdvanceFor(int milliseconds);
    // The same, and the rows played as CSV lines, line breaks included.
    std::string LinesFor(int milliseconds);

    int Done() const { return experiment_.Done(); }
    bool Finished() const { return experiment_.Finished(); }
    // The view so far (ExperimentViewText); `stopped` once the page stopped it.
    std::string View(bool stopped) const;

private:
    Experiment experiment_;
    std::string separator_;
};

} // namespace greedy::web
