#pragma once
// The 16 x 16 board inside GroupBox1. Each cell is a panel showing its
// height, a button of the same size on top of it and a small number label
// inside the panel. A walk uncovers a cell by hiding its button; a panel is
// hidden while its button covers it, and a plain raised frame under the
// button stands in for it there (see SetButtonVisible).

#include "logic/outputs.h"
#include "logic/terrain.h"
#include "logic/types.h"

#include <QSize>
#include <QString>

#include <array>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace greedy::ui {

class CellBoard {
public:
    static constexpr int CellSize = 40;
    static constexpr int CellPitch = 45;

    // Builds a container for each row of cells in `groupBox`, which owns
    // them, then all frames, all panels and all buttons (each above the ones
    // made before it) in their rows, then all labels. `onClick` receives the
    // clicked cell.
    CellBoard(QWidget* groupBox, std::function<void(CellNo)> onClick);

    CellBoard(const CellBoard&) = delete;
    CellBoard& operator=(const CellBoard&) = delete;

    // Board position of cell k inside the group box (frame and caption band
    // included), whatever container holds the cell.
    static int LeftOf(CellNo k);
    static int TopOf(CellNo k);

    void SetPanelText(CellNo k, const QString& text);
    void SetPanelColour(CellNo k, CellColour colour);
    void SetButtonText(CellNo k, const QString& text);
    void SetButtonVisible(CellNo k, bool visible);
    void SetButtonEnabled(CellNo k, bool enabled);
    void DisableAllButtons();
    void SetNumberLabelText(CellNo k, const QString& text);

    QPushButton* Button(CellNo k) const { return buttons_[Index(k)]; }
    QLabel* Panel(CellNo k) const { return panels_[Index(k)]; }

private:
    // Every cell number that comes in passes here: one outside 1..256
    // throws std::out_of_range, as for every output (see logic/outputs.h).
    static std::size_t Index(CellNo k);
    QWidget* RowWidget(CellNo k) const;
    void MarkBoardForRepaint();
    static void ReleaseFocus(QPushButton* button);

    QWidget* groupBox_;
    bool boardMarked_ = false;
    // Sizes of the number labels by text length, kept when their font has a
    // fixed pitch (see SetNumberLabelText).
    bool labelFixedPitch_ = false;
    std::array<QSize, 5> labelSizes_{};

    std::array<QWidget*, BoardSide> rows_{};
    std::array<QFrame*, CellCount> frames_{};
    std::array<QLabel*, CellCount> panels_{};
    std::array<QPushButton*, CellCount> buttons_{};
    std::array<QLabel*, CellCount> numberLabels_{};
    std::array<CellColour, CellCount> colours_{};
    // "Feld k, Höhe ": a button's accessible name is this plus its height.
    std::array<QString, CellCount> namePrefixes_{};
};

} // namespace greedy::ui
