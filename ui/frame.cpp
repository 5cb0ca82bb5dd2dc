/*
 * Returns early when the bounding box of the repaint lies within the contents rectangle.
 */
#include "ui/frame.h"

#include <QPaintEvent>

namespace greedy::ui {

void Frame::paintEvent(QPaintEvent* event)
{
    if (contentsRect().contains(event->region().boundingRect()))
        return;
    QFrame::paintEvent(event);
}

} // namespace greedy::ui
