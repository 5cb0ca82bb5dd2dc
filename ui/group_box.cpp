#include "ui/group_box.h"

#include "ui/frame.h"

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
    QRect area = geometry();
    for (const QWidget* widget = parentWidget(); widget != nullptr; widget = widget->parentWidget()) {
        if (widget->isWindow() || widget->autoFillBackground()) {
            const QBrush& brush = widget->palette().brush(widget->backgroundRole());
            if (brush.style() == Qt::SolidPattern && brush.color().alpha() == 255)
                return brush.color();
            break;
        }
        // Between the box and the filled background only controls that draw
        // nothing there: plain containers, and panels whose frame lies
        // outside the box.
        const auto* frame = dynamic_cast<const Frame*>(widget);
        const bool drawsNothingHere = widget->metaObject() == &QWidget::staticMetaObject
            || (frame != nullptr && frame->contentsRect().contains(area));
        if (!drawsNothingHere)
            break;
        area.translate(widget->pos());
    }
    return Qt::transparent;
}

void GroupBox::SetOpaque(bool opaque)
{
    if (testAttribute(Qt::WA_OpaquePaintEvent) != opaque)
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

// What lies behind the box may have changed: until it is measured again the
// window paints it, as for any group box.
bool GroupBox::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::ParentChange:
    case QEvent::Move:
        inside_.measured = false;
        SetOpaque(false);
        break;
    default:
        break;
    }
    return QGroupBox::event(event);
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
    key.font = font();
    key.title = option.text;
    key.state = static_cast<int>(option.state);
    key.style = style();
    const bool sameKey = inside_.measured && key.size == inside_.size && key.behind == inside_.behind
        && key.palette == inside_.palette && key.font == inside_.font && key.title == inside_.title
        && key.state == inside_.state && key.style == inside_.style;
    const bool paintsBehind = testAttribute(Qt::WA_OpaquePaintEvent);
    if (!sameKey) {
        inside_ = behind.alpha() == 255 && devicePixelRatio() == 1 ? Measure(key) : key;
        SetOpaque(!inside_.rect.isEmpty());
    }

    QPainter painter(this);
    if (!inside_.rect.isEmpty() && inside_.rect.contains(event->region().boundingRect())) {
        for (const QRect& part : event->region())
            painter.fillRect(part, inside_.colour);
        return;
    }
    if (paintsBehind) {
        if (inside_.rect.isEmpty()) {
            // The background stopped being one colour since the last paint,
            // and the window did not paint it this time: it will next time.
            parentWidget()->update(geometry());
        } else {
            for (const QRect& part : event->region())
                painter.fillRect(part, behind);
        }
    }
    painter.end();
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
