#include "ui/window_outputs.h"

#include "form/design.h"
#include "logic/messages.h"
#include "ui/announcer.h"
#include "ui/cell_board.h"
#include "ui/form_design.h"
#include "ui/list_box.h"
#include "ui/string_grid.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace greedy::ui {

OutputControls OutputControlsOf(const FixedControls& controls)
{
    OutputControls found;
    for (std::size_t i = 0; i < found.labels.size(); ++i)
        found.labels[i] = controls.Get<QLabel>(form::RoleOf(static_cast<ResultLabel>(i + 1)));
    for (std::size_t i = 0; i < found.lists.size(); ++i)
        found.lists[i] = controls.Get<ListBox>(form::RoleOf(static_cast<List>(i + 1)));
    for (std::size_t i = 0; i < found.grids.size(); ++i)
        found.grids[i] = controls.Get<StringGrid>(form::RoleOf(static_cast<Grid>(i + 1)));
    found.start = controls.Get<QPushButton>(form::Role::StartButton);
    return found;
}

namespace {

// The control for an enum value counted from 1, or for a panel counted from 0.
template <typename Control, std::size_t Count>
Control* ControlAt(const std::array<Control*, Count>& controls, int index, const char* what)
{
    if (index < 0 || index >= static_cast<int>(Count))
        throw std::out_of_range(std::string(what) + " " + std::to_string(index) + " does not exist");
    return controls[static_cast<std::size_t>(index)];
}

// The index of the label with `role` among Label1..Label7, counted from 0.
std::size_t LabelIndex(form::Role role)
{
    for (int label = 1; label <= 7; ++label) {
        if (form::RoleOf(static_cast<ResultLabel>(label)) == role)
            return static_cast<std::size_t>(label - 1);
    }
    throw std::logic_error("no result label has the role of " + form::ControlFor(role).name);
}

QString SpokenName(const QString& what, const QString& text)
{
    return QString::fromStdString(NamedText(what.toStdString(), text.toStdString()));
}

} // namespace

void WindowOutputs::Bind(const OutputControls& controls)
{
    controls_ = controls;
    for (std::size_t i = 0; i < labelStates_.size(); ++i) {
        QLabel* label = controls_.labels[i];
        labelStates_[i] = {.designedPlace = label->pos(), .what = label->accessibleName()};
        if (!labelStates_[i].what.isEmpty())
            label->setAccessibleName(SpokenName(labelStates_[i].what, label->text()));
    }
}

void WindowOutputs::Flush()
{
    controls_.board->Flush();
    for (StringGrid* grid : controls_.grids)
        grid->Flush();
    for (ListBox* list : controls_.lists)
        list->Flush();
    for (std::size_t i = 0; i < labelStates_.size(); ++i)
        UpdateSpokenName(i);
    if (!pendingSpeech_.isNull()) {
        controls_.announcer->Say(pendingSpeech_);
        pendingSpeech_ = QString();
    }
}

// A result a step writes several times (a new terrain sets Label4 to "?"
// after the walk had set it) is announced once, with the text it ends with,
// and not at all when it ends as it began.
void WindowOutputs::UpdateSpokenName(std::size_t index)
{
    LabelState& state = labelStates_[index];
    if (!state.changed)
        return;
    state.changed = false;
    QLabel* label = controls_.labels[index];
    const QString spoken = SpokenName(state.what, label->text());
    if (label->accessibleName() == spoken)
        return;
    // Qt tells assistive tools of the new name itself (NameChanged); they
    // speak a changed name of a text, which is as near as Qt Widgets comes
    // to a live region.
    label->setAccessibleName(spoken);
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

void WindowOutputs::ShowLabelText(std::size_t index, const QString& text)
{
    QLabel* label = controls_.labels[index];
    if (label->text() == text)
        return;
    label->setText(text);
    label->adjustSize();
    // The right label of a pair is placed by the width of the left one.
    for (const form::ResultPair& pair : form::ResultPairs()) {
        if (index == LabelIndex(pair.left))
            KeepResultsApart(index, LabelIndex(pair.right));
    }
    LabelState& state = labelStates_[index];
    state.changed = !state.what.isEmpty();
}

// An average such as "8.325E4" is wider than the 72 px the design leaves
// between Label6 and Label7: the right label gives way, never the left one,
// and goes back when the text is short again. It is not held back at the
// group box's edge: a text too wide for the box would be cut there rather
// than drawn over its neighbour (none of the results' texts is that wide).
void WindowOutputs::KeepResultsApart(std::size_t left, std::size_t right)
{
    const QLabel* first = controls_.labels[left];
    QLabel* second = controls_.labels[right];
    const QPoint designed = labelStates_[right].designedPlace;
    const int firstEnd = first->x() + first->width();
    second->move(std::max(designed.x(), firstEnd + form::ResultGap), designed.y());
}

void WindowOutputs::SetLabel(ResultLabel label, std::string_view text)
{
    const int index = static_cast<int>(label) - 1;
    ControlAt(controls_.labels, index, "result label"); // throws for a label that does not exist
    ShowLabelText(static_cast<std::size_t>(index), Text(text));
}

void WindowOutputs::AppendToList(List list, std::string_view text)
{
    ControlAt(controls_.lists, static_cast<int>(list) - 1, "list")->Append(Text(text));
}

void WindowOutputs::EmptyList(List list) { ControlAt(controls_.lists, static_cast<int>(list) - 1, "list")->Empty(); }

void WindowOutputs::SetGridCell(Grid grid, int column, int row, std::string_view text)
{
    ControlAt(controls_.grids, static_cast<int>(grid) - 1, "grid")->Model().SetCell(column, row, Text(text));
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

// Said when the handler has ended, so that it follows what the handler
// changed; a handler says one sentence.
void WindowOutputs::Announce(std::string_view text)
{
    pendingSpeech_ = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void WindowOutputs::SetCellLabelText(CellNo k, std::string_view text)
{
    controls_.board->SetNumberLabelText(k, Text(text));
}

} // namespace greedy::ui
