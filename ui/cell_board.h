#pragma once
// The 16 x 16 board inside GroupBox1 (its geometry and looks come from the
// design table). Each cell is a panel showing its height, a button of the
// same size on top of it and a small number label inside the panel. A walk
// uncovers a cell by hiding its button; while the button covers its panel,
// the panel draws only its frame (see SetButtonVisible).

#include "logic/outputs.h"
#include "logic/terrain.h"
#include "logic/types.h"

#include <QSize>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace greedy::ui {

class CellButton;

class CellBoard {
public:
    // Builds a container for the board in `groupBox`, which owns it, and one
    // for each row of cells in it, then all panels and all buttons (each above the ones made before
    // it) in their rows, then all labels. `onClick` receives the clicked
    // cell.
    CellBoard(QWidget* groupBox, std::function<void(CellNo)> onClick);

    CellBoard(const CellBoard&) = delete;
    CellBoard& operator=(const CellBoard&) = delete;

    void SetPanelText(CellNo k, const QString& text);
    void SetPanelColour(CellNo k, CellColour colour);
    void SetButtonText(CellNo k, const QString& text);
    void SetButtonVisible(CellNo k, bool visible);
    void SetButtonEnabled(CellNo k, bool enabled);
    void DisableAllButtons();
    void SetNumberLabelText(CellNo k, const QString& text);

    // Gives the buttons the enabled states asked for since the last Flush
    // (see SetButtonEnabled).
    void Flush();

    CellButton* Button(CellNo k) const { return buttons_[Index(k)]; }
    QLabel* Panel(CellNo k) const { return panels_[Index(k)]; }

private:
    // Every cell number that comes in passes here: one outside 1..256
    // throws std::out_of_range, as for every output (see logic/outputs.h).
    static std::size_t Index(CellNo k);
    QWidget* RowWidget(CellNo k) const;
    void ShowPanelText(CellNo k);
    void FillPanelWhileOffered(CellNo k);
    static void ReleaseFocus(QPushButton* button);

    // Sizes of the number labels by text length, kept when their font has a
    // fixed pitch (see SetNumberLabelText).
    bool labelFixedPitch_ = false;
    std::array<QSize, 5> labelSizes_{};

    QWidget* board_ = nullptr;
    std::array<QWidget*, BoardSide> rows_{};
    std::array<QLabel*, CellCount> panels_{};
    std::array<CellButton*, CellCount> buttons_{};
    std::array<QLabel*, CellCount> numberLabels_{};
    std::array<CellColour, CellCount> colours_{};
    std::array<bool, CellCount> offered_{}; // the enabled state asked for
    std::array<QString, CellCount> heights_{}; // what each panel shows uncovered
};

} // namespace greedy::ui
