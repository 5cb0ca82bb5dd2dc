#pragma once
// The one way the logic shows anything: every operation names the control
// that shows it. The window implements it with widgets; tests record it.

#include "logic/types.h"

#include <string_view>

namespace greedy {

// What an output shows. The values are the numbers of the controls that show
// them in the window's design: ResultLabel::Distance is Label4, List::Heights
// ListBox1, Grid::Steps StringGrid2.
enum class ResultLabel {
    LastCell = 1,    // the cell clicked last
    MaxHeight,       // the terrain's largest height
    MinHeight,       // and its smallest
    Distance,        // the maximum minus the height reached last
    Percent,         // the height reached last in percent of the maximum
    AverageDistance, // over every profile filed so far
    AveragePercent,
};
enum class List {
    Heights = 1, // the 256 heights in cell order
    MaxCells,    // the cells holding the largest height
    MinCells,    // the cells holding the smallest
};
enum class Grid {
    Heights = 1, // per cell: number, height
    Steps,       // per step of the walk: step, cell, height
    Profiles,    // per filed profile: number, maximum, percentage
};
enum class CellColour { Red, Green };

inline constexpr int StatusPanelCount = 11;

// Indexes that come in from outside are checked where they enter, by one
// rule: a cell number outside 1..256, a status panel outside
// 0..StatusPanelCount-1, a grid column outside the grid or a negative grid
// row is a fault of the caller and throws std::out_of_range, which the
// window's handler boundary reports. A grid row past a grid's last row is
// not such a fault: the text is stored but never shown.
class Outputs {
public:
    virtual ~Outputs() = default;

    virtual void SetLabel(ResultLabel label, std::string_view text) = 0;

    virtual void AppendToList(List list, std::string_view text) = 0;
    virtual void EmptyList(List list) = 0;

    // Column and row count from 0; row 0 holds the headers.
    virtual void SetGridCell(Grid grid, int column, int row, std::string_view text) = 0;

    // Status bar panels count from 0 (1 shows the maximum, 3 the minimum).
    virtual void SetStatusPanel(int panel, std::string_view text) = 0;

    // Whether "Startposition wählen" can be pressed.
    virtual void SetStartEnabled(bool enabled) = 0;

    // The cell board.
    virtual void SetPanelText(CellNo k, std::string_view text) = 0;
    virtual void SetPanelColour(CellNo k, CellColour colour) = 0;
    virtual void SetButtonText(CellNo k, std::string_view text) = 0;
    virtual void SetButtonVisible(CellNo k, bool visible) = 0;
    virtual void SetButtonEnabled(CellNo k, bool enabled) = 0;
    virtual void DisableAllButtons() = 0;
    virtual void SetCellLabelText(CellNo k, std::string_view text) = 0;

    // A sentence for a screen reader to speak once, politely: what the last
    // action changed, in words (logic/messages.h). Not shown.
    virtual void Announce(std::string_view text) = 0;
};

} // namespace greedy
