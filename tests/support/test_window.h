#pragma once
// The window on terrains the test chose, the waits for it to appear, and
// what a test needs to know that an input has had its whole effect.

#include "support/scripted_heights.h"
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include <utility>
#include <vector>

namespace greedy::testing {

// Shows `window` and waits until the platform has put it on the screen;
// false where it never comes.
[[nodiscard]] inline bool ShowExposed(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Shows `window` and waits until it is the active window, the one that keys
// go to; false where it never becomes active.
[[nodiscard]] inline bool ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// The window on `terrains`, handed out one after the other as ScriptedHeights
// does: the first at start-up, the next with each new profile. Draw `failAt`
// fails (0: none). The window is not shown until the test asks.
class TestWindow {
public:
    using DecimalPointSource = ui::MainWindow::DecimalPointSource;

    explicit TestWindow(std::vector<TerrainHeights> terrains,
                        DecimalPointSource decimalPoint = ui::MainWindow::SystemDecimalPoint, long failAt = 0)
        : heights(std::move(terrains), failAt), form(heights, std::move(decimalPoint))
    {
    }
    // One terrain for every profile.
    explicit TestWindow(TerrainHeights terrain, DecimalPointSource decimalPoint = ui::MainWindow::SystemDecimalPoint,
                        long failAt = 0)
        : TestWindow(std::vector<TerrainHeights>{std::move(terrain)}, std::move(decimalPoint), failAt)
    {
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    // Call as QVERIFY(window.Show()): a window that never appears fails the test.
    [[nodiscard]] bool Show() { return ShowExposed(form); }
    [[nodiscard]] bool ShowActive() { return testing::ShowActive(form); }

    ScriptedHeights heights; // made before the window, which draws from it
    ui::MainWindow form;
};

// Those of `buttons` that are held down now, by name.
//
// A key or a click that presses a button has clicked it by the time QTest's
// call returns: Qt matches shortcuts while it delivers the key, and Space,
// Enter and the window's own keys click at once. The one exception is a
// mnemonic such as Alt+C, which clicks through QAbstractButton::animateClick():
// that holds the button down at once and clicks it a moment later. So where
// no button is held down after an input, no click of it is still to come.
inline QStringList ButtonsHeldDown(const QList<QAbstractButton*>& buttons)
{
    QStringList down;
    for (const QAbstractButton* button : buttons) {
        if (button->isDown())
            down << button->objectName();
    }
    return down;
}

// Every button of `window` held down now.
inline QStringList ButtonsHeldDown(const QWidget& window)
{
    return ButtonsHeldDown(window.findChildren<QAbstractButton*>());
}

// Delivers what Qt has queued (posted events, the window system's events,
// timers already due) and what that delivery queues in turn, until a round
// finds nothing left; false where it never settles. Qt and the window lay
// out, polish and place widgets from such queued work, never after a delay:
// once this returns true, whatever an earlier change set going has been
// done, and a place that has not moved will not move without a new cause.
[[nodiscard]] inline bool DeliverQueuedEvents()
{
    class Counter final : public QObject {
    public:
        long delivered = 0;

    protected:
        bool eventFilter(QObject*, QEvent*) override
        {
            ++delivered;
            return false;
        }
    } counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    bool settled = false;
    for (int round = 0; round < 100 && !settled; ++round) {
        const long before = counter.delivered;
        QCoreApplication::processEvents();
        settled = counter.delivered == before;
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
    return settled;
}

} // namespace greedy::testing
