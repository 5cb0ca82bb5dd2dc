#pragma once
// The experiment window's design as plain data: the greedy rule played on
// many terrains of one seed, beside the class's own profiles. Every caption
// and column name is here, and the comparison's two columns of figures, so
// that the page's panel can say the same; the sentences are in
// logic/messages.h. Names are object names and element ids.

#include "logic/class_figures.h"
#include "logic/experiment.h"

#include <array>
#include <string>
#include <string_view>

namespace greedy::form {

struct ExperimentViewDesign {
    std::string name = "ExperimentWindow";
    std::string title = "Experiment: die gierige Regel";

    std::string terrainsName = "TerrainCount";
    std::string terrainsCaption = "Anzahl der Gelände:";
    int terrainsDefault = 1000;
    int terrainsMin = 1;
    int terrainsMax = Experiment::MaxTerrains;
    // The count field's text as a number of terrains in the range above, as
    // a spin box keeps it; the default where it holds no whole number. For
    // the page's field: the desktop's spin box keeps the range by itself.
    int TerrainsOf(std::string_view text) const;

    std::string seedName = "SeedEdit";
    std::string seedCaption = "Startwert:";
    std::string seedPlaceholder = "leer: ein neuer wird gezogen";

    std::string startName = "StartButton";
    std::string startCaption = "Starten";
    std::string cancelName = "CancelButton";
    std::string cancelCaption = "Abbrechen";
    std::string progressName = "Progress";
    std::string progressCaption = "Fortschritt";
    // How often a running experiment reports, in ms: the progress bar moves
    // and "Abbrechen" is heard at least this often.
    int progressInterval = 50;
    std::string stateName = "StateText"; // how far the run is, or why it cannot start

    std::string summaryName = "SummaryText";
    std::string summaryCaption = "Ergebnis der Regel";

    std::string chartName = "RankChart";
    std::string chartCaption = "Wie oft endete die Regel auf dem höchsten, zweithöchsten, … Feld?";
    std::string chartLastClass = "≥20"; // under the last bar; the table names it in full
    std::string rankTableName = "RankTable";
    std::array<std::string, 3> rankColumns{"Rang", "Gelände", "Anteil"};

    // The rule's figures beside the class's.
    std::string comparisonName = "ComparisonTable";
    std::string comparisonCaption = "Regel und Klasse";
    std::array<std::string, 2> comparisonColumns{"Gierige Regel", "Klasse"};
    std::array<std::string, 3> comparisonRows{"Gelände bzw. Profile", "Durchschnittlicher Abstand",
                                              "Durchschnittlich erreicht"};
    std::string noFigure = "?"; // as the average labels show before any profile

    std::string classTableName = "ClassTable";
    std::string classCaption = "Abgelegte Profile der Klasse";
    std::array<std::string, 3> classColumns{"Profil", "Abstand", "Prozent"};

    std::string saveName = "SaveButton";
    std::string saveCaption = "Als CSV speichern …";
    std::string saveDialogTitle = "Als CSV speichern";
    std::string saveFilter = "CSV-Dateien (*.csv)";

    std::string announcer = "ExperimentAnnouncer";
};

const ExperimentViewDesign& ExperimentView();

// A column of the comparison, its rows as comparisonRows names them.
using ComparisonColumn = std::array<std::string, 3>;

// The rule's column: noFigure in every row until a terrain is done, the
// count included, since before a run there is nothing to count.
ComparisonColumn RuleColumn(const ExperimentSummary& summary, std::string_view separator);

// The class's column: noFigure for the averages while nothing is filed,
// but the count says "0", as many profiles as the class has filed.
ComparisonColumn ClassColumn(const ClassFigures& figures);

} // namespace greedy::form
