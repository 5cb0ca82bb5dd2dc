/*
 * Stores one height per cell from a HeightSource and passes each to the Outputs at once, then
 * derives the extremes from the stored heights. GenerateTerrain sees only the interface, so a
 * source with a fixed sequence gives a fixed terrain. ShowExtremes reads the Heights left by
 * GenerateTerrain and has to run after it. EmptyTerrainLists belongs before both, or entries of
 * the previous terrain stay in the lists.
 */
#include "logic/terrain.h"

#include "logic/number_text.h"
#include "logic/outputs.h"

#include <chrono>

namespace greedy {

RandomHeights::RandomHeights(std::uint64_t seed) : generator_(seed) {}

// Can use up more than one draw of the generator, as UniformHeight repeats rejected ones.
Height RandomHeights::NextHeight() { return UniformHeight(generator_); }

std::uint64_t RandomHeights::ClockSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

void GenerateTerrain(Terrain& terrain, HeightSource& source, Outputs& out)
{
    for (CellNo k = 1; k <= CellCount; ++k) {
        terrain.Heights[k] = source.NextHeight();
        const std::string height = IntegerText(terrain.Heights[k]);
        const std::string number = IntegerText(k);

        out.SetPanelText(k, height);
        out.SetPanelColour(k, CellColour::Red);
        out.SetButtonText(k, height);
        out.SetButtonVisible(k, true);
        out.SetButtonEnabled(k, false);
        out.SetCellLabelText(k, number);
        out.AppendToList(List::Heights, height);
        out.SetGridCell(Grid::Heights, 0, k, number);
        out.SetGridCell(Grid::Heights, 1, k, height);
    }
}

void ShowExtremes(Terrain& terrain, Outputs& out)
{
    terrain.MaxHeight = terrain.Heights[1];
    terrain.MinHeight = terrain.Heights[1];
    // Cell 1 already stands as both extremes, so the search begins at cell 2.
    for (CellNo k = 2; k <= CellCount; ++k) {
        if (terrain.Heights[k] > terrain.MaxHeight)
            terrain.MaxHeight = terrain.Heights[k];
        if (terrain.Heights[k] < terrain.MinHeight)
            terrain.MinHeight = terrain.Heights[k];
    }

    const std::string maxText = IntegerText(terrain.MaxHeight);
    const std::string minText = IntegerText(terrain.MinHeight);
    out.SetLabel(ResultLabel::MaxHeight, maxText);
    out.SetLabel(ResultLabel::MinHeight, minText);
    // Needs a second pass because the extremes are final only now. If all heights are equal, every
    // cell enters both lists.
    for (CellNo k = 1; k <= CellCount; ++k) {
        if (terrain.Heights[k] == terrain.MaxHeight)
            out.AppendToList(List::MaxCells, IntegerText(k));
        if (terrain.Heights[k] == terrain.MinHeight)
            out.AppendToList(List::MinCells, IntegerText(k));
    }
    out.SetStatusPanel(1, maxText);
    out.SetStatusPanel(3, minText);
}

void EmptyTerrainLists(Outputs& out)
{
    out.EmptyList(List::Heights);
    out.EmptyList(List::MaxCells);
    out.EmptyList(List::MinCells);
}

} // namespace greedy
