#include "ui/window_outputs.h"

#include "ui/cell_board.h"
#include "ui/list_box.h"
#include "ui/string_grid.h"

#include <QLabel>
#include <QPushButton>

#include <stdexcept>
#include <string>

namespace greedy::ui {

namespace {

// The control for an enum value counted from 1, or for a panel counted from 0.
template <typename Control, std::size_t Count>
Control* ControlAt(const std::array<Control*, Count>& controls, int index, const char* what)
{
    if (index < 0 || index >= static_cast<int>(Count))
        throw std::out_of_range(std::string(what) + " " + std::to_string(index) + " does not exist");
    return controls[static_cast<std::size_t>(index)];
}

} // namespace

void WindowOutputs::Flush()
{
    for (StringGrid* grid : controls_.grids)
        grid->Model().Flush();
    for (ListBox* list : controls_.lists)
        list->Flush();
}

// A new terrain hands each cell's height to its panel, its button, ListBox1
// and StringGrid1 in turn, and its number to its label and the grid: made
// once, the string is shared by all of them instead of built four times.
QString WindowOutputs::Text(std::string_view text)
{
    for (const RecentText& recent : recentTexts_) {
        if (recent.utf8 == text)
            return recent.text;
    }
    RecentText& slot = recentTexts_[nextRecentText_];
    nextRecentText_ = (nextRecentText_ + 1) % recentTexts_.size();
    slot.utf8.assign(text);
    slot.text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return slot.text;
}

void WindowOutputs::ShowLabelText(QLabel* label, const QString& text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    label->adjustSize();
}

void WindowOutputs::SetLabel(LabelId label, std::string_view text)
{
    ShowLabelText(ControlAt(controls_.labels, static_cast<int>(label) - 1, "Label"), Text(text));
}

void WindowOutputs::AppendToList(ListId list, std::string_view text)
{
    ControlAt(controls_.lists, static_cast<int>(list) - 1, "ListBox")->Append(Text(text));
}

void WindowOutputs::EmptyList(ListId list) { ControlAt(controls_.lists, static_cast<int>(list) - 1, "ListBox")->Empty(); }

void WindowOutputs::SetGridCell(GridId grid, int column, int row, std::string_view text)
{
    ControlAt(controls_.grids, static_cast<int>(grid) - 1, "StringGrid")->Model().SetCell(column, row, Text(text));
}

void WindowOutputs::SetStatusPanel(int panel, std::string_view text)
{
    ControlAt(controls_.statusPanels, panel, "status panel")->setText(Text(text));
}

void WindowOutputs::SetStartEnabled(bool enabled) { controls_.start->setEnabled(enabled); }

void WindowOutputs::SetPanelText(CellNo k, std::string_view text) { controls_.board->SetPanelText(k, Text(text)); }

void WindowOutputs::SetPanelColour(CellNo k, CellColour colour) { controls_.board->SetPanelColour(k, colour); }

void WindowOutputs::SetButtonText(CellNo k, std::string_view text) { controls_.board->SetButtonText(k, Text(text)); }

void WindowOutputs::SetButtonVisible(CellNo k, bool visible) { controls_.board->SetButtonVisible(k, visible); }

void WindowOutputs::SetButtonEnabled(CellNo k, bool enabled) { controls_.board->SetButtonEnabled(k, enabled); }

void WindowOutputs::DisableAllButtons() { controls_.board->DisableAllButtons(); }

void WindowOutputs::SetCellLabelText(CellNo k, std::string_view text)
{
    controls_.board->SetNumberLabelText(k, Text(text));
}

} // namespace greedy::ui
