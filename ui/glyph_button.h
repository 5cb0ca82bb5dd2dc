#pragma once
// A push button with a glyph and a caption: the window's bitmap buttons.
//
// The style draws such a button from scratch at every repaint: its bevel,
// its glyph, and its caption, which it first measures to place the glyph
// beside it. The keyboard focus passes through "Schließen" twice on every
// step of a walk, and drawing it twice cost a seventh of the step. Its look
// changes only with its state, so the button keeps the picture of each look
// it has shown and lays that down. The style draws the caption and glyph on
// the bevel's opaque face, so the picture holds exactly what drawing the
// button would give (compared with a stock button in the tests); where the
// style is not known to do so, or the screen is scaled, the button paints
// as any push button does.

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QSize>
#include <QString>

#include <vector>

class QStyleOptionButton;

namespace greedy::ui {

// The style whose push buttons are a bevel laid down as a picture with the
// label drawn on its opaque face, and no focus frame of their own.
bool StyleLaysDownButtons(const QStyle* style);

// `element` of `button` in the state `option` says, drawn by its style alone
// into a clear picture of the button's size, with the font, pen and brush
// the button's own painting starts with.
QPixmap DrawnAlone(const QPushButton* button, QStyle::ControlElement element, const QStyleOptionButton& option);

class GlyphButton final : public QPushButton {
public:
    GlyphButton(const QIcon& icon, const QString& text, QWidget* parent) : QPushButton(icon, text, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look {
        QSize size;
        int state = 0;
        int features = 0;
        qint64 palette = 0;
        QString text;
        qint64 icon = 0;
        QSize iconSize;
        QFont font;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        const QStyle* style = nullptr;
        bool operator==(const Look&) const = default;
    };
    struct Face {
        Look look;
        QPixmap picture;
    };

    // Enabled, disabled, pressed, with the focus, default or not: a handful.
    static constexpr std::size_t MostFaces = 8;
    std::vector<Face> faces_;
};

} // namespace greedy::ui
