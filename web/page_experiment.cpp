/*
 * Gives the page the experiment as text: its design, its progress and results, its CSV lines, and
 * the class's figures. A PageExperiment is made from a seed, a number of terrains and a separator,
 * then driven in slices of time by AdvanceFor or LinesFor, which move the same experiment on,
 * while View reports how far it has come. View and IdleView both go through ExperimentViewText, so
 * the page gets the same fields before, during and after a run. ExperimentDesignJson and
 * ClassFiguresText are reached through DesignText and PageDemo instead of the bindings at the end.
 */
#include "web/page_experiment.h"

#include "form/experiment_design.h"
#include "logic/class_figures.h"
#include "logic/experiment_csv.h"
#include "logic/messages.h"
#include "logic/number_text.h"
#include "logic/seed.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace greedy::web {

// Only the fields listed here reach the page: one added to form::ExperimentViewDesign needs its
// own With line.
Json ExperimentDesignJson()
{
    const form::ExperimentViewDesign& design = form::ExperimentView();
    return JsonObject()
        .With("name", design.name)
        .With("title", design.title)
        .With("terrainsName", design.terrainsName)
        .With("terrainsCaption", design.terrainsCaption)
        .With("terrainsDefault", design.terrainsDefault)
        .With("terrainsMin", design.terrainsMin)
        .With("terrainsMax", design.terrainsMax)
        .With("seedName", design.seedName)
        .With("seedCaption", design.seedCaption)
        .With("seedPlaceholder", design.seedPlaceholder)
        .With("startName", design.startName)
        .With("startCaption", design.startCaption)
        .With("cancelName", design.cancelName)
        .With("cancelCaption", design.cancelCaption)
        .With("progressName", design.progressName)
        .With("progressCaption", design.progressCaption)
        .With("progressInterval", design.progressInterval)
        .With("stateName", design.stateName)
        .With("summaryName", design.summaryName)
        .With("summaryCaption", design.summaryCaption)
        .With("chartName", design.chartName)
        .With("chartCaption", design.chartCaption)
        .With("chartLastClass", design.chartLastClass)
        .With("rankTableName", design.rankTableName)
        .With("rankColumns", TextArray(design.rankColumns))
        .With("comparisonName", design.comparisonName)
        .With("comparisonCaption", design.comparisonCaption)
        .With("comparisonColumns", TextArray(design.comparisonColumns))
        .With("comparisonRows", TextArray(design.comparisonRows))
        .With("classTableName", design.classTableName)
        .With("classCaption", design.classCaption)
        .With("classColumns", TextArray(design.classColumns))
        .With("saveName", design.saveName)
        .With("saveCaption", design.saveCaption);
}

std::string ExperimentViewText(const ExperimentSummary& summary, int total, std::uint64_t seed, RunEnd end,
                               std::string_view separator)
{
    // The state stays empty when no run has ended and `total` is 0. With 250 of 1000 terrains
    // done, a stopped run passes both numbers and the seed on, and a running one the two numbers
    // only. The seed is not read unless the run has ended.
    std::string state;
    if (end == RunEnd::Finished)
        state = ExperimentFinished(total, seed);
    else if (end == RunEnd::Stopped)
        state = ExperimentStopped(summary.terrains, total, seed);
    else if (total > 0)
        state = ExperimentProgress(summary.terrains, total);

    JsonArray ranks;
    for (int rankClass = 1; rankClass <= RankClasses; ++rankClass) {
        // Rank classes count from 1 and the array from 0: class 1 is in ranks[0], class
        // RankClasses in the last place read.
        const int count = summary.ranks[static_cast<std::size_t>(rankClass - 1)];
        ranks.Add(JsonObject()
                      .With("name", RankClassName(rankClass))
                      .With("count", count)
                      .With("countText", IntegerText(count))
                      .With("share", ShareText(count, summary.terrains, separator)));
    }
    // The speech is filled only once the run has finished or been stopped, so progress reports
    // carry an empty one. It is built from the same state text that the view shows.
    const Json view = JsonObject()
        .With("done", summary.terrains)
        .With("total", total)
        .With("state", state)
        .With("summary", TextArray(ExperimentSummaryLines(summary, separator)))
        .With("ranks", ranks)
        .With("rule", TextArray(form::RuleColumn(summary, separator)))
        .With("chart", RankChartDescription(summary))
        .With("speech", end == RunEnd::None ? std::string() : ExperimentEndSpeech(state, summary, separator));
    return view.Written();
}

