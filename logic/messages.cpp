/*
 * Builds the German sentences and names shown or spoken to the user, purely from the values handed
 * in: nothing is kept between calls, and each call returns new text. Heights, distances and
 * averages mostly arrive already formatted, while counts are formatted here and matched to their
 * noun by Counted. Longer messages are put together from shorter ones, so a change to
 * ExperimentProgress also alters ExperimentStopped, and one to ExperimentSummaryLines also alters
 * ExperimentEndSpeech.
 */
#include "logic/messages.h"

#include "logic/number_text.h"
#include "logic/seed.h"

#include <algorithm>

namespace greedy {

namespace {

// Only exactly 1 takes the singular; 0 gives "0 Felder". The caller supplies both nouns in the
// grammatical case its sentence needs, as with "Geländen" after "von".
std::string Counted(int count, std::string_view one, std::string_view many)
{
    return IntegerText(count) + " " + std::string(count == 1 ? one : many);
}

} // namespace

std::string WalkStartedSpeech(CellNo cell, std::string_view height, int offered)
{
    return "Wanderung beginnt auf Feld " + IntegerText(cell) + ", Höhe " + std::string(height) + ". "
         + Counted(offered, "Feld", "Felder") + " wählbar.";
}

std::string StepSpeech(CellNo cell, std::string_view height, std::string_view distance, std::string_view percent,
                       int offered)
{
    // The percentage goes in as it stands; no percent sign is added here, so the caller's text has
    // to bring its own.
    std::string text = "Feld " + IntegerText(cell) + ", Höhe " + std::string(height) + ". Abstand zum Maximalwert "
                     + std::string(distance) + ", " + std::string(percent) + ".";
    // An offer of 0 cells is what marks the end of the walk; there is no separate flag for it.
    if (offered == 0)
        text += " Kein Feld mehr wählbar, die Wanderung ist zu Ende.";
    return text;
}

std::string NewTerrainSpeech(int filed, std::string_view averageDistance, std::string_view averagePercent)
{
    return "Neues Geländeprofil. " + Counted(filed, "Profil", "Profile") + " abgelegt. Durchschnittlicher Abstand "
         + "zum Maximalwert " + std::string(averageDistance) + ", durchschnittlich " + std::string(averagePercent)
         + ".";
}

std::string CellName(CellNo cell, std::string_view height)
{
    std::string name = "Feld " + IntegerText(cell);
    // Without a height the name stops after the number, as in "Feld 12", instead of ending in a
    // dangling "Höhe".
    if (!height.empty())
        name += ", Höhe " + std::string(height);
    return name;
}

std::string NamedText(std::string_view name, std::string_view text)
{
    return std::string(name) + ": " + std::string(text);
}

std::string GridCellName(std::string_view caption, std::string_view text)
{
    // An empty grid cell gets an empty name, not its caption alone.
    if (text.empty())
        return {};
    return std::string(caption) + " " + std::string(text);
}

// One character is one code point of UTF-8: its first byte and the
// continuation bytes (10xxxxxx) after it.
std::string DecimalSeparator(std::string_view fromSettings)
{
    const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    // The emptiness test has to come first, since front() and begin() + 1 need at least one byte.
    // A comma passes, and so does a two-byte character such as D9 AB; a comma followed by a space
    // fails, because the space is no continuation byte, and "." is used instead.
    const bool single = !fromSettings.empty() && !continues(fromSettings.front())
                     && std::all_of(fromSettings.begin() + 1, fromSettings.end(), continues);
    return single ? std::string(fromSettings) : std::string(".");
}

std::string UnknownFailure() { return "Unbekannter Fehler"; }

std::string UnusableSeedNotice(std::string_view given)
{
    return "„" + std::string(given) + "“ ist kein gültiger Startwert (erlaubt: " + SeedRange()
         + "); die Geländeprofile sind zufällig.";
}

std::string ExperimentSeedLine(std::uint64_t seed)
{
    const std::string given = std::to_string(seed);
    return "Startwert der Gelände: " + given + " (dieselben Gelände wieder mit --seed " + given + ")";
}

std::string OutputNotWritten() { return "Die Zeilen ließen sich nicht vollständig schreiben."; }

std::string LessonEnded() { return "Greedy-Algorithmus wurde beendet."; }

std::string StartAgain() { return "Neu starten"; }

std::string CloseQuestion(int profiles)
{
    // "Geländeprofilen" is the dative plural that "von" asks for.
    return "Greedy-Algorithmus schließen? Die Ergebnisse von " + Counted(profiles, "Geländeprofil", "Geländeprofilen")
         + " gehen verloren.";
}

std::string ExperimentProgress(int done, int total)
{
    return IntegerText(done) + " von " + Counted(total, "Gelände", "Geländen");
}

std::string ExperimentFinished(int total, std::uint64_t seed)
{
    // Singular and plural are the same word here: no "von" precedes the count, so the plural takes
    // no final n.
    return "Fertig: " + Counted(total, "Gelände", "Gelände") + " mit Startwert " + std::to_string(seed) + ".";
}

std::string ExperimentStopped(int done, int total, std::uint64_t seed)
{
    return "Abgebrochen nach " + ExperimentProgress(done, total) + " (Startwert " + std::to_string(seed) + ").";
}

std::vector<std::string> ExperimentSummaryLines(const ExperimentSummary& summary, std::string_view separator)
{
    // Before any terrain Averages returns empty texts, which would leave gaps in the last
    // sentence, so no lines are made at all.
    if (summary.terrains == 0)
        return {};
    const AverageTexts averages = summary.Averages(separator);
    return {
        "Die Regel endete auf " + IntegerText(summary.peaks) + " von " + Counted(summary.terrains, "Gelände", "Geländen")
            + " auf dem höchsten Feld (" + ShareText(summary.peaks, summary.terrains, separator) + ").",
        "Im Mittel " + FixedPointText(summary.MeanSteps(), 2, separator) + " Schritte vom Startfeld aus.",
        "Durchschnittlicher Abstand zum Maximalwert " + averages.distance + ", durchschnittlich " + averages.percent
            + ".",
    };
}

std::string ExperimentEndSpeech(const std::string& endLine, const ExperimentSummary& summary,
                                std::string_view separator)
{
    // When the summary has no lines, the end line is returned unchanged, without a trailing space.
    std::string text = endLine;
    for (const std::string& line : ExperimentSummaryLines(summary, separator))
        text += " " + line;
    return text;
}

std::string RankClassName(int rankClass)
{
    // Class 20 gathers every rank from 20 on, so its name has to say so; the classes below it
    // stand for a single rank each.
    if (rankClass >= RankClasses)
        return IntegerText(RankClasses) + " und tiefer";
    return IntegerText(rankClass);
}

std::string ShareText(int part, int whole, std::string_view separator)
{
    // Starting with 100.0 keeps the whole calculation in floating point: 1 of 3 gives 33.33, where
    // integer division of part by whole would give 0. A whole of 0 counts as a share of 0.
    const double share = whole == 0 ? 0.0 : 100.0 * part / whole;
    return FixedPointText(share, 2, separator) + " %";
}

std::string RankChartDescription(const ExperimentSummary& summary)
{
    std::string text = "Rang des Endfelds, 1 ist das höchste Feld.";
    // Classes count from 1 but the array from 0. Classes without any terrain are named as well, so
    // the description always covers the full chart.
    for (int rankClass = 1; rankClass <= RankClasses; ++rankClass) {
        text += " Rang " + RankClassName(rankClass) + ": "
              + Counted(summary.ranks[static_cast<std::size_t>(rankClass - 1)], "Gelände", "Gelände") + ".";
    }
    return text;
}

std::string UnusableExperimentSeed(std::string_view given)
{
    return "„" + std::string(given) + "“ ist kein gültiger Startwert (erlaubt: " + SeedRange()
         + "; leer: ein neuer wird gezogen).";
}

std::string ExperimentCsvFileName(std::uint64_t seed, int terrains)
{
    // The name depends on nothing but seed and number of terrains, so repeating an experiment
    // yields the same file name.
    return "experiment-" + std::to_string(seed) + "-" + IntegerText(terrains) + ".csv";
}

std::string CsvNotWritten(std::string_view file, std::string_view reason)
{
    // The reason ends the message as given; no full stop is added.
    return "Die Datei „" + std::string(file) + "“ ließ sich nicht schreiben: " + std::string(reason);
}

std::string CsvWritten(int rows, std::string_view file)
{
    return Counted(rows, "Zeile", "Zeilen") + " in „" + std::string(file) + "“ gespeichert.";
}

std::string CsvSaving(int rows, std::string_view file)
{
    // The verb has to agree with the count as the noun does: "1 Zeile wird", but "2 Zeilen werden"
    // and "0 Zeilen werden".
    return Counted(rows, "Zeile", "Zeilen") + (rows == 1 ? " wird" : " werden") + " in „" + std::string(file)
         + "“ gespeichert …";
}

std::string CsvSaveCancelled(std::string_view file)
{
    return "Speichern abgebrochen: „" + std::string(file) + "“ wurde nicht geschrieben.";
}

} // namespace greedy
