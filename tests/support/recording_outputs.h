/*
 * Implements Outputs by writing each call into a plain Screen value, which tests read through
 * lookups or compare as a whole. Setters for a cell go through Touch, which checks the number
 * before anything is stored, and the grid and status setters refuse positions outside their
 * ranges. Announcements are kept beside the Screen in a growing list, because they are events and
 * not a state that a later call overwrites.
 */
#pragma once
// A stand-in for the window that keeps what the user would see: each
// label's text, each list, each grid cell, the status panels, BitBtn3 and
// each cell's look. Tests assert on that, not on the calls that made it.

#include "logic/outputs.h"
#include "logic/terrain.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace greedy::testing {

// What one cell of the board shows; the initial values stand for a cell that no setter has reached
// yet.
struct ShownCell {
    std::string panelText;
    CellColour panelColour = CellColour::Red;
    std::string buttonText;
    bool buttonVisible = true; // as the board leaves a cell when it builds it
    bool buttonEnabled = false;
    std::string labelText;

    // The defaulted comparison covers each member, so a field added here takes part in comparing
    // screens without further work.
    bool operator==(const ShownCell&) const = default;
};

// Copyable and comparable, so a test can keep a copy and check later whether the display has
// changed.
struct Screen {
    std::map<ResultLabel, std::string> labels; // absent: never written
    std::map<List, std::vector<std::string>> lists;
    std::map<std::tuple<Grid, int, int>, std::string> grid; // (grid, column, row)
    std::map<int, std::string> statusPanels;
    bool startEnabled = true;
    // One entry more than there are cells, so that a cell number serves as the index without
    // subtracting 1.
    std::vector<ShownCell> cells = std::vector<ShownCell>(CellCount + 1); // index 0 unused

    bool operator==(const Screen&) const = default;
};

class RecordingOutputs final : public Outputs {
public:
    Screen screen;
    // Not part of Screen: two equal screens may have been reached with different announcements.
    std::vector<std::string> spoken; // every announcement, in order

    // "<unset>" tells a label that was never written from one that was set to an empty text.
    std::string LabelText(ResultLabel label) const
    {
        const auto it = screen.labels.find(label);
        return it == screen.labels.end() ? "<unset>" : it->second;
    }
    // Not const, because operator[] creates an empty list for one that was never written. The
    // reference goes on showing later appends.
    const std::vector<std::string>& Items(List list) { return screen.lists[list]; }
    std::string GridText(Grid g, int column, int row) const
    {
        const auto it = screen.grid.find({g, column, row});
        return it == screen.grid.end() ? "<unset>" : it->second;
    }
    // For Grid::Heights pass columns = 2; with the default of 3 the last entry reads "<unset>",
    // since SetGridCell refuses column 2 there.
    std::vector<std::string> GridRow(Grid g, int row, int columns = 3) const
    {
        std::vector<std::string> texts;
        for (int column = 0; column < columns; ++column)
            texts.push_back(GridText(g, column, row));
        return texts;
    }
    // at() throws std::out_of_range beyond the last cell. Index 0 is accepted here and gives the
    // unused entry, while the setters refuse it.
    const ShownCell& At(CellNo k) const { return screen.cells.at(static_cast<std::size_t>(k)); }
    ShownCell& At(CellNo k) { return screen.cells.at(static_cast<std::size_t>(k)); }

    // Ascending cell numbers, starting at 1 to pass over the unused entry. Visibility is not
    // considered.
    std::vector<CellNo> EnabledCells() const
    {
        std::vector<CellNo> result;
        for (CellNo k = 1; k <= CellCount; ++k)
            if (At(k).buttonEnabled)
                result.push_back(k);
        return result;
    }
    std::vector<CellNo> HiddenCells() const
    {
        std::vector<CellNo> result;
        for (CellNo k = 1; k <= CellCount; ++k)
            if (!At(k).buttonVisible)
                result.push_back(k);
        return result;
    }

    // --- Outputs -------------------------------------------------------------
    void SetLabel(ResultLabel label, std::string_view text) override { screen.labels[label] = text; }
    void AppendToList(List list, std::string_view text) override { screen.lists[list].emplace_back(text); }
    void EmptyList(List list) override { screen.lists[list].clear(); }
    void SetGridCell(Grid g, int column, int row, std::string_view text) override
    {
        // The window's grids: StringGrid1 has two columns, the others three.
        const int columns = g == Grid::Heights ? 2 : 3;
        // Rows have no upper limit here, only columns do: column 2 is refused for Grid::Heights
        // and accepted for the other grids.
        if (column < 0 || column >= columns || row < 0)
            throw std::out_of_range("grid cell (" + std::to_string(column) + ", " + std::to_string(row) + ")");
        screen.grid[{g, column, row}] = text;
    }
    void SetStatusPanel(int panel, std::string_view text) override
    {
        if (panel < 0 || panel >= StatusPanelCount)
            throw std::out_of_range("status panel " + std::to_string(panel));
        screen.statusPanels[panel] = text;
    }
    void SetStartEnabled(bool enabled) override { screen.startEnabled = enabled; }
    void SetPanelText(CellNo k, std::string_view text) override { Touch(k).panelText = text; }
    void SetPanelColour(CellNo k, CellColour colour) override { Touch(k).panelColour = colour; }
    void SetButtonText(CellNo k, std::string_view text) override { Touch(k).buttonText = text; }
    void SetButtonVisible(CellNo k, bool visible) override { Touch(k).buttonVisible = visible; }
    void SetButtonEnabled(CellNo k, bool enabled) override { Touch(k).buttonEnabled = enabled; }
    void DisableAllButtons() override
    {
        // Runs over the unused entry as well, where the flag is already false. Visibility and
        // texts stay as they were.
        for (auto& cell : screen.cells)
            cell.buttonEnabled = false;
    }
    void SetCellLabelText(CellNo k, std::string_view text) override { Touch(k).labelText = text; }
    void Announce(std::string_view text) override { spoken.emplace_back(text); }

private:
    // The same rule as the window's: a cell outside 1..256 throws.
    ShownCell& Touch(CellNo k)
    {
        // Checked before the reference is handed out, so a refused call leaves the screen
        // unchanged.
        if (!IsCell(k))
            throw std::out_of_range("cell " + std::to_string(k) + " is not on the board");
        return screen.cells[static_cast<std::size_t>(k)];
    }
};

} // namespace greedy::testing
