// Cost of one close ("neues Geländeprofil") early and late in a long run:
// the median time of NewTerrain at profile 1 (each in a run of its own)
// against the median at profiles 100,000 and after, in one run that closed
// all profiles before, the two taken in turns. Needs only the logic library, no window: outputs go
// to a sink that keeps nothing but a checksum of the texts.
//
// Build: cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGREEDY_BUILD_BENCH=ON
//        cmake --build build-bench -j2 --target bench_close_profile
// Run:   build-bench/bench/bench_close_profile [late=100000] [samples=1001]

#include "logic/demo.h"
#include "logic/profiles.h"

#include "build_stamp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace greedy;
using Clock = std::chrono::steady_clock;

class Sink final : public Outputs {
public:
    std::size_t checksum = 0;

    void SetLabel(ResultLabel, std::string_view text) override { Take(text); }
    void AppendToList(List, std::string_view text) override { Take(text); }
    void EmptyList(List) override { ++checksum; }
    void SetGridCell(Grid, int, int, std::string_view text) override { Take(text); }
    void SetStatusPanel(int, std::string_view text) override { Take(text); }
    void SetStartEnabled(bool enabled) override { checksum += enabled; }
    void SetPanelText(CellNo, std::string_view text) override { Take(text); }
    void SetPanelColour(CellNo, CellColour colour) override { checksum += static_cast<std::size_t>(colour); }
    void SetButtonText(CellNo, std::string_view text) override { Take(text); }
    void SetButtonVisible(CellNo, bool visible) override { checksum += visible; }
    void SetButtonEnabled(CellNo, bool enabled) override { checksum += enabled; }
    void DisableAllButtons() override { ++checksum; }
    void SetCellLabelText(CellNo, std::string_view text) override { Take(text); }
    void Announce(std::string_view text) override { Take(text); }

private:
    void Take(std::string_view text) { checksum = checksum * 31 + text.size() + (text.empty() ? 0 : text.back()); }
};

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A walk of one step, so that the profile has a real result to file.
void WalkOneStep(Demo& demo)
{
    demo.StartWalk();
    demo.StepTo(121);
}

double TimedClose(Demo& demo)
{
    const auto start = Clock::now();
    demo.NewTerrain();
    return Microseconds(Clock::now() - start);
}

} // namespace

int main(int argc, char** argv)
{
    const int late = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int samples = argc > 2 ? std::atoi(argv[2]) : 1001;
    if (late < 2 || samples < 1) {
        std::fprintf(stderr, "usage: %s [late >= 2] [samples >= 1]\n", argv[0]);
        return 2;
    }
    Sink sink;

    RandomHeights source(12345);
    Demo demo(source, sink);
    demo.ShowFirstTerrain();
    const auto runStart = Clock::now();
    while (demo.profiles().ProfileNo < late) {
        WalkOneStep(demo);
        demo.NewTerrain();
    }
    const double run = Microseconds(Clock::now() - runStart) / 1e6;

    // Early and late closes take turns, so that whatever else the machine
    // does weighs on both alike.
    std::vector<double> first;
    std::vector<double> later;
    for (int i = 0; i < samples; ++i) {
        RandomHeights freshSource(static_cast<std::uint64_t>(i) + 1);
        Demo fresh(freshSource, sink);
        fresh.ShowFirstTerrain();
        WalkOneStep(fresh);
        first.push_back(TimedClose(fresh));

        WalkOneStep(demo);
        later.push_back(TimedClose(demo));
    }

    // What the averages alone would cost if every close added up all
    // profiles again, for comparison.
    Profiles fromScratch = demo.profiles();
    fromScratch.SummedNo = 0;
    fromScratch.DistanceSum = 0.0;
    fromScratch.PercentSum = 0.0;
    std::vector<double> recount;
    for (int i = 0; i < 21; ++i) {
        const auto start = Clock::now();
        const Averages averages = AveragesOf(fromScratch);
        recount.push_back(Microseconds(Clock::now() - start));
        sink.checksum += static_cast<std::size_t>(averages.PercentAverage);
    }

    const double a = Median(first);
    const double b = Median(later);
    std::printf("%s\n", greedy::bench::BuildStamp());
    std::printf("close at profile 1:             median %8.2f us (%d runs)\n", a, samples);
    std::printf("close at profile %d..%d: median %8.2f us  (%.2fx; %d closes before took %.1f s)\n", late,
                late + samples - 1, b, b / a, late - 1, run);
    std::printf("averages summed from profile 1 at profile %d: median %.2f us\n", demo.profiles().ProfileNo - 1,
                Median(recount));
    std::printf("(checksum %zu)\n", sink.checksum);
}
