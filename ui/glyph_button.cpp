/*
 * Paints a push button from a small store of pictures, one for each look. A paint event gathers
 * the look from the style option and searches the store; on a miss the style draws the button once
 * into a clear pixmap, which is stored and then laid down as on a hit.
 */
#include "ui/glyph_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace greedy::ui {

bool StyleLaysDownButtons(const QStyle* style)
{
    return style != nullptr && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

QPixmap DrawnAlone(const QPushButton* button, QStyle::ControlElement element, const QStyleOptionButton& option)
{
    QPixmap picture(option.rect.size());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(button->font());
    painter.setPen(button->palette().color(button->foregroundRole()));
    painter.setBrush(button->palette().brush(button->backgroundRole()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture has its own origin, so the copy's rectangle moves there; the caller's option
    // stays as it was.
    QStyleOptionButton at = option;
    at.rect.moveTopLeft(QPoint(0, 0));
    button->style()->drawControl(element, &at, &painter, button);
    return picture;
}

void GlyphButton::paintEvent(QPaintEvent* event)
{
    if (!StyleLaysDownButtons(style()) || devicePixelRatio() != 1) {
        QPushButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    // Palette and icon enter by cache key, which avoids comparing their contents.
    const Look look{option.rect.size(),  static_cast<int>(option.state), static_cast<int>(option.features),
                    option.palette.cacheKey(), option.text, option.icon.cacheKey(), option.iconSize, font(),
                    option.direction,     style()};

    const QPixmap* picture = nullptr;
    for (const Face& face : faces_) {
        if (face.look == look)
            picture = &face.picture;
    }
    if (picture == nullptr) {
        // A palette, font or style that changed leaves faces never shown again.
        if (faces_.size() >= MostFaces)
            faces_.clear();
        faces_.push_back({look, DrawnAlone(this, QStyle::CE_PushButton, option)});
        // Taken only after push_back, which may move the stored faces.
        picture = &faces_.back().picture;
    }
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), *picture);
}

} // namespace greedy::ui
