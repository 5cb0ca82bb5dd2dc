#include "logic/terrain.h"

#include "logic/number_text.h"
#include "logic/outputs.h"

#include <chrono>

namespace greedy {

RandomHeights::RandomHeights(std::uint64_t seed) : generator_(seed) {}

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
        out.AppendToList(ListId::ListBox1, height);
        out.SetGridCell(GridId::StringGrid1, 0, k, number);
        out.SetGridCell(GridId::StringGrid1, 1, k, height);
    }
}

void ShowExtremes(Terrain& terrain, Outputs& out)
{
    terrain.MaxHeight = terrain.Heights[1];
    terrain.MinHeight = terrain.Heights[1];
    for (CellNo k = 2; k <= CellCount; ++k) {
        if (terrain.Heights[k] > terrain.MaxHeight)
            terrain.MaxHeight = terrain.Heights[k];
        if (terrain.Heights[k] < terrain.MinHeight)
            terrain.MinHeight = terrain.Heights[k];
    }

    const std::string maxText = IntegerText(terrain.MaxHeight);
    const std::string minText = IntegerText(terrain.MinHeight);
    out.SetLabel(LabelId::Label2, maxText);
    out.SetLabel(LabelId::Label3, minText);
    for (CellNo k = 1; k <= CellCount; ++k) {
        if (terrain.Heights[k] == terrain.MaxHeight)
            out.AppendToList(ListId::ListBox2, IntegerText(k));
        if (terrain.Heights[k] == terrain.MinHeight)
            out.AppendToList(ListId::ListBox3, IntegerText(k));
    }
    out.SetStatusPanel(1, maxText);
    out.SetStatusPanel(3, minText);
}

void EmptyTerrainLists(Outputs& out)
{
    out.EmptyList(ListId::ListBox1);
    out.EmptyList(ListId::ListBox2);
    out.EmptyList(ListId::ListBox3);
}

} // namespace greedy
