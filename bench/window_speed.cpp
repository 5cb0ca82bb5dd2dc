// Speed of the window's handlers on the real window (offscreen): median and
// p90 of "neues Geländeprofil" (NewTerrain) over 500 presses and of one
// walk step (StepTo) over 2000 steps, each three ways: the handler alone
// (the window's clicked() slot), the whole mouse click (the button's own
// press and release handling, which repaints the pressed button at once,
// plus the handler), and the click plus handling what it posted (layout and
// repaint). Before each new-profile press a short walk is made,
// so that the press has a step table to clear; walks that get stuck go on
// on a new terrain. The paint events of a new terrain and of a step are
// counted by kind of control.
//
// Then long use: a second window is filled with `late` profiles through its
// button's own click() (the window's real handler, without a repaint
// between), and new terrains at the first profiles of a third window and
// after the `late` profiles of the second are clicked in turns.
//
// bench_window_compare runs this program of two builds in turns; it reads
// the first three "press + posted events" lines, in this order.
//
// Build: cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGREEDY_BUILD_BENCH=ON
//        cmake --build build-bench -j2 --target bench_window_speed
// Run:   build-bench/bench/bench_window_speed [presses] [steps] [late]   (defaults 500 2000 100000; late 0: none)

#include "window_driver.h"

#include <QScreen>

#include <charconv>
#include <cstring>
#include <functional>
#include <map>

using greedy::bench::Clock;
using greedy::bench::BuildStamp;
using greedy::bench::MsBetween;
using greedy::bench::WindowDriver;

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
void Time(Samples& samples, const WindowDriver& window, const std::function<void()>& press)
{
    const Clock::time_point start = Clock::now();
    Press(press);
    const Clock::time_point pressed = Clock::now();
    WindowDriver::Settle();
    const Clock::time_point settled = Clock::now();
    samples.handler.push_back(window.LastHandlerMs());
    samples.press.push_back(MsBetween(start, pressed));
    samples.withEvents.push_back(MsBetween(start, settled));
}

// Paint events by kind of control: its class and its name without the
// number (every CellButton<k> is one kind).
class PaintsByKind final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            QString name = watched->objectName();
            while (!name.isEmpty() && name.back().isDigit())
                name.chop(1);
            ++counts_[QString::fromLatin1(watched->metaObject()->className()) + QStringLiteral(" ") + name];
            ++total_;
        }
        return false;
    }

    // Per press, over `presses`, most first.
    void Print(const char* what, int presses) const
    {
        std::printf("paint events per %s: %.1f  %s\n", what, static_cast<double>(total_) / presses, BuildStamp());
        std::vector<std::pair<long, QString>> kinds;
        for (const auto& [kind, count] : counts_)
            kinds.emplace_back(count, kind);
        std::sort(kinds.rbegin(), kinds.rend());
        for (const auto& [count, kind] : kinds)
            std::printf("  %7.1f  %s\n", static_cast<double>(count) / presses, qPrintable(kind));
    }

private:
    std::map<QString, long> counts_;
    long total_ = 0;
};

int Argument(int argc, char* argv[], int index, int fallback, int least)
{
    int value = fallback;
    if (argc > index && (std::from_chars(argv[index], argv[index] + std::strlen(argv[index]), value).ec != std::errc{}
                         || value < least)) {
        std::fprintf(stderr, "usage: %s [presses, default 500] [steps, default 2000] [late, default 100000, 0: none]\n",
                     argv[0]);
        std::exit(2);
    }
    return value;
}

// A walk start and up to `count` steps, then everything they posted.
void WalkAFewSteps(WindowDriver& window, std::mt19937& pick, int count)
{
    window.PressStart();
    for (int i = 0; i < count; ++i) {
        const greedy::CellNo k = window.PickOffered(pick);
        if (k == 0)
            break;
        window.PressCell(k);
    }
    WindowDriver::Settle();
}

