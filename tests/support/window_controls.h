#pragma once
// The window's controls found by their object names, and what they show,
// for the window tests and the benchmarks.

#include "logic/terrain.h"
#include "logic/types.h"
#include "ui/cell_button.h"

#include <QAbstractItemModel>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QWidget>

#include <array>
#include <stdexcept>
#include <vector>

namespace greedy::testing {

template <typename T>
T* Find(QWidget& form, const QString& name)
{
    T* widget = form.findChild<T*>(name);
    if (widget == nullptr)
        throw std::logic_error("no control named " + name.toStdString());
    return widget;
}

inline QString LabelText(QWidget& form, const QString& name) { return Find<QLabel>(form, name)->text(); }

inline QPushButton* CellButton(QWidget& form, CellNo k)
{
    return Find<QPushButton>(form, QStringLiteral("CellButton%1").arg(k));
}

// The height a cell shows: on its button while covered, on its panel once
// uncovered.
inline QString ShownHeight(const ui::CellButton& button, const QLabel& panel)
{
    return button.isHidden() ? panel.text() : button.Height();
}

inline QString ShownHeight(QWidget& form, CellNo k)
{
    return ShownHeight(*Find<ui::CellButton>(form, QStringLiteral("CellButton%1").arg(k)),
                       *Find<QLabel>(form, QStringLiteral("CellPanel%1").arg(k)));
}

// Grid texts addressed as the program does: (column, row), row 0 the header.
inline QString GridText(QWidget& form, const QString& grid, int column, int row)
{
    const QAbstractItemModel* model = Find<QTableView>(form, grid)->model();
    if (row == 0)
        return model->headerData(column, Qt::Horizontal).toString();
    return model->index(row - 1, column).data().toString();
}

inline QStringList GridRow(QWidget& form, const QString& grid, int row)
{
    const int columns = Find<QTableView>(form, grid)->model()->columnCount();
    QStringList texts;
    for (int column = 0; column < columns; ++column)
        texts << GridText(form, grid, column, row);
    return texts;
}

inline QStringList ListItems(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

inline QStringList ListItems(QWidget& form, const QString& name) { return ListItems(Find<QListWidget>(form, name)); }

// Whether `widget`, drawn as it is now, shows pixels of exactly `colour`
// (solid strokes of its text do).
inline bool ShowsColour(QWidget* widget, const QColor& colour)
{
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
        }
    }
    return false;
}

// Cells whose buttons can be clicked now: visible and enabled. `buttons`
// holds cell k's button at k - 1.
inline std::vector<CellNo> OfferedCells(const std::array<QPushButton*, CellCount>& buttons)
{
    std::vector<CellNo> cells;
    for (CellNo k = 1; k <= CellCount; ++k) {
        const QPushButton* button = buttons[static_cast<std::size_t>(k - 1)];
        if (!button->isHidden() && button->isEnabled())
            cells.push_back(k);
    }
    return cells;
}

inline std::vector<CellNo> OfferedCells(QWidget& form)
{
    std::array<QPushButton*, CellCount> buttons{};
    for (CellNo k = 1; k <= CellCount; ++k)
        buttons[static_cast<std::size_t>(k - 1)] = CellButton(form, k);
    return OfferedCells(buttons);
}

} // namespace greedy::testing
