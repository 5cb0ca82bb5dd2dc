#pragma once
// Ends a start-up measurement: once the window is first exposed and has been
// painted, prints the moment (CLOCK_MONOTONIC, nanoseconds, one line on
// stdout) and leaves the event loop. The runner reads that line to tell the
// time to the first picture apart from the time to exit.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace greedy::bench {

class QuitWhenFirstShown final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Expose) {
            const auto* window = qobject_cast<QWindow*>(watched);
            if (window != nullptr && window->isExposed()) {
                seen_ = true;
                // Queued: the expose event paints the window first.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [] {
                        timespec now{};
                        clock_gettime(CLOCK_MONOTONIC, &now);
                        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                        std::fflush(stdout);
                        QCoreApplication::quit();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace greedy::bench
