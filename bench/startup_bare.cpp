// The yardstick for start-up: an empty QMainWindow of the program's size,
// built and linked the same way, ending as soon as it has been shown.
// Started by bench_startup; not useful on its own.
//
// Build: cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGREEDY_BUILD_BENCH=ON
//        cmake --build build-bench -j2 --target bench_startup
// Run:   build-bench/bench/bench_startup

#include "first_show.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    greedy::bench::QuitWhenFirstShown quit;
    app.installEventFilter(&quit);
    QMainWindow form;
    form.resize(1350, 827);
    form.show();
    return app.exec();
}
