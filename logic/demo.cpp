#include "logic/demo.h"

namespace greedy {

Demo::Demo(HeightSource& source, Outputs& out) : source_(source), out_(out) {}

void Demo::ShowFirstTerrain()
{
    GenerateTerrain(terrain_, source_, out_);
    ShowExtremes(terrain_, out_);
}

void Demo::StartWalk() { greedy::StartWalk(walk_, terrain_, profiles_, out_, separator_); }

void Demo::StepTo(CellNo k) { greedy::StepTo(walk_, k, terrain_, profiles_, out_, separator_); }

void Demo::CloseProfile()
{
    greedy::CloseProfile(profiles_, walk_, terrain_, source_, out_, separator_);
}

} // namespace greedy
