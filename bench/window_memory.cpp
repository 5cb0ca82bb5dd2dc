// Memory of the window over long use (offscreen): resident set and heap in
// use (mallinfo2) after 100 and after 10,000 closed profiles, and the growth
// per profile between the two. Every profile gets a walk of one step, so
// that its filed result is a real one.
//
// Build: cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGREEDY_BUILD_BENCH=ON
//        cmake --build build-bench -j2 --target bench_window_memory
// Run:   build-bench/bench/bench_window_memory [profiles]   (defaults to 10000)

#include "window_driver.h"

#include <malloc.h>

#include <charconv>
#include <cstring>
#include <fstream>
#include <string>

namespace {

struct Memory {
    long rssKiB = 0;
    std::size_t heapBytes = 0; // allocated blocks, mmapped ones included
};

Memory Measure()
{
    Memory memory;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            memory.rssKiB = std::stol(line.substr(6));
    }
    const struct mallinfo2 info = mallinfo2();
    memory.heapBytes = info.uordblks + info.hblkhd;
    return memory;
}

void Print(int profiles, const Memory& memory)
{
    std::printf("after %6d profiles: RSS %8ld KiB, heap in use %10zu bytes  %s\n", profiles, memory.rssKiB,
                memory.heapBytes, greedy::bench::BuildStamp());
}

} // namespace

int main(int argc, char* argv[])
{
    int last = 10000;
    if (argc > 1 && (std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), last).ec != std::errc{} || last <= 100)) {
        std::fprintf(stderr, "usage: %s [profiles, more than 100, default 10000]\n", argv[0]);
        return 2;
    }
    greedy::bench::DefaultToOffscreen();
    QApplication app(argc, argv);
    greedy::bench::WindowDriver window(20260302);
    std::mt19937 pick(11);

    const greedy::bench::Clock::time_point start = greedy::bench::Clock::now();
    Memory first;
    for (int closed = 1; closed <= last; ++closed) {
        window.PressStart();
        if (const greedy::CellNo k = window.PickOffered(pick); k != 0)
            window.PressCell(k);
        window.PressNewTerrain();
        greedy::bench::WindowDriver::Settle();
        if (closed == 100) {
            first = Measure();
            Print(closed, first);
        }
    }
    const Memory final = Measure();
    Print(last, final);
    if (final.heapBytes == 0)
        std::printf("heap in use unknown: this allocator does not keep mallinfo2 (a sanitizer build?)\n");

    const double profiles = last - 100;
    std::printf("growth per profile: RSS %.0f bytes, heap %.0f bytes (%d profiles in %.1f s)  %s\n",
                static_cast<double>(final.rssKiB - first.rssKiB) * 1024 / profiles,
                (static_cast<double>(final.heapBytes) - static_cast<double>(first.heapBytes)) / profiles, last,
                greedy::bench::MsBetween(start, greedy::bench::Clock::now()) / 1000, greedy::bench::BuildStamp());
    return 0;
}
