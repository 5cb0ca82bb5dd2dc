#include "ui/group_box.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <vector>

namespace greedy::ui {

namespace {

// Rows drawn at a time while measuring: the whole box at once would be a
// picture of megabytes, all touched at start-up.
constexpr int StripRows = 32;

// Where the colour `colour` runs along one row, around column `centre`:
// the first and the last column of the run, or an empty run.
struct Run {
    int first = 0;
    int last = -1;
};

Run RunAround(const QRgb* row, int width, int centre, QRgb colour)
{
    if (row[centre] != colour)
        return {};
    int first = centre;
    while (first > 0 && row[first - 1] == colour)
        --first;
    int last = centre;
    while (last + 1 < width && row[last + 1] == colour)
        ++last;
    return {first, last};
}

} // namespace

QColor GroupBox::Behind() const
{
    for (const QWidget* widget = parentWidget(); widget != nullptr; widget = widget->parentWidget()) {
        if (!widget->isWindow() && !widget->autoFillBackground())
            continue;
        const QBrush& brush = widget->palette().brush(widget->backgroundRole());
        if (brush.style() == Qt::SolidPattern && brush.color().alpha() == 255)
            return brush.color();
        break;
    }
    return Qt::transparent;
}

void GroupBox::paintEvent(QPaintEvent* event)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QColor behind = Behind();
    Inside key;
    key.size = size();
    key.behind = behind.rgba();
    key.palette = option.palette.cacheKey();
    key.font = font().key();
    key.title = option.text;
    key.state = static_cast<int>(option.state);
    key.style = style();
    const bool sameKey = inside_.measured && key.size == inside_.size && key.behind == inside_.behind
        && key.palette == inside_.palette && key.font == inside_.font && key.title == inside_.title
        && key.state == inside_.state && key.style == inside_.style;
    if (!sameKey)
        inside_ = behind.alpha() == 255 && devicePixelRatio() == 1 ? Measure(key) : key;

    if (!inside_.rect.isEmpty() && inside_.rect.contains(event->region().boundingRect())) {
        QPainter painter(this);
        for (const QRect& part : event->region())
            painter.fillRect(part, inside_.colour);
        return;
    }
    QGroupBox::paintEvent(event);
}

// Draws the box over its background, strip by strip, and keeps for every
// row the run of the centre's colour through the centre column. The plain
// inside is the centre row's run, extended up and down over the rows whose
// run covers it.
GroupBox::Inside GroupBox::Measure(const Inside& key) const
{
    Inside measured = key;
    measured.measured = true;
    const int width = key.size.width();
    const int height = key.size.height();
    if (width < 3 || height < 3)
        return measured;

    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRgb behind = key.behind;
    const int centreX = width / 2;
    const int centreY = height / 2;

    QImage strip(width, StripRows, QImage::Format_RGB32);
    auto draw = [&](int top) {
        strip.fill(behind);
        QPainter painter(&strip);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(0, -top);
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
    };

    const int centreTop = centreY - centreY % StripRows;
    draw(centreTop);
    const QRgb colour = reinterpret_cast<const QRgb*>(strip.constScanLine(centreY - centreTop))[centreX];

    std::vector<Run> runs(static_cast<std::size_t>(height));
    for (int top = 0; top < height; top += StripRows) {
        if (top != centreTop)
            draw(top);
        for (int y = top; y < std::min(top + StripRows, height); ++y)
            runs[static_cast<std::size_t>(y)] =
                RunAround(reinterpret_cast<const QRgb*>(strip.constScanLine(y - top)), width, centreX, colour);
    }

    const Run across = runs[static_cast<std::size_t>(centreY)];
    auto covers = [&](int y) {
        const Run& run = runs[static_cast<std::size_t>(y)];
        return run.first <= across.first && run.last >= across.last;
    };
    int first = centreY;
    while (first > 0 && covers(first - 1))
        --first;
    int last = centreY;
    while (last + 1 < height && covers(last + 1))
        ++last;
    measured.rect = QRect(QPoint(across.first, first), QPoint(across.last, last));
    measured.colour = QColor::fromRgb(colour);
    return measured;
}

} // namespace greedy::ui
