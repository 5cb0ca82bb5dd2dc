#pragma once
// The experiment window's design as plain data: the greedy rule played on
// many terrains of one seed, beside the class's own profiles. Every caption
// and column name is here, so that the page's panel can say the same; the
// sentences are in logic/messages.h. Names are object names and element ids.

#include "logic/experiment.h"

#include <array>
#include <string>

namespace greedy::form {

struct ExperimentViewDesign {
    std::string name = "ExperimentWindow";
    std::string title = "Experiment: die gierige Regel";

    std::string terrainsName = "TerrainCount";
    std::string terrainsCaption = "Anzahl der Gelände:";
    int terrainsDefault = 1000;
    int terrainsMin = 1;
    int terrainsMax = Experiment::MaxTerrains;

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

} // namespace greedy::form
