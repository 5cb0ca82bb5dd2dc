#include "ui/window_style.h"

#include "ui/form_design.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <array>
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

// An icon engine that hands the drawing requests on to a Qt icon of its
// own, the one `Source` gives for a size in device pixels.
class ForwardingIconEngine : public QIconEngine {
public:
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Source(size).actualSize(size, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Source(size).pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        const QSize logical = scale > 0 ? size / scale : size;
        return Source(size).pixmap(logical, scale, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
        Source(rect.size() * ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

protected:
    virtual QIcon& Source(const QSize& devicePixels) = 0;
};

// A stock glyph that Qt's common style builds from one picture file per
// size. Qt's icon draws a requested size from the smallest picture that
// covers it (or the largest, when none does) and scales that down; this
// engine reads each picture only when a request first needs it, keeps the
// pictures read in a Qt icon of its own and lets that icon draw them. Since
// the picture chosen for a size is always among those read, the icon of its
// own picks the same picture as the full set would, so every pixel, and the
// greyed glyph of a disabled button, comes out as the style's icon would.
class StockGlyphEngine final : public ForwardingIconEngine {
public:
    static constexpr std::array<int, 3> Sides{16, 32, 128};

    explicit StockGlyphEngine(const QString& stem) : stem_(stem) {}

    static QString File(const QString& stem, int side) { return stem + QString::number(side) + QStringLiteral(".png"); }

    QIconEngine* clone() const override { return new StockGlyphEngine(stem_); }
    QString key() const override { return QStringLiteral("greedy-stock-glyph"); }
    bool isNull() override { return false; }

    // Only the pictures themselves know their sizes (the 128 px OK picture
    // is 126 px high): all are read when the sizes are asked for, which no
    // button does.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        for (std::size_t index = 0; index < Sides.size(); ++index)
            Read(index);
        return pictures_.availableSizes(mode, state);
    }

protected:
    // The pictures read so far, with the one the full set would draw `size`
    // from among them. Qt compares areas; a picture that is not quite square
    // (the largest, see above) changes nothing, as the largest is taken
    // whenever no picture covers the size.
    QIcon& Source(const QSize& size) override
    {
        const qint64 wanted = qint64(size.width()) * size.height();
        const auto covering = std::find_if(Sides.begin(), Sides.end(),
                                           [wanted](int side) { return qint64(side) * side >= wanted; });
        Read(covering != Sides.end() ? std::size_t(covering - Sides.begin()) : Sides.size() - 1);
        return pictures_;
    }

private:
    void Read(std::size_t index)
    {
        if (read_[index])
            return;
        read_[index] = true;
        pictures_.addFile(File(stem_, Sides[index]));
    }

    QString stem_;
    QIcon pictures_;
    std::array<bool, Sides.size()> read_{};
};

// Stands in for the icon of a file until the icon is first asked for
// pixels, sizes or names, then hands every request on to it.
class IconWhenDrawnEngine final : public ForwardingIconEngine {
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

protected:
    QIcon& Source(const QSize&) override { return Icon(); }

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

// Where Qt's common style finds the picture files of `which`, if it takes
// the glyph from them here; empty where it would do otherwise (a style of its
// own, or an icon theme that the style asks first).
QString StockGlyphStem(QStyle::StandardPixmap which, const QWidget* widget)
{
    const QStyle* style = widget->style();
    if (style == nullptr || style->name().compare(u"fusion", Qt::CaseInsensitive) != 0)
        return {};
    if (QGuiApplication::desktopSettingsAware() && !QIcon::themeName().isEmpty())
        return {};
    QString name;
    switch (which) {
    case QStyle::SP_DialogCloseButton:
        name = QStringLiteral("close");
        break;
    case QStyle::SP_DialogOkButton:
        name = QStringLiteral("ok");
        break;
    default:
        return {};
    }
    const QString stem = QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-%1-").arg(name);
    for (const int side : StockGlyphEngine::Sides) {
        if (!QFile::exists(StockGlyphEngine::File(stem, side)))
            return {};
    }
    return stem;
}

} // namespace

QIcon StockGlyph(QStyle::StandardPixmap which, const QWidget* widget)
{
    const QString stem = StockGlyphStem(which, widget);
    if (stem.isEmpty())
        return widget->style()->standardIcon(which, nullptr, widget);
    return QIcon(new StockGlyphEngine(stem));
}

QIcon IconWhenDrawn(const QString& file) { return QIcon(new IconWhenDrawnEngine(file)); }

QIcon RetryGlyph() { return QIcon(new RetryGlyphEngine); }

QFont PixelFont(const QString& family, int pixels, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont WindowFont()
{
    QFont font = ToQFont(form::WindowFont());
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    // Hundreds of cells take the same colour on the same inherited palette:
    // the palette made for one is kept for the next, which then need not copy
    // it and change it again.
    struct Made {
        qint64 from;
        QPalette::ColorRole role;
        QColor colour;
        QPalette palette;
    };
    static std::optional<Made> last;
    const QPalette& current = widget->palette();
    if (!last || last->from != current.cacheKey() || last->role != role || last->colour != colour) {
        QPalette palette = current;
        palette.setColor(QPalette::All, role, colour);
        last = Made{current.cacheKey(), role, colour, palette};
    }
    widget->setPalette(last->palette);
}

} // namespace greedy::ui
