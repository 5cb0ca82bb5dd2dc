#pragma once
// The one way the logic shows anything: every operation names the control
// that shows it. The window implements it with widgets; tests record it.

#include <cstdint>
#include <string_view>

namespace greedy {

// Board cell 1..256 in row-major order (cell 120 is row 8, column 8).
using CellNo = int;
// Terrain heights lie in 0..100000; distances below the maximum share the type.
using Height = std::int64_t;

enum class Label { Label1 = 1, Label2, Label3, Label4, Label5, Label6, Label7 };
enum class ListBox { ListBox1 = 1, ListBox2, ListBox3 };
enum class StringGrid { StringGrid1 = 1, StringGrid2, StringGrid3 };
enum class CellColour { Red, Green };

class Outputs {
public:
    virtual ~Outputs() = default;

    virtual void SetLabel(Label label, std::string_view text) = 0;

    virtual void AppendToList(ListBox list, std::string_view text) = 0;
    virtual void EmptyList(ListBox list) = 0;

    // Column and row count from 0; row 0 holds the headers.
    virtual void SetGridCell(StringGrid grid, int column, int row, std::string_view text) = 0;

    // Panels of StatusBar1 count from 0 (1 shows the maximum, 3 the minimum).
    virtual void SetStatusPanel(int panel, std::string_view text) = 0;

    // BitBtn3, "Startposition wählen".
    virtual void SetStartEnabled(bool enabled) = 0;

    // The cell board; k is always 1..256.
    virtual void SetPanelText(CellNo k, std::string_view text) = 0;
    virtual void SetPanelColour(CellNo k, CellColour colour) = 0;
    virtual void SetButtonText(CellNo k, std::string_view text) = 0;
    virtual void SetButtonVisible(CellNo k, bool visible) = 0;
    virtual void SetButtonEnabled(CellNo k, bool enabled) = 0;
    virtual void DisableAllButtons() = 0;
    virtual void SetCellLabelText(CellNo k, std::string_view text) = 0;
};

} // namespace greedy
