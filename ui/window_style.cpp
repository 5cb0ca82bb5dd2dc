#include "ui/window_style.h"

#include "ui/form_design.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace greedy::ui {

namespace {

class RetryGlyphEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new RetryGlyphEngine; }
    QString key() const override { return QStringLiteral("greedy-retry"); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const bool greyed = mode == QIcon::Disabled;
        const QColor arrow = greyed ? QColor(160, 160, 160) : QColor(35, 110, 200);
        const QColor rim = greyed ? QColor(120, 120, 120) : QColor(20, 60, 130);
        const qreal side = std::min(rect.width(), rect.height());
        const QPointF centre = QRectF(rect).center();
        const qreal outer = side * 0.37;
        const qreal inner = side * 0.21;

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Each arrow: a band of a quarter and a half turn, its head pointing on round.
        for (const qreal start : {20.0, 200.0}) {
            const qreal sweep = 125.0;
            const qreal middle = (outer + inner) / 2;
            QPainterPath band;
            band.arcMoveTo(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), start);
            band.arcTo(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), start, sweep);
            const qreal tip = (start + sweep + 38.0) * std::numbers::pi / 180.0;
            const qreal base = (start + sweep) * std::numbers::pi / 180.0;
            const QPointF outward(std::cos(base), -std::sin(base));
            const qreal spread = (outer - inner) * 0.75;
            band.lineTo(centre + outward * (outer + spread));
            band.lineTo(centre + QPointF(std::cos(tip), -std::sin(tip)) * middle);
            band.lineTo(centre + outward * (inner - spread));
            band.arcTo(QRectF(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner), start + sweep, -sweep);
            band.closeSubpath();
            painter->setPen(QPen(rim, std::max<qreal>(1.0, side / 24.0)));
            painter->setBrush(arrow);
            painter->drawPath(band);
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }
};

// Stands in for the icon of a file until the icon is first asked for
// pixels, sizes or names, then hands every request on to it.
class IconWhenDrawnEngine final : public QIconEngine {
public:
    explicit IconWhenDrawnEngine(const QString& file) : file_(file) {}

    QIconEngine* clone() const override { return new IconWhenDrawnEngine(file_); }
    QString key() const override { return QStringLiteral("greedy-icon-when-drawn"); }
    // Asked as soon as the icon is given to a window: answered without
    // reading the picture.
    bool isNull() override { return !QFile::exists(file_); }

    QString iconName() override { return Icon().name(); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        const QSize logical = scale > 0 ? size / scale : size;
        return Icon().pixmap(logical, scale, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    QIcon& Icon()
    {
        if (!icon_)
            icon_ = QIcon(file_);
        return *icon_;
    }

    QString file_;
    std::optional<QIcon> icon_;
};

} // namespace

QIcon IconWhenDrawn(const QString& file) { return QIcon(new IconWhenDrawnEngine(file)); }

QIcon RetryGlyph() { return QIcon(new RetryGlyphEngine); }

QFont WindowFont()
{
    QFont font = ToQFont(form::WindowFont());
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, role, colour);
    widget->setPalette(palette);
}

} // namespace greedy::ui
