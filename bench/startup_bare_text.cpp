// A second yardstick for start-up: the bare window with one line of text in
// the program's window font. The empty window never starts the font system
// (fontconfig set-up, font matching, glyph rendering); this one does, so
// the difference between the two bare windows is what any window with text
// pays. Started by bench_startup; not useful on its own.
//
// Build: cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGREEDY_BUILD_BENCH=ON
//        cmake --build build-bench -j2 --target bench_startup
// Run:   build-bench/bench/bench_startup

#include "first_show.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    greedy::bench::QuitWhenFirstShown quit;
    app.installEventFilter(&quit);
    QMainWindow form;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    form.setFont(font);
    form.setCentralWidget(new QLabel(QStringLiteral("Greedy-Algorithmus")));
    form.resize(1350, 827);
    form.show();
    return app.exec();
}
