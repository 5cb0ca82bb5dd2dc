/*
 * Holds a grid's texts in one row-major vector and serves them to Qt views, shifting rows by one
 * because the header is stored as row 0. SetCell stores a text at once but only marks it as
 * changed; views hear of it at the next Flush, the header through a signal of its own. Added rows
 * are the exception: Grow announces them immediately, since a model must bracket an insertion with
 * its begin and end calls.
 */
#include "ui/grid_model.h"

#include "logic/messages.h"

#include <QBrush>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace greedy::ui {

GridModel::GridModel(int columns, int rows, Growth growth, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns), rows_(rows), growth_(growth),
      texts_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
{
}

void GridModel::SetFixedLook(const QColor& fixed, const QFont& font, const QColor& text)
{
    fixed_ = fixed;
    headerFont_ = font;
    headerText_ = text;
}

// With 5 columns, column 2 of row 3 is slot 3 * 5 + 2 = 17. Nothing is checked here.
std::size_t GridModel::Slot(int column, int row) const
{
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
}

// A row past the last one passes, because SetCell decides by growth_ whether to drop it or add
// rows.
void GridModel::Check(int column, int row) const
{
    if (column < 0 || column >= columns_ || row < 0)
        throw std::out_of_range("grid cell (" + std::to_string(column) + ", " + std::to_string(row)
                                + ") does not exist");
}

void GridModel::SetCell(int column, int row, const QString& text)
{
    Check(column, row);
    if (row >= rows_) {
        if (growth_ == Growth::Fixed)
            return; // past the last row: nothing shows it, nothing reads it
        Grow(row);
    }
    // The reference is taken after Grow, whose resize may move the strings.
    QString& slot = texts_[Slot(column, row)];
    // An unchanged text marks nothing and does not count towards newestRow_ either.
    if (slot == text)
        return;
    slot = text;
    MarkDirty(column, row);
    if (row > 0 && !text.isEmpty())
        newestRow_ = std::max(newestRow_, row);
}

// Growing from 5 grid rows to reach row 7 inserts model rows 4 to 6 and makes rows_ 8. Being
// row-major, the vector only gains slots at its end, so existing cells keep theirs.
void GridModel::Grow(int lastRow)
{
    beginInsertRows(QModelIndex(), rows_ - 1, lastRow - 1);
    rows_ = lastRow + 1;
    texts_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    endInsertRows();
}

// Keeps one rectangle around the changed cells: writes to column 1, row 2 and column 4, row 6
// announce columns 1 to 4 of rows 2 to 6, untouched cells included.
void GridModel::MarkDirty(int column, int row)
{
    if (row == 0) {
        headerDirty_ = true;
        return;
    }
    if (dirtyTop_ > dirtyBottom_) {
        dirtyTop_ = dirtyBottom_ = row;
        dirtyLeft_ = dirtyRight_ = column;
        return;
    }
    dirtyTop_ = std::min(dirtyTop_, row);
    dirtyBottom_ = std::max(dirtyBottom_, row);
    dirtyLeft_ = std::min(dirtyLeft_, column);
    dirtyRight_ = std::max(dirtyRight_, column);
}

int GridModel::Flush()
{
    if (headerDirty_) {
        headerDirty_ = false;
        emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
    }
    if (dirtyTop_ <= dirtyBottom_) {
        const QModelIndex topLeft = index(dirtyTop_ - 1, dirtyLeft_);
        const QModelIndex bottomRight = index(dirtyBottom_ - 1, dirtyRight_);
        // Emptied before the signal, so that a write made by a receiver starts a new rectangle and
        // waits for the next Flush. The columns can stay, as the first mark overwrites them.
        dirtyTop_ = 0;
        dirtyBottom_ = -1;
        emit dataChanged(topLeft, bottomRight, {Qt::DisplayRole});
    }
    return std::exchange(newestRow_, 0);
}

// A table's cells have no children, so a valid parent has no rows.
int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_ - 1; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return texts_[Slot(index.column(), index.row() + 1)];
    case Qt::AccessibleTextRole:
        return SpokenCell(index.column(), index.row() + 1);
    case Qt::BackgroundRole:
        if (index.column() == 0)
            return QBrush(fixed_);
        return {};
    default:
        return {};
    }
}

// A screen reader hears a cell with the caption of its column, "Wert
// 15665", as a sighted reader sees it. An empty cell is left to the reader's
// own word for it.
QString GridModel::SpokenCell(int column, int row) const
{
    return QString::fromStdString(
        GridCellName(texts_[Slot(column, 0)].toStdString(), texts_[Slot(column, row)].toStdString()));
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return texts_[Slot(section, 0)];
    case Qt::BackgroundRole:
        return QBrush(fixed_);
    case Qt::ForegroundRole:
        return QBrush(headerText_);
    case Qt::FontRole:
        return headerFont_;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    // Column 0 plays the fixed column: the cursor neither lands nor stops there.
    if (!index.isValid() || index.column() == 0)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace greedy::ui
