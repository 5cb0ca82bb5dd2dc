#include "logic/demo.h"

#include "logic/messages.h"

namespace greedy {

Demo::Demo(HeightSource& source, Outputs& out) : source_(source), out_(out) {}

void Demo::ShowFirstTerrain()
{
    GenerateTerrain(terrain_, source_, out_);
    ShowExtremes(terrain_, out_);
}

void Demo::StartWalk() { greedy::StartWalk(walk_, terrain_, profiles_, out_, separator_); }

void Demo::StepTo(CellNo k) { greedy::StepTo(walk_, k, terrain_, profiles_, out_, separator_); }

int Demo::ProfilesAtStake() const
{
    const int filed = profiles_.ProfileNo - 1;
    return filed + (walk_.StepsTaken() > 0 ? 1 : 0);
}

// The order matters when drawing the new terrain fails halfway: what was
// filed and cleared before stays shown, and the walk and profile number are
// left as they were.
void Demo::NewTerrain()
{
    FileProfile(profiles_, terrain_.MaxHeight, out_, separator_);
    ClearStepTable(out_);
    EmptyTerrainLists(out_);
    GenerateTerrain(terrain_, source_, out_);
    ShowExtremes(terrain_, out_);
    ClearTracking(out_);
    const AverageTexts averages = ShowAverages(profiles_, out_, separator_);
    ResetWalk(walk_);
    const int filed = profiles_.ProfileNo;
    NextProfile(profiles_);
    out_.Announce(NewTerrainSpeech(filed, averages.distance, averages.percent));
}

} // namespace greedy
