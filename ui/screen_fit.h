#pragma once
// Places the window on small screens. The window was laid out for a large
// screen; on a laptop or projector its designed place and size would put the
// right column and the status bar off the screen.

#include <QMargins>
#include <QRect>

class QWidget;

namespace greedy::ui {

// Where the window goes: `position` is the top-left corner of its frame (as
// QWidget::move takes it), `client` the size of its client area.
struct WindowPlace {
    QPoint position;
    QSize client;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// The frame the window was designed with: 1366 x 865 outside around a
// 1350 x 827 client area, i.e. 8 px at the sides and bottom and a 30 px
// title bar. Used as long as the real frame is not known.
inline constexpr QMargins DesignedFrame{8, 30, 8, 8};

// The designed place when the designed frame around `designed` (client area,
// its top-left corner the frame's position) lies inside `available`.
// Otherwise the frame is shrunk to at most the available size and moved the
// shortest way into `available`; the client area shrinks with it, but never
// below `minimumClient`.
WindowPlace FitToArea(const QRect& designed, const QMargins& frame, const QRect& available,
                      const QSize& minimumClient = {1, 1});

// Puts `window` at `designed` (client area at the frame's position), fitted to
// the available area of the screen that holds the designed position. Before
// the window is first shown its frame is estimated as DesignedFrame. Right
// after the first show the place is checked again against the frame the
// window manager gave it, if one can be measured by then: a frame thicker
// than the estimate would push the window off the screen, a thinner one gives
// the client area back what the estimate took. A place given to the window
// after this call and before the show is kept.
void FitToScreen(QWidget* window, const QRect& designed);

} // namespace greedy::ui