std::string ClassFiguresText(const Profiles& profiles, int fromProfile, std::string_view separator)
{
    const ClassFigures figures = ClassFiguresOf(profiles, separator);
    JsonArray rows;
    // Profiles count from 1, so a smaller `fromProfile` is raised to 1. With 5 filed, 4 gives rows
    // 4 and 5, 0 gives all five, and 6 gives an empty array; the page can thus ask for just the
    // rows it does not have yet.
    for (int profile = std::max(fromProfile, 1); profile <= figures.filed; ++profile)
        rows.Add(TextArray(FiledProfileTexts(profiles, profile, separator)));
    const Json text = JsonObject()
        .With("filed", figures.filed)
        .With("column", TextArray(form::ClassColumn(figures)))
        .With("rows", rows);
    return text.Written();
}

// Text that is no seed falls back to seed 0 without a report, so the page has to check the seed
// beforehand if it wants to tell the user.
PageExperiment::PageExperiment(const std::string& seed, int terrains, const std::string& separator)
    : experiment_(ParseSeed(seed).value_or(0), terrains), separator_(separator)
{
}

// The empty handler means the rows of this slice are not passed on. The result is the count done
// since the run began, not in this slice.
int PageExperiment::AdvanceFor(int milliseconds)
{
    experiment_.AdvanceFor(std::chrono::milliseconds(milliseconds), {});
    return experiment_.Done();
}

std::string PageExperiment::LinesFor(int milliseconds)
{
    // The header must be decided on before the experiment advances, while Done() is still 0. Later
    // calls return lines only, so the page can join the pieces in order into one file. A run begun
    // with AdvanceFor gets neither the header nor the rows done by then.
    std::string text;
    if (experiment_.Done() == 0) {
        text = ExperimentCsvHeader();
        text += '\n';
    }
    experiment_.AdvanceFor(std::chrono::milliseconds(milliseconds),
                           [&](const ExperimentRow& row) { AppendExperimentCsvLine(text, row, separator_); });
    return text;
}

std::string PageExperiment::View(bool stopped) const
{
    // Finished comes first: a run stopped just as its last terrain was done is reported as
    // finished, not as stopped.
    const RunEnd end = experiment_.Finished() ? RunEnd::Finished : stopped ? RunEnd::Stopped : RunEnd::None;
    return ExperimentViewText(experiment_.Summary(), experiment_.Terrains(), experiment_.Seed(), end, separator_);
}

namespace {

// Before a run's first report: nothing done of `terrains`, or before any run
// with 0.
std::string IdleView(int terrains, const std::string& separator)
{
    // With `terrains` above 0 the state is a progress text, with 0 it is empty. The seed of 0 is a
    // filler that RunEnd::None keeps from being read.
    return ExperimentViewText({}, terrains, 0, RunEnd::None, separator);
}

// embind takes no std::string_view and no 64-bit integers: seeds as digits.
int TerrainsOf(const std::string& text) { return form::ExperimentView().TerrainsOf(text); }
// A JavaScript number is exact for whole numbers only up to 2 to the power of 53, so a larger seed
// would change on its way across as a number.
std::uint64_t SeedIn(const std::string& digits) { return ParseSeed(digits).value_or(0); }
std::string UnusableSeedOf(const std::string& given) { return UnusableExperimentSeed(given); }
std::string CsvFileNameOf(const std::string& seed, int rows) { return ExperimentCsvFileName(SeedIn(seed), rows); }
std::string CsvSavingOf(int rows, const std::string& file) { return CsvSaving(rows, file); }
std::string CsvWrittenOf(int rows, const std::string& file) { return CsvWritten(rows, file); }
std::string CsvSaveCancelledOf(const std::string& file) { return CsvSaveCancelled(file); }

} // namespace

EMSCRIPTEN_BINDINGS(greedy_page_experiment)
{
    emscripten::function("experimentTerrainsOf", &TerrainsOf);
    emscripten::function("idleExperimentView", &IdleView);
    emscripten::function("unusableExperimentSeed", &UnusableSeedOf);
    emscripten::function("unknownFailure", &UnknownFailure);
    emscripten::function("experimentCsvFileName", &CsvFileNameOf);
    emscripten::function("csvSaving", &CsvSavingOf);
    emscripten::function("csvWritten", &CsvWrittenOf);
    emscripten::function("csvSaveCancelled", &CsvSaveCancelledOf);
    // An Experiment the page makes with `new` lives on the C++ side, and the page has to call
    // delete() on it when done with it.
    emscripten::class_<PageExperiment>("Experiment")
        .constructor<const std::string&, int, const std::string&>()
        .function("advanceFor", &PageExperiment::AdvanceFor)
        .function("linesFor", &PageExperiment::LinesFor)
        .function("done", &PageExperiment::Done)
        .function("finished", &PageExperiment::Finished)
        .function("view", &PageExperiment::View);
}

} // namespace greedy::web
