#include "ui/string_grid.h"

#include "ui/form_design.h"
#include "ui/window_style.h"

#include <QAccessible>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>

#include <algorithm>

namespace greedy::ui {

namespace {

// The caption row of a grid. Its height is fixed and its sections have fixed
// widths, so nothing it would learn from measuring its captions can change
// its size; yet Qt's header measures every caption each time the table
// lays itself out, which the grids do many times before the window is first
// painted. Its size is given instead.
class CaptionRow final : public QHeaderView {
public:
    CaptionRow(int height, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), height_(height)
    {
        setFixedHeight(height);
    }

    QSize sizeHint() const override { return {length(), height_}; }

private:
    int height_;
};

} // namespace

StringGrid::StringGrid(const QString& name, const form::GridDesign& design, const QFont& font, const QColor& text,
                       QWidget* parent)
    : QTableView(parent),
      model_(design.columns, design.rows, design.growsOnWrite ? GridModel::Growth::GrowOnWrite : GridModel::Growth::Fixed,
             this),
      followsNewRows_(design.followsNewRows),
      rowHeight_(design.rowHeight)
{
    setObjectName(name);
    model_.SetFixedLook(ToQColor(design.fixed), font, text);

    setFont(font);
    SetColour(this, QPalette::Text, text);
    if (design.background)
        SetColour(this, QPalette::Base, ToQColor(*design.background));

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The bar covers its whole rectangle. Filling it tells Qt so: when it
    // moves (every new row of the step table moves it), it is repainted on
    // its own instead of together with the group box behind the grid.
    verticalScrollBar()->setAutoFillBackground(true);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    // Fixed section sizes also spare the view from measuring every row.
    auto* header = new CaptionRow(design.rowHeight, this);
    setHorizontalHeader(header);
    header->setMinimumSectionSize(0);
    header->setDefaultSectionSize(design.columnWidth);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QHeaderView* rowsHeader = verticalHeader();
    rowsHeader->setMinimumSectionSize(0);
    rowsHeader->setDefaultSectionSize(design.rowHeight);
    rowsHeader->setSectionResizeMode(QHeaderView::Fixed);
    rowsHeader->hide();
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem); // see ScrollToShow

    // The model comes last: with the row header already hidden and the
    // sections fixed, the view never measures the rows' header texts (it
    // would measure every visible one at each layout).
    setModel(&model_);
    for (std::size_t column = 0; column < design.captions.size(); ++column)
        model_.SetCell(static_cast<int>(column), 0, ToQString(design.captions[column]));
    model_.Flush();
    setCurrentIndex(model_.index(0, 1));
}

// Coming into the grid, a screen reader hears which cell is current: the
// view itself tells only of a current cell that changes. Qt tells of the
// grid's own focus after this handler; the cell comes after that.
void StringGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(this, &StringGrid::TellCurrentCell, Qt::QueuedConnection);
}

void StringGrid::TellCurrentCell()
{
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid())
        return;
    const int child = AccessibleChild(current);
    if (child < 0)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(child);
    QAccessible::updateAccessibility(&focus);
}

// Asked of the grid's accessible table, which counts the caption row and
// the hidden row header among its children.
int StringGrid::AccessibleChild(const QModelIndex& index) const
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(const_cast<StringGrid*>(this));
    QAccessibleTableInterface* cells = table != nullptr ? table->tableInterface() : nullptr;
    QAccessibleInterface* cell = cells != nullptr ? cells->cellAt(index.row(), index.column()) : nullptr;
    return cell != nullptr ? table->indexOfChild(cell) : -1;
}

void StringGrid::Flush()
{
    const int newest = model_.Flush();
    if (!followsNewRows_ || newest == 0)
        return;
    ScrollToShow(newest - 1);
}

// Every row has the same fixed height and the grid scrolls by whole rows, so
// the rows in view and the scroll bar's range follow from the row count
// alone. Qt's own way there (lay out the rows, then scroll to the cell)
// walks every row, which a grid of a hundred thousand profiles feels at each
// new one. The range is the one the grid's next layout sets anyway; rows
// just added reach the scroll bar only then.
void StringGrid::ScrollToShow(int row)
{
    QScrollBar* bar = verticalScrollBar();
    const int inView = std::max(1, viewport()->height() / rowHeight_);
    bar->setRange(0, std::max(0, model_.rowCount() - inView));
    if (row < bar->value())
        bar->setValue(row);
    else if (row >= bar->value() + inView)
        bar->setValue(row - inView + 1);
}

} // namespace greedy::ui
