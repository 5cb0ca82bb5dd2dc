#include "logic/messages.h"

#include "logic/number_text.h"

namespace greedy {

namespace {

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
    std::string text = "Feld " + IntegerText(cell) + ", Höhe " + std::string(height) + ". Abstand zum Maximalwert "
                     + std::string(distance) + ", " + std::string(percent) + ".";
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

std::string CloseQuestion(int profiles)
{
    return "Greedy-Algorithmus schließen? Die Ergebnisse von " + Counted(profiles, "Geländeprofil", "Geländeprofilen")
         + " gehen verloren.";
}

} // namespace greedy
