// Pictures of the real window in a fixed sequence of states, for comparing
// the look of two builds pixel for pixel: start-up, then six times a walk
// start, up to eight steps and a new terrain (61 states), each saved twice,
// as the window last painted it (the offscreen backing store, where a
// repaint that leaves something out shows) and as `QWidget::grab` draws it
// whole. Terrain and steps follow from the seed, so two builds given the
// same seed take the same pictures.
//
// Build: cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGREEDY_BUILD_BENCH=ON
//        cmake --build build-bench -j2 --target bench_window_pictures
// Run:   build-bench/bench/bench_window_pictures OUTDIR [seed, default 7]
// Then compare two builds' folders, e.g.:
//        for f in old/*.png; do cmp -s "$f" "new/${f#old/}" || echo "differs: $f"; done

#include "window_driver.h"

#include <QBackingStore>
#include <QDir>
#include <qpa/qplatformbackingstore.h>

#include <charconv>
#include <cstring>

namespace {

constexpr int Walks = 6;
constexpr int StepsPerWalk = 8;

} // namespace

int main(int argc, char* argv[])
{
    std::uint64_t seed = 7;
    if (argc < 2 || argc > 3
        || (argc == 3 && std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), seed).ec != std::errc{})) {
        std::fprintf(stderr, "usage: %s OUTDIR [seed, default 7]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    greedy::bench::DefaultToOffscreen();
    QApplication app(argc, argv);
    greedy::bench::WindowDriver window(seed);
    std::mt19937 pick(11);

    int taken = 0;
    bool saved = true;
    auto picture = [&](const char* state) {
        greedy::bench::WindowDriver::Settle();
        const QString name = QStringLiteral("%1/%2-%3").arg(folder).arg(taken++, 3, 10, QChar(u'0')).arg(state);
        const QImage painted = window.Form().backingStore()->handle()->toImage();
        saved = painted.convertToFormat(QImage::Format_RGB32).save(name + QStringLiteral("-painted.png")) && saved;
        saved = window.Form().grab().toImage().convertToFormat(QImage::Format_RGB32).save(name + QStringLiteral("-grab.png"))
            && saved;
    };

    picture("start");
    for (int walk = 0; walk < Walks; ++walk) {
        window.PressStart();
        picture("walk");
        for (int step = 0; step < StepsPerWalk; ++step) {
            const greedy::CellNo k = window.PickOffered(pick);
            if (k == 0)
                break;
            window.PressCell(k);
            picture("step");
        }
        window.PressNewTerrain();
        picture("terrain");
    }
    std::printf("%d states, %d pictures in %s (seed %llu)  %s\n", taken, 2 * taken, argv[1],
                static_cast<unsigned long long>(seed), greedy::bench::BuildStamp());
    return saved ? 0 : 1;
}
