#pragma once
// The texts of one string grid. Grid row 0 is the header row, grid row r >= 1
// is model row r - 1; grid column 0 is an ordinary column drawn in the fixed
// colour that cannot be selected. Writes are collected and announced to the
// view once per Flush, because a new terrain rewrites hundreds of cells and
// one repaint per cell would dominate the handler's time.

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

namespace greedy::ui {

class GridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // Fixed: a write past the last row is accepted and never shown.
    // GrowOnWrite: such a write adds rows up to the one written.
    enum class Growth { Fixed, GrowOnWrite };

    // `rows` counts the header row.
    GridModel(int columns, int rows, Growth growth, QObject* parent = nullptr);

    // The header row and column 0 are painted in `fixed`; the header row
    // uses the grid's own font and text colour.
    void SetFixedLook(const QColor& fixed, const QFont& font, const QColor& text);

    // Column and row count from 0 as in the grid; row 0 is the header. A
    // column outside the grid or a negative row throws std::out_of_range,
    // as for every output (see logic/outputs.h); a row past the last one
    // is handled as `Growth` says.
    void SetCell(int column, int row, const QString& text);

    // Tells the views about everything written since the last Flush, and
    // returns the last grid row given a non-empty text since then among the
    // rows the grid shows (0: none).
    int Flush();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void Check(int column, int row) const;
    QString SpokenCell(int column, int row) const;
    std::size_t Slot(int column, int row) const;
    void Grow(int lastRow);
    void MarkDirty(int column, int row);

    int columns_;
    int rows_;
    Growth growth_;
    std::vector<QString> texts_; // rows_ x columns_, row-major
    QColor fixed_;
    QFont headerFont_;
    QColor headerText_;

    bool headerDirty_ = false;
    int dirtyTop_ = 0; // grid rows; empty while dirtyTop_ > dirtyBottom_
    int dirtyBottom_ = -1;
    int dirtyLeft_ = 0;
    int dirtyRight_ = -1;
    int newestRow_ = 0;
};

} // namespace greedy::ui
