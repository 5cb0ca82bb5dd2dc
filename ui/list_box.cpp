#include "ui/list_box.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>

namespace greedy::ui {

namespace {

class FixedHeightDelegate final : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

} // namespace

ListBox::ListBox(const QString& name, int itemHeight, QWidget* parent) : QListWidget(parent)
{
    setObjectName(name);
    setItemDelegate(new FixedHeightDelegate(itemHeight, this));
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Repainted on its own when it moves, as in StringGrid.
    verticalScrollBar()->setAutoFillBackground(true);
}

void ListBox::Flush()
{
    if (!emptied_) {
        if (!pending_.isEmpty())
            addItems(pending_);
        pending_.clear();
        return;
    }
    emptied_ = false;

    // Items already there take the new texts. Each item would announce its
    // change on its own, and the view would handle 256 announcements; the
    // model is kept quiet instead and the whole range announced once.
    const int kept = std::min<int>(count(), static_cast<int>(pending_.size()));
    int firstChanged = kept;
    int lastChanged = -1;
    {
        const QSignalBlocker quiet(model());
        for (int i = 0; i < kept; ++i) {
            QListWidgetItem* row = item(i);
            if (row->text() == pending_[i])
                continue;
            row->setText(pending_[i]);
            firstChanged = std::min(firstChanged, i);
            lastChanged = i;
        }
    }
    if (firstChanged <= lastChanged)
        emit model()->dataChanged(model()->index(firstChanged, 0), model()->index(lastChanged, 0), {Qt::DisplayRole});
    while (count() > kept)
        delete takeItem(count() - 1);
    if (pending_.size() > kept)
        addItems(pending_.mid(kept));
    pending_.clear();
}

} // namespace greedy::ui
