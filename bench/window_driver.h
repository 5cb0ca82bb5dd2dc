#pragma once
// Drives the real window the way a user does, for the speed and memory
// benchmarks: presses are mouse clicks sent with QTest::mouseClick, so the
// button's own press handling is part of what is measured.

#include "build_stamp.h"
#include "offscreen_screen.h"
#include "logic/terrain.h"
#include "support/window_controls.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <vector>

using greedy::ui::MainWindow;

namespace greedy::bench {

using Clock = std::chrono::steady_clock;

inline double MsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The benchmarks measure the window without a display, on a screen that
// holds it at its designed size, unless told otherwise.
inline void DefaultToOffscreen() { UseDesignedScreen(); }

// Counts paint events, to make sure "processing the posted events" did draw.
class PaintCounter final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    long paints = 0;
};

class WindowDriver {
public:
    explicit WindowDriver(std::uint64_t seed) : heights_(seed), form_(heights_)
    {
        form_.show();
        if (!QTest::qWaitForWindowExposed(&form_))
            throw std::runtime_error("the window was never exposed");
        newTerrainButton_ = testing::Find<QPushButton>(form_, QStringLiteral("BitBtn2"));
        startButton_ = testing::Find<QPushButton>(form_, QStringLiteral("BitBtn3"));
        for (CellNo k = 1; k <= CellCount; ++k)
            cells_[static_cast<std::size_t>(k - 1)] = testing::CellButton(form_, k);
        // A button emits released() right before clicked(); the window's own
        // clicked() connection was made first, so the last slot below runs
        // right after the handler returns.
        std::vector<QPushButton*> timed(cells_.begin(), cells_.end());
        timed.push_back(newTerrainButton_);
        timed.push_back(startButton_);
        for (QPushButton* button : timed) {
            QObject::connect(button, &QPushButton::released, [this] { handlerStart_ = Clock::now(); });
            QObject::connect(button, &QPushButton::clicked,
                             [this] { lastHandlerMs_ = MsBetween(handlerStart_, Clock::now()); });
        }
        Settle();
    }

    // How long the window's clicked() handler of the last press took.
    double LastHandlerMs() const { return lastHandlerMs_; }

    MainWindow& Form() { return form_; }

    // Handles everything the last press posted: layout, repaint, deferred work.
    static void Settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    void PressNewTerrain() { QTest::mouseClick(newTerrainButton_, Qt::LeftButton); }
    void PressStart() { QTest::mouseClick(startButton_, Qt::LeftButton); }
    void PressCell(CellNo k) { QTest::mouseClick(cells_[static_cast<std::size_t>(k - 1)], Qt::LeftButton); }

    // "neues Geländeprofil" through the button's own click(): the window's
    // real handler, without the mouse and with nothing painted until the
    // caller lets Qt handle what was posted.
    void ClickNewTerrain() { newTerrainButton_->click(); }

    bool CanStart() const { return startButton_->isEnabled(); }

    // One of the offered cells, picked at random; 0 when the walk is stuck.
    CellNo PickOffered(std::mt19937& pick) const
    {
        const std::vector<CellNo> offered = testing::OfferedCells(cells_);
        if (offered.empty())
            return 0;
        return offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(pick)];
    }

private:
    RandomHeights heights_;
    MainWindow form_;
    QPushButton* newTerrainButton_ = nullptr;
    QPushButton* startButton_ = nullptr;
    std::array<QPushButton*, CellCount> cells_{};
    Clock::time_point handlerStart_{};
    double lastHandlerMs_ = 0;
};

} // namespace greedy::bench
