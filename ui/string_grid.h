#pragma once
// A string grid: a read-only table whose first row and column are drawn in a
// fixed colour, with a current cell that the mouse and the arrow keys move
// and extend to a block.

#include "form/design.h"
#include "ui/grid_model.h"

#include <QColor>
#include <QFont>
#include <QTableView>

namespace greedy::ui {

class StringGrid final : public QTableView {
    Q_OBJECT
public:
    // Texts in `font` and `text`, the rest as `design` has it.
    StringGrid(const QString& name, const form::GridDesign& design, const QFont& font, const QColor& text,
               QWidget* parent);

    GridModel& Model() { return model_; }
    const GridModel& Model() const { return model_; }

    // Shows what was written since the last Flush. A grid that follows new
    // rows then scrolls just far enough to show the last row given a text,
    // so that a step or a profile is never written out of sight.
    void Flush();

    // The index of `index`'s cell among the grid's accessible children.
    int AccessibleChild(const QModelIndex& index) const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void TellCurrentCell();
    void ScrollToShow(int row);

    GridModel model_;
    bool followsNewRows_ = false;
    int rowHeight_ = 0;
};

} // namespace greedy::ui
