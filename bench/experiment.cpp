// The experiment over many terrains (logic/experiment.h): wall clock and CPU
// time of N terrains, the rows thrown away and the rows written as CSV lines
// (as `greedy-algorithmus --experiment N` writes them, here to a buffer that
// is emptied every 64 KiB), and the peak RSS after a run of 1,000 terrains
// and after all runs, to show that memory does not grow with N. Needs only
// the logic library.
//
// Build: cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGREEDY_BUILD_BENCH=ON
//        cmake --build build-bench -j2 --target bench_experiment
// Run:   build-bench/bench/bench_experiment [terrains=1000000] [runs=5]
// Count: valgrind --tool=callgrind build-bench/bench/bench_experiment 10000 1

#include "logic/experiment.h"
#include "logic/experiment_csv.h"

#include "build_stamp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#if defined(__unix__)
#include <sys/resource.h>
#endif

namespace {

using namespace greedy;
using Clock = std::chrono::steady_clock;

struct Times {
    double wall;
    double cpu;
};

// Peak resident set size in KiB, where the system tells it.
long PeakKiB()
{
#if defined(__unix__)
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#else
    return -1;
#endif
}

template <typename Run>
Times Timed(const Run& run)
{
    const auto wall = Clock::now();
    const std::clock_t cpu = std::clock();
    run();
    return {std::chrono::duration<double>(Clock::now() - wall).count(),
            static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC};
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int Whole(const char* text, int fallback)
{
    return text != nullptr ? std::atoi(text) : fallback;
}

} // namespace

int main(int argc, char** argv)
{
    const int terrains = std::clamp(Whole(argc > 1 ? argv[1] : nullptr, Experiment::MaxTerrains), 1,
                                    Experiment::MaxTerrains);
    const int runs = std::max(1, Whole(argc > 2 ? argv[2] : nullptr, 5));

    {
        Experiment small(1, 1000);
        small.Advance(1000, {});
    }
    const long smallPeak = PeakKiB();

    std::vector<double> bareWall, bareCpu, csvWall, csvCpu;
    std::size_t bytes = 0;
    for (int run = 0; run < runs; ++run) {
        const std::uint64_t seed = static_cast<std::uint64_t>(run) + 7;
        ExperimentSummary bare;
        const Times plain = Timed([&] {
            Experiment experiment(seed, terrains);
            experiment.Advance(terrains, {});
            bare = experiment.Summary();
        });
        bareWall.push_back(plain.wall);
        bareCpu.push_back(plain.cpu);

        ExperimentSummary written;
        const Times csv = Timed([&] {
            Experiment experiment(seed, terrains);
            std::string buffer;
            buffer.reserve(1 << 17);
            experiment.Advance(terrains, [&](const ExperimentRow& row) {
                AppendExperimentCsvLine(buffer, row, ",");
                if (buffer.size() >= (1 << 16)) {
                    bytes += buffer.size();
                    buffer.clear();
                }
            });
            bytes += buffer.size();
            written = experiment.Summary();
        });
        csvWall.push_back(csv.wall);
        csvCpu.push_back(csv.cpu);
        if (!(bare == written)) {
            std::fprintf(stderr, "the two runs of seed %llu differ\n", static_cast<unsigned long long>(seed));
            return 1;
        }
        if (run == 0) {
            const AverageTexts averages = bare.Averages(",");
            std::printf("seed %llu: average distance %s, average %s, peak in %.2f %% of terrains, %.3f steps on "
                        "average\n",
                        static_cast<unsigned long long>(seed), averages.distance.c_str(), averages.percent.c_str(),
                        100.0 * bare.PeakShare(), bare.MeanSteps());
        }
    }

    std::printf("%d terrains, median of %d runs:\n", terrains, runs);
    std::printf("  rows thrown away:   %.3f s wall, %.3f s CPU\n", Median(bareWall), Median(bareCpu));
    std::printf("  rows as CSV lines:  %.3f s wall, %.3f s CPU (%.1f MB per run)\n", Median(csvWall), Median(csvCpu),
                static_cast<double>(bytes) / runs / 1e6);
    std::printf("  peak RSS: %ld KiB after 1,000 terrains, %ld KiB after all runs\n", smallPeak, PeakKiB());
    std::printf("%s\n", bench::BuildStamp());
    return 0;
}
