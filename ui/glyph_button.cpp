#include "ui/glyph_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace greedy::ui {

bool StyleLaysDownButtons(const QStyle* style)
{
    return style != nullptr && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void GlyphButton::paintEvent(QPaintEvent* event)
{
    if (!StyleLaysDownButtons(style()) || devicePixelRatio() != 1) {
        QPushButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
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
        QPixmap face(option.rect.size());
        face.fill(Qt::transparent);
        QPainter painter(&face);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.setBrush(palette().brush(backgroundRole()));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        painter.end();
        faces_.push_back({look, face});
        picture = &faces_.back().picture;
    }
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), *picture);
}

} // namespace greedy::ui
