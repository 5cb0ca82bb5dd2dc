// The program's start-up as app/main.cpp does it, ending as soon as the
// window has been shown. Started by bench_startup; not useful on its own.
//
// Build: cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGREEDY_BUILD_BENCH=ON
//        cmake --build build-bench -j2 --target bench_startup
// Run:   build-bench/bench/bench_startup

#include "first_show.h"
#include "logic/terrain.h"
#include "ui/main_window.h"

#include <QApplication>

using greedy::ui::MainWindow;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    greedy::bench::QuitWhenFirstShown quit;
    app.installEventFilter(&quit);
    greedy::RandomHeights heights(greedy::RandomHeights::ClockSeed());
    MainWindow form(heights);
    form.show();
    return app.exec();
}
