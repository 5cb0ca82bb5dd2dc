/*
 * Turns the design table's fonts and glyph names into Qt objects, sets single palette colours, and
 * wraps an icon file in an engine that puts off loading it. Requests for names, sizes, pixmaps and
 * painting go through the engine's one private accessor, which makes the real QIcon on first use
 * and keeps it for later ones. The null check, the key and cloning get by without it.
 */
#include "ui/window_style.h"

#include "ui/form_design.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <optional>
#include <string>

namespace greedy::ui {

namespace {

// Stands in for the icon of a file until the icon is first asked for
// pixels, sizes or names, then hands every request on to it.
class IconWhenDrawnEngine final : public QIconEngine {
public:
    explicit IconWhenDrawnEngine(const QString& file) : file_(file) {}

    // The copy takes the file name only, so it makes an icon of its own even where this engine
    // already has one.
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
        // A ratio of 1.0 keeps `size` a count of real pixels, whatever the screen's density.
        return Icon().pixmap(size, 1.0, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // QIcon::pixmap takes device-independent pixels and multiplies by the ratio itself: 64 x
        // 64 at scale 2 asks for 32 x 32 at ratio 2.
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

QIcon GlyphIcon(form::Glyph glyph)
{
    const std::string file = form::GlyphFile(glyph);
    if (file.empty())
        return {};
    return QIcon(QStringLiteral(":/glyphs/") + ToQString(file));
}

QFont WindowFont()
{
    QFont font = ToQFont(form::WindowFont());
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    // Changing a copy of the widget's present palette leaves its other roles as they were.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, role, colour);
    widget->setPalette(palette);
}

} // namespace greedy::ui
