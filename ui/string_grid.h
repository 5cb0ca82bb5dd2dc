#pragma once
// A string grid: a read-only table whose first row and column are drawn in a
// fixed colour, with a current cell that the mouse and the arrow keys move
// and extend to a block.

#include "ui/grid_model.h"

#include <QColor>
#include <QFont>
#include <QTableView>

#include <optional>

namespace greedy::ui {

struct GridLook {
    QFont font;
    QColor text;
    QColor fixed;
    std::optional<QColor> background; // the platform's default when empty
    int columnWidth = 64;
};

class StringGrid final : public QTableView {
    Q_OBJECT
public:
    static constexpr int RowHeight = 24;

    // `rows` counts the header row.
    StringGrid(const QString& name, int columns, int rows, GridModel::Growth growth, const GridLook& look,
               QWidget* parent);

    GridModel& Model() { return model_; }
    const GridModel& Model() const { return model_; }

    // A grid that follows new rows scrolls, at each Flush, just far enough
    // to show the last row given a text, so that a step or a profile is
    // never written out of sight.
    void SetFollowsNewRows(bool follows) { followsNewRows_ = follows; }
    // Shows what was written since the last Flush.
    void Flush();

    // The index of `index`'s cell among the grid's accessible children.
    int AccessibleChild(const QModelIndex& index) const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void TellCurrentCell();

    GridModel model_;
    bool followsNewRows_ = false;
};

} // namespace greedy::ui
