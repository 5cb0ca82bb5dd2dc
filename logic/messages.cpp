#include "logic/messages.h"

#include "logic/number_text.h"

namespace greedy {

std::string CloseQuestion(int profiles)
{
    return "Greedy-Algorithmus schließen? Die Ergebnisse von " + IntegerText(profiles)
         + (profiles == 1 ? " Geländeprofil" : " Geländeprofilen") + " gehen verloren.";
}

} // namespace greedy
