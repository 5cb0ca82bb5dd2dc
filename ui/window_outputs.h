#pragma once
// Where the logic's outputs reach the window: one adapter that maps every
// output to its widget and holds back the costly updates of lists and grids,
// the cells' enabled states, and what a screen reader is told, until the
// handler that wrote them has ended.

#include "logic/outputs.h"

#include <QPoint>
#include <QString>

#include <array>
#include <string>
#include <string_view>

class QLabel;
class QPushButton;

namespace greedy::ui {

class Announcer;
class CellBoard;
class ListBox;
class StringGrid;

// The controls the logic writes to, indexed by the enums' values minus one.
struct OutputControls {
    std::array<QLabel*, 7> labels{};
    std::array<ListBox*, 3> lists{};
    std::array<StringGrid*, 3> grids{};
    std::array<QLabel*, StatusPanelCount> statusPanels{};
    QPushButton* start = nullptr; // BitBtn3
    CellBoard* board = nullptr;
    Announcer* announcer = nullptr;
};

class FixedControls;

// The fixed controls among them, found by their names: every label, list and
// grid, and BitBtn3. The status panels and the board are made elsewhere.
OutputControls OutputControlsOf(const FixedControls& controls);

class WindowOutputs final : public Outputs {
public:
    // Must be called before the first write, with every label at its designed
    // place. A label that already has an accessible name (the results) is
    // spoken as that name followed by its text, and its changes are announced.
    void Bind(const OutputControls& controls);

    // Shows what lists, grids and the cells' enabled states were given since
    // the last Flush and announces the results whose text changed since then.
    void Flush();

    void SetLabel(ResultLabel label, std::string_view text) override;
    void AppendToList(List list, std::string_view text) override;
    void EmptyList(List list) override;
    void SetGridCell(Grid grid, int column, int row, std::string_view text) override;
    void SetStatusPanel(int panel, std::string_view text) override;
    void SetStartEnabled(bool enabled) override;
    void SetPanelText(CellNo k, std::string_view text) override;
    void SetPanelColour(CellNo k, CellColour colour) override;
    void SetButtonText(CellNo k, std::string_view text) override;
    void SetButtonVisible(CellNo k, bool visible) override;
    void SetButtonEnabled(CellNo k, bool enabled) override;
    void DisableAllButtons() override;
    void SetCellLabelText(CellNo k, std::string_view text) override;
    void Announce(std::string_view text) override;

private:
    // The text as a QString. A text asked for again soon after shares the
    // string made the first time (QString is implicitly shared).
    QString Text(std::string_view text);
    // Every text of Label1..Label7 is set here; `index` counts from 0.
    void ShowLabelText(std::size_t index, const QString& text);
    void KeepResultsApart(std::size_t left, std::size_t right);
    void UpdateSpokenName(std::size_t index);

    OutputControls controls_;

    struct LabelState {
        QPoint designedPlace{};
        QString what{};       // empty: not announced
        bool changed = false; // since the last Flush
    };
    std::array<LabelState, 7> labelStates_{};

    struct RecentText {
        std::string utf8;
        QString text;
    };
    std::array<RecentText, 2> recentTexts_;
    std::size_t nextRecentText_ = 0;
    QString pendingSpeech_;
};

} // namespace greedy::ui
