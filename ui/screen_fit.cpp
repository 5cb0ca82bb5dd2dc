#include "ui/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace greedy::ui {

namespace {

// Shortest move of [start, start + length) into [low, high): towards the
// low end when it cannot fit at all.
int Clamp(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

QScreen* ScreenAt(const QPoint& position, const QWidget* window)
{
    if (QScreen* screen = QGuiApplication::screenAt(position))
        return screen;
    if (QScreen* screen = window->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

QMargins FrameOf(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void Apply(QWidget* window, const WindowPlace& place)
{
    window->resize(place.client);
    window->move(place.position);
}

// Checks the place once more after the first show, when the frame the window
// manager gave the window can be measured.
class FirstShowCheck final : public QObject {
public:
    FirstShowCheck(QWidget* window, const QRect& designed, const WindowPlace& placed)
        : QObject(window), window_(window), designed_(designed), placed_(placed)
    {
        window->installEventFilter(this);
    }

protected:
    // A window manager frames the window before it first appears on the
    // screen; its frame can be measured from then on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            window_->removeEventFilter(this);
            if (QWindow* handle = window_->windowHandle(); handle != nullptr && !handle->isExposed())
                handle->installEventFilter(this);
            else
                QTimer::singleShot(0, this, [this] { Recheck(); });
        } else if (event->type() == QEvent::Expose && window_ != nullptr && watched == window_->windowHandle()
                   && window_->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { Recheck(); });
        }
        return false;
    }

private:
    void Recheck()
    {
        // No frame measured: no window manager, or it has not framed the
        // window yet. The estimate the window was placed with stays.
        const QMargins frame = window_ != nullptr ? FrameOf(window_) : QMargins();
        // A place given to the window since it was fitted is left alone.
        if (window_ != nullptr && window_->isVisible() && !frame.isNull()
            && WindowPlace{window_->pos(), window_->size()} == placed_) {
            QScreen* screen = window_->screen() != nullptr ? window_->screen() : ScreenAt(designed_.topLeft(), window_);
            const WindowPlace place = screen != nullptr ? FitToArea(designed_, frame, screen->availableGeometry(),
                                                                    window_->minimumSize().expandedTo({1, 1}))
                                                        : placed_;
            if (place != placed_)
                Apply(window_, place);
        }
        deleteLater();
    }

    QPointer<QWidget> window_;
    QRect designed_;
    WindowPlace placed_;
};

} // namespace

WindowPlace FitToArea(const QRect& designed, const QMargins& frame, const QRect& available,
                      const QSize& minimumClient)
{
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QRect outer(designed.topLeft(), designed.size() + frameSize);
    if (available.contains(outer))
        return {designed.topLeft(), designed.size()};

    const QSize client = (outer.size().boundedTo(available.size()) - frameSize).expandedTo(minimumClient);
    const QSize outerSize = client + frameSize;
    return {{Clamp(outer.left(), outerSize.width(), available.left(), available.left() + available.width()),
             Clamp(outer.top(), outerSize.height(), available.top(), available.top() + available.height())},
            client};
}

void FitToScreen(QWidget* window, const QRect& designed)
{
    const QScreen* screen = ScreenAt(designed.topLeft(), window);
    const QMargins frame = window->isVisible() ? FrameOf(window) : DesignedFrame;
    const QSize minimum = window->minimumSize().expandedTo({1, 1});
    const WindowPlace place = screen != nullptr ? FitToArea(designed, frame, screen->availableGeometry(), minimum)
                                                : WindowPlace{designed.topLeft(), designed.size()};
    Apply(window, place);
    if (!window->isVisible())
        new FirstShowCheck(window, designed, place);
}

} // namespace greedy::ui
