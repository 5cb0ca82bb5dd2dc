/*
 * Draws the count of each rank class as a bar and gives screen readers the same summary as text.
 * SetRanks copies the counts, renews the description and asks for a repaint; paintEvent works from
 * that copy and the widget's current size, font and palette. The constructor goes through SetRanks
 * too, so a description is set from the start.
 */
#include "ui/rank_chart.h"

#include "form/design.h"
#include "form/experiment_design.h"
#include "logic/messages.h"
#include "ui/form_design.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace greedy::ui {

RankChart::RankChart(QWidget* parent) : QWidget(parent)
{
    const form::ExperimentViewDesign& design = form::ExperimentView();
    setObjectName(ToQString(design.chartName));
    setAccessibleName(ToQString(design.chartCaption));
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background before a paint, so paintEvent has to fill the whole
    // widget first or old bars would remain.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetRanks({});
}

void RankChart::SetRanks(const ExperimentSummary& summary)
{
    ranks_ = summary.ranks;
    setAccessibleDescription(QString::fromStdString(RankChartDescription(summary)));
    update();
}

QSize RankChart::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {RankClasses * (metrics.horizontalAdvance(QStringLiteral("000")) + 4), 8 * metrics.height()};
}

// Bars scaled to the largest class, the count above each bar and the class
// below it; nothing but axis and labels before the first terrain.
void RankChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    // The top margin holds the count over the tallest bar, which starts 2 pixels below the
    // widget's edge; the bottom one holds the class names.
    const QRect plot = rect().adjusted(4, line + 4, -4, -(line + 6));
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    const int most = *std::max_element(ranks_.begin(), ranks_.end());
    const double slot = static_cast<double>(plot.width()) / RankClasses;
    const QColor bar = ToQColor(form::Blue);
    const QColor text = palette().color(QPalette::Text);

    painter.setPen(text);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (int i = 0; i < RankClasses; ++i) {
        const int count = ranks_[static_cast<std::size_t>(i)];
        // The slot stays fractional and each start is cut on its own, so the error does not add
        // up: slots of 20.5 start at 0, 20, 41 and 61.
        const int left = plot.left() + static_cast<int>(i * slot);
        const int width = std::max(1, static_cast<int>(slot) - 3);
        // With a plot 100 pixels high and a largest count of 20, a count of 5 gives 25 pixels. A
        // largest count of 0 would divide by zero.
        const int height = most == 0 ? 0 : static_cast<int>(static_cast<double>(plot.height()) * count / most);
        if (height > 0)
            painter.fillRect(left + 1, plot.bottom() - height + 1, width, height, bar);
        const QRect column(left, 0, static_cast<int>(slot), line);
        // A count too wide for its bar would be cut: the table has it.
        const QString shown = QString::number(count);
        if (count > 0 && metrics.horizontalAdvance(shown) <= column.width()) {
            painter.drawText(column.translated(0, plot.bottom() - height - line - 1), Qt::AlignHCenter | Qt::AlignBottom,
                             shown);
        }
        const QString name = i + 1 < RankClasses ? QString::fromStdString(RankClassName(i + 1))
                                                 : ToQString(form::ExperimentView().chartLastClass);
        painter.drawText(column.translated(0, plot.bottom() + 3), Qt::AlignHCenter | Qt::AlignTop, name);
    }
}

} // namespace greedy::ui
