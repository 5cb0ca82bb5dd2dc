/*
 * Each override stores the new value in a public member and then hands one line to Log, so tests
 * can check either the state reached or the sequence of calls. Calls that address a cell go
 * through Touch first, which throws before anything is stored or logged. State and log build up
 * over the object's whole life; a test interested only in later calls has to clear the log itself.
 */
#pragma once
// A stand-in for the window: keeps what every output currently shows and,
// while `logging` is on, one line per call in the order the calls came.

#include "logic/outputs.h"
#include "logic/terrain.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace greedy::testing {

// The number is the enumerator's underlying value, so renumbering the enum changes the log lines:
// value 6 gives "Label6".
inline std::string Name(LabelId label) { return "Label" + std::to_string(static_cast<int>(label)); }
inline std::string Name(ListId list) { return "ListBox" + std::to_string(static_cast<int>(list)); }
inline std::string Name(GridId grid) { return "StringGrid" + std::to_string(static_cast<int>(grid)); }

class RecordingOutputs final : public Outputs {
public:
    struct Cell {
        std::string panelText;
        CellColour panelColour = CellColour::Red;
        std::string buttonText;
        bool buttonVisible = true; // as the board leaves a cell when it builds it
        bool buttonEnabled = false;
        std::string labelText;
    };

    // --- what is shown now -------------------------------------------------
    std::map<LabelId, std::string> labels;            // absent: never written
    std::map<ListId, std::vector<std::string>> lists;
    // Keyed by grid, column, row, in that order; a cell never written has no entry.
    std::map<std::tuple<GridId, int, int>, std::string> grid;
    std::map<int, std::string> statusPanels;
    bool startEnabled = true;
    // One entry more than there are cells, so a cell number is its own index.
    std::vector<Cell> cells = std::vector<Cell>(CellCount + 1); // index 0 unused

    // --- how it got there ----------------------------------------------------
    bool logging = true;
    std::vector<std::string> log;

    // "<unset>" tells a label never written from one that was set to an empty text.
    std::string LabelText(LabelId label) const
    {
        const auto it = labels.find(label);
        return it == labels.end() ? "<unset>" : it->second;
    }
    // Not const because operator[] adds an empty entry for a list not seen before; a list never
    // filled therefore reads the same as an emptied one. The reference shows later changes too.
    const std::vector<std::string>& List(ListId list) { return lists[list]; }
    std::string GridText(GridId g, int column, int row) const
    {
        const auto it = grid.find({g, column, row});
        return it == grid.end() ? "<unset>" : it->second;
    }
    // A number past CellCount throws, but 0 passes and yields the unused entry.
    const Cell& At(CellNo k) const { return cells.at(static_cast<std::size_t>(k)); }

    // In ascending cell order. Visibility is not considered, so a hidden button that is enabled is
    // listed too.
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
    void SetLabel(LabelId label, std::string_view text) override
    {
        labels[label] = text;
        Log(Name(label) + "=" + std::string(text));
    }
    void AppendToList(ListId list, std::string_view text) override
    {
        // Builds an own string from the view, so the caller's text need not outlive the call.
        lists[list].emplace_back(text);
        Log(Name(list) + "+=" + std::string(text));
    }
    void EmptyList(ListId list) override
    {
        lists[list].clear();
        Log(Name(list) + " empty");
    }
    void SetGridCell(GridId g, int column, int row, std::string_view text) override
    {
        grid[{g, column, row}] = text;
        // Column comes before row: grid 3, column 2, row 1 with "x" logs "StringGrid3(2,1)=x".
        Log(Name(g) + "(" + std::to_string(column) + "," + std::to_string(row) + ")=" + std::string(text));
    }
    void SetStatusPanel(int panel, std::string_view text) override
    {
        statusPanels[panel] = text;
        Log("StatusPanel" + std::to_string(panel) + "=" + std::string(text));
    }
    void SetStartEnabled(bool enabled) override
    {
        startEnabled = enabled;
        Log(enabled ? "BitBtn3 enabled" : "BitBtn3 disabled");
    }
    void SetPanelText(CellNo k, std::string_view text) override
    {
        Touch(k).panelText = text;
        Log("panel " + std::to_string(k) + " text=" + std::string(text));
    }
    void SetPanelColour(CellNo k, CellColour colour) override
    {
        Touch(k).panelColour = colour;
        // Every colour other than Red is logged as green.
        Log("panel " + std::to_string(k) + (colour == CellColour::Red ? " red" : " green"));
    }
    void SetButtonText(CellNo k, std::string_view text) override
    {
        Touch(k).buttonText = text;
        Log("button " + std::to_string(k) + " text=" + std::string(text));
    }
    void SetButtonVisible(CellNo k, bool visible) override
    {
        Touch(k).buttonVisible = visible;
        Log("button " + std::to_string(k) + (visible ? " shown" : " hidden"));
    }
    void SetButtonEnabled(CellNo k, bool enabled) override
    {
        Touch(k).buttonEnabled = enabled;
        Log("button " + std::to_string(k) + (enabled ? " enabled" : " disabled"));
    }
    void DisableAllButtons() override
    {
        for (auto& cell : cells)
            cell.buttonEnabled = false;
        // One line for the whole board, not one per cell, so the log differs from that of single
        // SetButtonEnabled calls.
        Log("all buttons disabled");
    }
    void SetCellLabelText(CellNo k, std::string_view text) override
    {
        Touch(k).labelText = text;
        Log("label " + std::to_string(k) + "=" + std::string(text));
    }

private:
    // Only 1..256 exist on the board; anything else is a fault of the caller.
    Cell& Touch(CellNo k)
    {
        // The check must come first: operator[] does not check its index, and entry 0 exists, so a
        // call for cell 0 would otherwise go unnoticed.
        if (!IsCell(k))
            throw std::out_of_range("cell " + std::to_string(k) + " is not on the board");
        return cells[static_cast<std::size_t>(k)];
    }
    // Callers build the line before the call, so switching logging off saves only the storing.
    void Log(std::string line)
    {
        if (logging)
            log.push_back(std::move(line));
    }
};

} // namespace greedy::testing
