#pragma once
// Pictures of the window for the window tests: what Qt last put in its
// backing store, the window drawn anew, the places two pictures differ, and
// the glyph a button shows.

#include "form/design.h"

#include <QBackingStore>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <qpa/qplatformbackingstore.h>

namespace greedy::testing {

// What the window shows: the pixels of its last repaints.
inline QImage Shown(QWidget& window)
{
    return window.backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
}

// The window drawn whole, now.
inline QImage DrawnAnew(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Where two pictures differ, for a failure message; empty when they are alike.
inline QString Difference(const QImage& one, const QImage& other)
{
    if (one.size() != other.size())
        return QStringLiteral("%1 x %2 pixels against %3 x %4")
            .arg(one.width())
            .arg(one.height())
            .arg(other.width())
            .arg(other.height());
    const QImage a = one.convertToFormat(QImage::Format_RGB32);
    const QImage b = other.convertToFormat(QImage::Format_RGB32);
    QRect area;
    long pixels = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] != rowB[x]) {
                ++pixels;
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    if (pixels == 0)
        return {};
    return QStringLiteral("%1 pixels differ within %2,%3 %4 x %5 (device pixels)")
        .arg(pixels)
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

// The SVG file of `glyph` in the checkout's data/glyphs, read where the
// test runs rather than from what the program built in.
inline QString GlyphPath(form::Glyph glyph)
{
    return QStringLiteral(GREEDY_GLYPHS_DIR "/") + QString::fromStdString(form::GlyphFile(glyph));
}

// Whether `picture` has a pixel that is not wholly transparent.
inline bool ShowsPixels(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

// Whether `button` shows exactly `glyph` (a picture in device pixels) as
// its icon: drawn over the face the button shows with a clear icon of the
// same size in its place, the glyph gives the button's picture, and nothing
// else differs.
inline bool ShowsGlyph(QPushButton* button, const QImage& glyph)
{
    const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QIcon icon = button->icon();
    QPixmap clear(glyph.size());
    clear.fill(Qt::transparent);
    button->setIcon(QIcon(clear));
    const QImage bare = button->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    button->setIcon(icon);

    // Where the glyph changed the face.
    QRect changed;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != bare.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    if (changed.isEmpty() || changed.width() > glyph.width() || changed.height() > glyph.height())
        return false;
    for (int top = changed.bottom() + 1 - glyph.height(); top <= changed.top(); ++top) {
        for (int left = changed.right() + 1 - glyph.width(); left <= changed.left(); ++left) {
            const QRect place(left, top, glyph.width(), glyph.height());
            if (!bare.rect().contains(place))
                continue;
            QImage composed = bare.copy(place);
            QPainter painter(&composed);
            painter.drawImage(0, 0, glyph);
            painter.end();
            if (composed == shown.copy(place))
                return true;
        }
    }
    return false;
}

} // namespace greedy::testing
