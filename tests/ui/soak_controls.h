/*
 * Gathers raw pointers to the form's cell widgets, buttons, labels, lists and tables in one pass
 * of name lookups. SoakEvents aims its clicks through these pointers and recognises most receivers
 * by comparing with them, while IsCellButton goes by the object name alone. The form owns the
 * widgets, so it has to outlive this struct; SoakTest declares the form first, so that it is
 * destroyed last.
 */
#pragma once
// The window's controls the soak sends events to and reads back, found once
// by their object names when the window is shown.

#include "support/window_controls.h"

#include "logic/types.h"
#include "ui/cell_button.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include <algorithm>
#include <array>

namespace greedy::testing {

struct SoakControls {
    explicit SoakControls(QWidget& form)
    {
        // Cells count from 1, so slot 0 of these arrays stays null and a loop over them has to
        // start at 1.
        for (CellNo k = 1; k <= CellCount; ++k) {
            buttons[k] = Find<ui::CellButton>(form, QStringLiteral("CellButton%1").arg(k));
            panels[k] = Find<QLabel>(form, QStringLiteral("CellPanel%1").arg(k));
            numbers[k] = Find<QLabel>(form, QStringLiteral("CellLabel%1").arg(k));
        }
        allButtons = form.findChildren<QAbstractButton*>();
        closeButton = Find<QPushButton>(form, "BitBtn1");
        newTerrainButton = Find<QPushButton>(form, "BitBtn2");
        startButton = Find<QPushButton>(form, "BitBtn3");
        for (int i = 1; i <= 7; ++i)
            labels[i] = Find<QLabel>(form, QStringLiteral("Label%1").arg(i));
        statusMax = Find<QLabel>(form, "StatusPanel1");
        statusMin = Find<QLabel>(form, "StatusPanel3");
        for (int i = 0; i < 3; ++i) {
            // Names count from 1 but slots from 0: StringGrid2 is grids[1], and models[1] is the
            // step table TakeEffect reads.
            lists[i] = Find<QListWidget>(form, QStringLiteral("ListBox%1").arg(i + 1));
            grids[i] = Find<QTableView>(form, QStringLiteral("StringGrid%1").arg(i + 1));
            // Taken once, so a grid given another model later would leave this pointer behind.
            models[i] = grids[i]->model();
        }
    }

    // Compares pointers, so a child of a list, such as its viewport, does not count.
    bool IsList(const QWidget* widget) const { return std::find(lists.begin(), lists.end(), widget) != lists.end(); }
    bool IsGrid(const QWidget* widget) const { return std::find(grids.begin(), grids.end(), widget) != grids.end(); }

    QList<QAbstractButton*> allButtons;
    std::array<ui::CellButton*, CellCount + 1> buttons{}; // at their cell numbers
    std::array<QLabel*, CellCount + 1> panels{};
    std::array<QLabel*, CellCount + 1> numbers{};
    QPushButton* closeButton = nullptr;
    QPushButton* newTerrainButton = nullptr;
    QPushButton* startButton = nullptr;
    std::array<QLabel*, 8> labels{}; // Label1..Label7 at their numbers
    QLabel* statusMax = nullptr;
    QLabel* statusMin = nullptr;
    std::array<QListWidget*, 3> lists{};
    std::array<QTableView*, 3> grids{};
    std::array<const QAbstractItemModel*, 3> models{};
};

// Whether `widget` is a cell's button; its cell number goes to `k` if given.
inline bool IsCellButton(const QWidget* widget, CellNo* k = nullptr)
{
    const auto* button = qobject_cast<const QPushButton*>(widget);
    if (button == nullptr || !button->objectName().startsWith(QStringLiteral("CellButton")))
        return false;
    // The prefix is ten characters long, so "CellButton104" yields 104. When the result is false,
    // `k` keeps its value.
    if (k != nullptr)
        *k = button->objectName().mid(10).toInt();
    return true;
}

} // namespace greedy::testing
