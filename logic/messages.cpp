#include "logic/messages.h"

#include "logic/number_text.h"
#include "logic/seed.h"

#include <algorithm>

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

std::string CellName(CellNo cell, std::string_view height)
{
    std::string name = "Feld " + IntegerText(cell);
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
    if (text.empty())
        return {};
    return std::string(caption) + " " + std::string(text);
}

// One character is one code point of UTF-8: its first byte and the
// continuation bytes (10xxxxxx) after it.
std::string DecimalSeparator(std::string_view fromSettings)
{
    const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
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
    return "Greedy-Algorithmus schließen? Die Ergebnisse von " + Counted(profiles, "Geländeprofil", "Geländeprofilen")
         + " gehen verloren.";
}

} // namespace greedy