// "neues Geländeprofil" at the first profiles of a new window against after
// `late` profiles of another, in turns, so that whatever else the machine
// does weighs on both alike.
void CompareLateWithEarly(int late, int presses)
{
    WindowDriver filled(20260303);
    const Clock::time_point start = Clock::now();
    for (int profile = 1; profile < late; ++profile) {
        filled.ClickNewTerrain();
        if (profile % 100 == 0) // what Qt posted, now and then, as a user's pauses would let it
            WindowDriver::Settle();
    }
    WindowDriver::Settle();
    const double fillSeconds = MsBetween(start, Clock::now()) / 1000;

    WindowDriver fresh(20260304);
    std::mt19937 pick(9);
    Samples early;
    Samples after;
    for (int i = 0; i < presses; ++i) {
        WalkAFewSteps(fresh, pick, 5);
        Time(early, fresh, [&] { fresh.PressNewTerrain(); });
        WalkAFewSteps(filled, pick, 5);
        Time(after, filled, [&] { filled.PressNewTerrain(); });
    }
    std::printf("long use: %d profiles closed by click() in %.1f s\n", late - 1, fillSeconds);
    char what[96];
    std::snprintf(what, sizeof what, "NewTerrain at profiles 1 to %d", presses);
    Report(what, early, 0, 0);
    std::snprintf(what, sizeof what, "NewTerrain at profiles %d to %d", late, late + presses - 1);
    Report(what, after, 0, 0);
    const double ratio = Percentile(after.withEvents, 0.5) / Percentile(early.withEvents, 0.5);
    std::printf("  goal: click to painted after %d profiles at most 1.5x the first: %.2fx %s  %s\n", late, ratio,
                ratio <= 1.5 ? "met" : "MISSED", BuildStamp());
}

// What a new terrain (after a short walk) and a step repaint: their paint
// events by kind of control, per press, over a few of each.
void CountPaints(WindowDriver& window, std::mt19937& pick)
{
    constexpr int Presses = 20;
    PaintsByKind terrain;
    PaintsByKind steps;
    int stepsTaken = 0;
    for (int i = 0; i < Presses; ++i) {
        WalkAFewSteps(window, pick, 5);
        QCoreApplication::instance()->installEventFilter(&terrain);
        window.PressNewTerrain();
        WindowDriver::Settle();
        QCoreApplication::instance()->removeEventFilter(&terrain);
        window.PressStart();
        WindowDriver::Settle();
        for (int j = 0; j < 5; ++j) {
            const greedy::CellNo k = window.PickOffered(pick);
            if (k == 0)
                break;
            QCoreApplication::instance()->installEventFilter(&steps);
            window.PressCell(k);
            WindowDriver::Settle();
            QCoreApplication::instance()->removeEventFilter(&steps);
            ++stepsTaken;
        }
    }
    terrain.Print("new terrain", Presses);
    steps.Print("step", stepsTaken);
}

} // namespace

int main(int argc, char* argv[])
{
    const int presses = Argument(argc, argv, 1, 500, 1);
    const int steps = Argument(argc, argv, 2, 2000, 1);
    const int late = Argument(argc, argv, 3, 100000, 0);
    greedy::bench::DefaultToOffscreen();
    QApplication app(argc, argv);
    WindowDriver window(20260301);
    std::mt19937 pick(7);

    Samples newTerrain;
    for (int i = 0; i < presses; ++i) {
        WalkAFewSteps(window, pick, 5);
        Time(newTerrain, window, [&] { window.PressNewTerrain(); });
    }
    Samples startWalk;
    Samples step;
    while (static_cast<int>(step.handler.size()) < steps) {
        if (!window.CanStart()) {
            window.PressNewTerrain();
            WindowDriver::Settle();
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

    // Counted apart from the timed presses: counting costs time itself.
    CountPaints(window, pick);
    if (late > 1)
        CompareLateWithEarly(late, std::min(presses, 200));
    return 0;
}
