// Speed of the window's handlers on the real window (offscreen): median and
// p90 of "neues Geländeprofil" (NewTerrain) over 500 presses and of one
// walk step (StepTo) over 2000 steps, each three ways: the handler alone
// (the window's clicked() slot), the whole mouse click (the button's own
// press and release handling, which repaints the pressed button at once,
// plus the handler), and the click plus handling what it posted (layout and
// repaint). Before each new-profile press a short walk is made,
// so that the press has a step table to clear; walks that get stuck go on
// on a new terrain.
//
// Build: cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGREEDY_BUILD_BENCH=ON
//        cmake --build build-bench -j2 --target bench_window_speed
// Run:   build-bench/bench/bench_window_speed [presses] [steps]   (defaults 500 2000)

#include "window_driver.h"

#include <QScreen>

#include <charconv>
#include <cstring>
#include <functional>

using greedy::bench::Clock;
using greedy::bench::BuildStamp;
using greedy::bench::MsBetween;

namespace {

struct Samples {
    std::vector<double> handler;    // the window's clicked() handler
    std::vector<double> press;      // mouse press and release, handler included
    std::vector<double> withEvents; // the press, then the events it posted
};

double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

// Goals: the handler's median (handlerGoalMs) and the median from the click
// until the window is painted again (paintedGoalMs); 0 for none.
void Report(const char* what, const Samples& samples, double handlerGoalMs, double paintedGoalMs)
{
    std::printf("%s, %zu presses\n", what, samples.handler.size());
    auto line = [](const char* part, const std::vector<double>& values) {
        std::printf("  %-28s median %7.3f ms   p90 %7.3f ms  %s\n", part, Percentile(values, 0.5), Percentile(values, 0.9),
                    BuildStamp());
    };
    line("handler", samples.handler);
    line("press (click, handler)", samples.press);
    line("press + posted events", samples.withEvents);
    auto goal = [](const char* part, const std::vector<double>& values, double goalMs) {
        if (goalMs <= 0)
            return;
        const double median = Percentile(values, 0.5);
        std::printf("  goal: %s median at most %.1f ms: %s  %s\n", part, goalMs, median <= goalMs ? "met" : "MISSED",
                    BuildStamp());
    };
    goal("handler", samples.handler, handlerGoalMs);
    goal("click to painted (press + posted events)", samples.withEvents, paintedGoalMs);
}

// Kept out of line so that a profiler can be told to look at the presses
// alone: valgrind --tool=callgrind --toggle-collect='*::Press(*'
[[gnu::noinline]] void Press(const std::function<void()>& press) { press(); }

// Times one press: the handler, the whole press, then the press plus what it
// posted (layout, repaint).
void Time(Samples& samples, const greedy::bench::WindowDriver& window, const std::function<void()>& press)
{
    const Clock::time_point start = Clock::now();
    Press(press);
    const Clock::time_point pressed = Clock::now();
    greedy::bench::WindowDriver::Settle();
    const Clock::time_point settled = Clock::now();
    samples.handler.push_back(window.LastHandlerMs());
    samples.press.push_back(MsBetween(start, pressed));
    samples.withEvents.push_back(MsBetween(start, settled));
}

int Argument(int argc, char* argv[], int index, int fallback)
{
    int value = fallback;
    if (argc > index && (std::from_chars(argv[index], argv[index] + std::strlen(argv[index]), value).ec != std::errc{}
                         || value < 1)) {
        std::fprintf(stderr, "usage: %s [presses, default 500] [steps, default 2000]\n", argv[0]);
        std::exit(2);
    }
    return value;
}

} // namespace

int main(int argc, char* argv[])
{
    const int presses = Argument(argc, argv, 1, 500);
    const int steps = Argument(argc, argv, 2, 2000);
    greedy::bench::DefaultToOffscreen();
    QApplication app(argc, argv);
    greedy::bench::PaintCounter paints;
    app.installEventFilter(&paints);
    greedy::bench::WindowDriver window(20260301);
    std::mt19937 pick(7);

    auto walkAFewSteps = [&](int count) {
        window.PressStart();
        for (int i = 0; i < count; ++i) {
            const greedy::CellNo k = window.PickOffered(pick);
            if (k == 0)
                break;
            window.PressCell(k);
        }
        greedy::bench::WindowDriver::Settle();
    };

    Samples newTerrain;
    const long paintsBefore = paints.paints;
    for (int i = 0; i < presses; ++i) {
        walkAFewSteps(5);
        Time(newTerrain, window, [&] { window.PressNewTerrain(); });
    }
    const long closePaints = paints.paints - paintsBefore;

    Samples startWalk;
    Samples step;
    while (static_cast<int>(step.handler.size()) < steps) {
        if (!window.CanStart()) {
            window.PressNewTerrain();
            greedy::bench::WindowDriver::Settle();
        }
        Time(startWalk, window, [&] { window.PressStart(); });
        for (greedy::CellNo k = window.PickOffered(pick); k != 0 && static_cast<int>(step.handler.size()) < steps;
             k = window.PickOffered(pick))
            Time(step, window, [&] { window.PressCell(k); });
    }

    std::printf("platform %s, screen %dx%d, window %dx%d shown\n", qPrintable(QGuiApplication::platformName()),
                QGuiApplication::primaryScreen()->size().width(), QGuiApplication::primaryScreen()->size().height(),
                window.Form().width(), window.Form().height());
    Report("NewTerrain (BitBtn2)", newTerrain, 2.0, 5.0);
    Report("StepTo (cell button)", step, 0.3, 0.5);
    Report("StartWalk (BitBtn3)", startWalk, 0, 0);
    std::printf("paint events during the %d new-profile presses and their walks: %ld\n", presses, closePaints);
    return 0;
}
