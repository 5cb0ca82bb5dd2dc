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

// Rows drawn or filled at a time. Measuring, the whole box at once would be
// a picture of megabytes, all touched at start-up. And Qt hands a fill of 96
// rows or more to its thread pool in pieces and waits for them: here that
// took longer than filling the rows on the spot (start-up 5 % slower).
constexpr int StripRows = 90;

// Fills `rect` a band of rows at a time (see StripRows).
void FillInBands(QPainter& painter, const QRect& rect, const QColor& colour)
{
    for (int top = rect.top(); top <= rect.bottom(); top += StripRows)
        painter.fillRect(QRect(rect.left(), top, rect.width(), std::min(StripRows, rect.bottom() + 1 - top)), colour);
}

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

GroupBox::Inside GroupBox::CurrentLook(QColor& behind) const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    behind = Behind();
    Inside look;
    look.size = size();
    look.behind = behind.rgba();
    look.palette = option.palette.cacheKey();
    look.font = font();
    look.title = option.text;
    look.state = static_cast<int>(option.state);
    look.style = style();
    return look;
}

bool GroupBox::Inside::SameLook(const Inside& other) const
{
    return size == other.size && behind == other.behind && palette == other.palette && font == other.font
        && title == other.title && state == other.state && style == other.style;
}

void GroupBox::paintEvent(QPaintEvent* event)
{
    const bool paintsBehind = testAttribute(Qt::WA_OpaquePaintEvent);
    QColor behind;
    const Inside look = CurrentLook(behind);
    QPainter painter(this);
    if (!inside_.measured || !inside_.SameLook(look)) {
        // Measuring draws the box, so this paint is done by it.
        if (behind.alpha() == 255 && devicePixelRatio() == 1 && Measure(look, painter)) {
            SetOpaque(!inside_.rect.isEmpty());
            return;
        }
        inside_ = look;
        inside_.measured = true;
        SetOpaque(false);
    }

    if (!inside_.rect.isEmpty() && inside_.rect.contains(event->region().boundingRect())) {
        for (const QRect& part : event->region())
            FillInBands(painter, part, inside_.colour);
        return;
    }
    if (paintsBehind) {
        if (behind.alpha() == 255) {
            for (const QRect& part : event->region())
                FillInBands(painter, part, behind);
        } else {
            // The background stopped being one colour since the last paint,
            // and the window did not paint it this time: it will next time.
            parentWidget()->update(geometry());
        }
    }
    painter.end();
    QGroupBox::paintEvent(event);
}

// Draws the box over its background, strip by strip, and lays each strip
// down with `painter`: the box is painted as the style would paint it over
// that background. The plain inside is the run of the centre's colour
// through the centre of the middle row, extended up and down over the rows
// that have that colour all along it. False for a box too small to measure,
// which is then left unpainted.
bool GroupBox::Measure(const Inside& look, QPainter& painter)
{
    const int width = look.size.width();
    const int height = look.size.height();
    if (width < 3 || height < 3)
        return false;

    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const int centreX = width / 2;
    const int centreY = height / 2;

    QImage strip(width, StripRows, QImage::Format_RGB32);
    auto draw = [&](int top) {
        strip.fill(look.behind);
        QPainter onStrip(&strip);
        onStrip.setFont(font());
        onStrip.setPen(palette().color(foregroundRole()));
        onStrip.setRenderHint(QPainter::SmoothPixmapTransform);
        onStrip.translate(0, -top);
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &onStrip, this);
        onStrip.end();
        painter.drawImage(QPoint(0, top), strip);
    };
    auto row = [&](int y, int top) { return reinterpret_cast<const QRgb*>(strip.constScanLine(y - top)); };

    const int centreTop = centreY - centreY % StripRows;
    draw(centreTop);
    const QRgb* middle = row(centreY, centreTop);
    const QRgb colour = middle[centreX];
    const Run across = RunAround(middle, width, centreX, colour);
    const std::vector<QRgb> plain(middle + across.first, middle + across.last + 1);

    std::vector<bool> covered(static_cast<std::size_t>(height));
    auto check = [&](int top) {
        for (int y = top; y < std::min(top + StripRows, height); ++y)
            covered[static_cast<std::size_t>(y)] = std::equal(plain.begin(), plain.end(), row(y, top) + across.first);
    };
    check(centreTop);
    for (int top = 0; top < height; top += StripRows) {
        if (top != centreTop) {
            draw(top);
            check(top);
        }
    }

    int first = centreY;
    while (first > 0 && covered[static_cast<std::size_t>(first - 1)])
        --first;
    int last = centreY;
    while (last + 1 < height && covered[static_cast<std::size_t>(last + 1)])
        ++last;
    inside_ = look;
    inside_.measured = true;
    inside_.rect = QRect(QPoint(across.first, first), QPoint(across.last, last));
    inside_.colour = QColor::fromRgb(colour);
    return true;
}

} // namespace greedy::ui
