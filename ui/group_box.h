#pragma once
// A group box that fills its plain inside instead of drawing its frame.
//
// Every press of a cell button and every cell a step changes repaints the
// part of GroupBox1 behind it, because the buttons and panels have rounded
// or open corners. The style draws a group box as a whole: it measures the
// title and stretches the frame picture over the full box each time, even
// when only a 40 x 40 square of the inside is to be repainted, and that cost
// as much as the rest of a step together. Inside its frame a box is one
// colour, so a repaint that lies wholly there is that colour.
//
// The colour is not assumed: when the box is first painted, and again
// whenever anything that shapes its picture changes, it is drawn over the
// colour behind it in strips (to keep memory flat), each strip laid down as
// the paint, and the largest rectangle of one colour round its centre is
// read back. Measured, the box also paints
// the plain background behind itself, so that Qt need not paint the window
// under it first. Where the background behind the box is not one opaque
// colour, where a control between the box and the window draws under it, or
// where the screen is scaled, the box paints as any group box does.

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;
class QStyle;

namespace greedy::ui {

class GroupBox final : public QGroupBox {
public:
    GroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

    // The rectangle filled with one colour in place of drawing, empty while
    // the box paints as a plain group box. Measured when next painted.
    QRect PlainInside() const { return inside_.rect; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Inside {
        // What the picture depends on.
        QSize size;
        QRgb behind = 0;
        qint64 palette = 0;
        QFont font;
        QString title;
        int state = 0;
        const QStyle* style = nullptr;
        // What was read back from it.
        QRect rect;
        QColor colour;
        bool measured = false;

        bool SameLook(const Inside& other) const;
    };

    // The colour Qt fills behind this box: that of the nearest ancestor that
    // fills its background. Transparent where that is not one opaque colour,
    // or where a control between draws under the box.
    QColor Behind() const;
    // What shapes the box's picture now; `behind` is set to Behind().
    Inside CurrentLook(QColor& behind) const;
    bool Measure(const Inside& look, QPainter& painter);
    // Paints its own background exactly while it has measured its inside.
    void SetOpaque(bool opaque);

    Inside inside_;
};

} // namespace greedy::ui
