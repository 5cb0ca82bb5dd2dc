#pragma once
// Sentences the program says to the user besides what its controls show,
// and the rules by which it names what it shows. German, like the window;
// Qt-free, so that every front end says the same.

#include "logic/experiment.h"
#include "logic/types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace greedy {

// What a screen reader says when something changes, once, politely. The
// numbers are the texts the window shows for them.

// The walk has begun on `cell`; `offered` cells can be chosen next.
std::string WalkStartedSpeech(CellNo cell, std::string_view height, int offered);

// A step to `cell` with its distance and percentage as the window shows
// them; with no cell left to choose, the walk's end is said too.
std::string StepSpeech(CellNo cell, std::string_view height, std::string_view distance, std::string_view percent,
                       int offered);

// A new terrain after `filed` profiles, with the two averages as shown.
std::string NewTerrainSpeech(int filed, std::string_view averageDistance, std::string_view averagePercent);

// A cell button's name: "Feld 137, Höhe 92551", or "Feld 137" before the
// cell has a height.
std::string CellName(CellNo cell, std::string_view height);

// A control named for what it shows, followed by what it shows now:
// "Abstand zum Maximalwert: 12537".
std::string NamedText(std::string_view name, std::string_view text);

// A grid cell read with its column's caption, "Wert 15665", as a sighted
// reader sees it; empty for an empty cell, which a reader names its own way.
std::string GridCellName(std::string_view caption, std::string_view text);

// The decimal separator for the numbers' texts from the one the user's
// language or regional settings give: a single character, else a full stop.
std::string DecimalSeparator(std::string_view fromSettings);

// What a failure is called when it brings no text of its own.
std::string UnknownFailure();

// The line `--experiment` without `--seed` says about the seed it drew.
std::string ExperimentSeedLine(std::uint64_t seed);
// Why the experiment's rows could not all be written.
std::string OutputNotWritten();

// Where the page says why the seed it was given is not used.
std::string UnusableSeedNotice(std::string_view given);

// The page after "Schließen": a browser tab cannot close itself.
std::string LessonEnded();
std::string StartAgain();

// Asked before the program closes while results would be lost; `profiles`
// is how many profiles' results (at least 1).
std::string CloseQuestion(int profiles);

// The experiment window. A run's seed and size, how far it is, and what it
// found, as the window shows them and a screen reader hears them at the end.

// "12345 von 1000000 Geländen"
std::string ExperimentProgress(int done, int total);

// Under the progress bar once a run has ended or been stopped.
std::string ExperimentFinished(int total, std::uint64_t seed);
std::string ExperimentStopped(int done, int total, std::uint64_t seed);

// The summary of the terrains done, one sentence a line; none before any.
std::vector<std::string> ExperimentSummaryLines(const ExperimentSummary& summary, std::string_view separator);

// Said once a run has ended or been stopped: the line above the summary,
// then the summary's sentences.
std::string ExperimentEndSpeech(const std::string& endLine, const ExperimentSummary& summary,
                                std::string_view separator);

// A rank class of the chart and its table, 1 to RankClasses: "1", ..., "19",
// "20 und tiefer".
std::string RankClassName(int rankClass);

// `part` of `whole` in percent as the window writes percentages: "31,20 %";
// "0,00 %" for a whole of 0.
std::string ShareText(int part, int whole, std::string_view separator);

// The chart's words for a screen reader: each class with its count.
std::string RankChartDescription(const ExperimentSummary& summary);

// Why the seed field's text cannot start a run.
std::string UnusableExperimentSeed(std::string_view given);

// The file name the save dialog proposes: "experiment-42-1000.csv".
std::string ExperimentCsvFileName(std::uint64_t seed, int terrains);

// Why the CSV file was not written, with the system's reason.
std::string CsvNotWritten(std::string_view file, std::string_view reason);
// After a successful save.
std::string CsvWritten(int rows, std::string_view file);
// While the rows are being written, beside the progress bar.
std::string CsvSaving(int rows, std::string_view file);
// A save stopped before its end: the file is left as it was.
std::string CsvSaveCancelled(std::string_view file);

} // namespace greedy
