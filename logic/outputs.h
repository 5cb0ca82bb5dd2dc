#pragma once
// The one way the logic shows anything: every operation names the control
// that shows it. The window implements it with widgets; tests record it.

#include "logic/types.h"

#include <string_view>

namespace greedy {

// Which control an output goes to; the values carry the controls' names.
enum class LabelId { Label1 = 1, Label2, Label3, Label4, Label5, Label6, Label7 };
enum class ListId { ListBox1 = 1, ListBox2, ListBox3 };
enum class GridId { StringGrid1 = 1, StringGrid2, StringGrid3 };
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

    virtual void SetLabel(LabelId label, std::string_view text) = 0;

    virtual void AppendToList(ListId list, std::string_view text) = 0;
    virtual void EmptyList(ListId list) = 0;

    // Column and row count from 0; row 0 holds the headers.
    virtual void SetGridCell(GridId grid, int column, int row, std::string_view text) = 0;

    // Panels of StatusBar1 count from 0 (1 shows the maximum, 3 the minimum).
    virtual void SetStatusPanel(int panel, std::string_view text) = 0;

    // BitBtn3, "Startposition wählen".
    virtual void SetStartEnabled(bool enabled) = 0;

    // The cell board.
    virtual void SetPanelText(CellNo k, std::string_view text) = 0;
    virtual void SetPanelColour(CellNo k, CellColour colour) = 0;
    virtual void SetButtonText(CellNo k, std::string_view text) = 0;
    virtual void SetButtonVisible(CellNo k, bool visible) = 0;
    virtual void SetButtonEnabled(CellNo k, bool enabled) = 0;
    virtual void DisableAllButtons() = 0;
    virtual void SetCellLabelText(CellNo k, std::string_view text) = 0;
};

} // namespace greedy
