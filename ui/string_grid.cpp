#include "ui/string_grid.h"

#include "ui/window_style.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>

namespace greedy::ui {

namespace {

// The caption row of a grid. Its height is fixed and its sections have fixed
// widths, so nothing it would learn from measuring its captions can change
// its size; yet Qt's header measures every caption each time the table
// lays itself out, which the three grids do some forty times before the
// window is first painted. Its size is given instead.
class CaptionRow final : public QHeaderView {
public:
    explicit CaptionRow(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
    {
        setFixedHeight(StringGrid::RowHeight);
    }

    QSize sizeHint() const override { return {length(), StringGrid::RowHeight}; }
};

} // namespace

StringGrid::StringGrid(const QString& name, int columns, int rows, GridModel::Growth growth, const GridLook& look,
                       QWidget* parent)
    : QTableView(parent), model_(columns, rows, growth, this)
{
    setObjectName(name);
    model_.SetFixedLook(look.fixed, look.font, look.text);

    setFont(look.font);
    SetColour(this, QPalette::Text, look.text);
    if (look.background)
        SetColour(this, QPalette::Base, *look.background);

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
    auto* header = new CaptionRow(this);
    setHorizontalHeader(header);
    header->setMinimumSectionSize(0);
    header->setDefaultSectionSize(look.columnWidth);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QHeaderView* rowsHeader = verticalHeader();
    rowsHeader->setMinimumSectionSize(0);
    rowsHeader->setDefaultSectionSize(RowHeight);
    rowsHeader->setSectionResizeMode(QHeaderView::Fixed);
    rowsHeader->hide();

    // The model comes last: with the row header already hidden and the
    // sections fixed, the view never measures the rows' header texts (it
    // would measure up to 200 of them at each layout).
    setModel(&model_);
    setCurrentIndex(model_.index(0, 1));
}

void StringGrid::Flush()
{
    const int newest = model_.Flush();
    if (!followsNewRows_ || newest == 0)
        return;
    // Rows just added reach the scroll bar's range only at the next layout.
    executeDelayedItemsLayout();
    scrollTo(model_.index(newest - 1, 1), QAbstractItemView::EnsureVisible);
}

} // namespace greedy::ui
