// Two builds' window speed in one run: launches this build's
// bench_window_speed (next to this program) and another build's in turns,
// ROUNDS times each, the same clicks on both (same seeds, same presses),
// after one unmeasured run of each. Each run reports its medians from click
// to painted for a new terrain, a step and a walk start; this program prints
// the median of those medians for each build, their ratio (this build over
// the other), and the range of the ratios of the rounds. A machine that is
// busier during some runs weighs on both builds alike, as the order
// alternates (other, this, this, other, ...).
//
// The other build's program may be of an older commit: it is read as every
// bench_window_speed has printed its figures, the first three lines with
// "press + posted events" (new terrain, step, walk start).
//
// Then this build's program runs once more with `late` profiles (see
// bench_window_speed) and its goal line for long use is printed: a new
// terrain after them against the first ones, in one window session each.
//
// Build: cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGREEDY_BUILD_BENCH=ON
//        cmake --build build-bench -j2 --target bench_window_compare
// Run:   build-bench/bench/bench_window_compare OTHER/bench_window_speed [rounds] [presses] [steps] [late]
//        (defaults 9 100 500 100000; late 0: none)

#include "build_stamp.h"
#include "offscreen_screen.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::array Figures{"new terrain", "step", "walk start"};
constexpr std::array Goals{1.1, 2.0, 0.0}; // this build at most that many times the other; 0: none

struct Run {
    std::array<double, Figures.size()> medianMs{};
    std::string stamp; // the build stamp the run printed
};

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "bench_window_compare: %s\n", what.c_str());
    std::exit(2);
}

// The program's standard output; its standard error is dropped (Qt's
// start-up chatter).
std::string Output(const std::string& program, const std::vector<std::string>& arguments)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        Fail("pipe: " + std::string(std::strerror(errno)));
    const pid_t child = fork();
    if (child < 0)
        Fail("fork: " + std::string(std::strerror(errno)));
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        if (std::freopen("/dev/null", "w", stderr) == nullptr)
            _exit(126);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got > 0)
            output.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            Fail("waitpid: " + std::string(std::strerror(errno)));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail(program + " did not exit cleanly (status " + std::to_string(status) + ")");
    return output;
}

Run Launch(const std::string& program, const std::vector<std::string>& arguments)
{
    const std::string output = Output(program, arguments);
    Run run;
    std::size_t found = 0;
    constexpr std::string_view Figure = "press + posted events";
    for (std::size_t start = 0, end = 0; start < output.size() && found < Figures.size(); start = end + 1) {
        end = std::min(output.find('\n', start), output.size());
        const std::string_view line(output.data() + start, end - start);
        const std::size_t text = line.find_first_not_of(' ');
        if (text == std::string_view::npos || line.substr(text, Figure.size()) != Figure)
            continue;
        const std::size_t median = line.find("median");
        if (median == std::string_view::npos)
            continue;
        const std::size_t number = line.find_first_not_of(' ', median + 6);
        if (number == std::string_view::npos
            || std::from_chars(line.data() + number, line.data() + line.size(), run.medianMs[found]).ec != std::errc{})
            continue;
        ++found;
        if (const std::size_t stamp = line.find("[commit"); stamp != std::string_view::npos)
            run.stamp = std::string(line.substr(stamp, line.find(']', stamp) + 1 - stamp));
    }
    if (found < Figures.size())
        Fail(program + " printed " + std::to_string(found) + " of the " + std::to_string(Figures.size())
             + " figures");
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int Argument(int argc, char* argv[], int index, int fallback, int least = 1)
{
    int value = fallback;
    if (argc > index && (std::from_chars(argv[index], argv[index] + std::strlen(argv[index]), value).ec != std::errc{}
                         || value < least)) {
        std::fprintf(stderr, "usage: %s OTHER/bench_window_speed [rounds, default 9] [presses, default 100] "
                             "[steps, default 500] [late, default 100000, 0: none]\n", argv[0]);
        std::exit(2);
    }
    return value;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        Argument(0, argv, 1, 0); // prints the usage
    const std::string other = argv[1];
    const int rounds = Argument(argc, argv, 2, 9);
    const std::vector<std::string> clicks{std::to_string(Argument(argc, argv, 3, 100)),
                                          std::to_string(Argument(argc, argv, 4, 500)), "0"};
    const int late = Argument(argc, argv, 5, 100000, 0);
    const std::string self = greedy::bench::ProgramDirectory() + "/bench_window_speed";

    Launch(other, clicks);
    Launch(self, clicks);
    std::vector<Run> otherRuns;
    std::vector<Run> selfRuns;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            otherRuns.push_back(Launch(other, clicks));
            selfRuns.push_back(Launch(self, clicks));
        } else {
            selfRuns.push_back(Launch(self, clicks));
            otherRuns.push_back(Launch(other, clicks));
        }
    }

    std::printf("%d runs of each build in turns, %s new terrains and %s steps each; medians from click to painted\n",
                rounds, clicks[0].c_str(), clicks[1].c_str());
    std::printf("  other: %s  %s\n  this:  %s  %s\n", other.c_str(), otherRuns.front().stamp.c_str(), self.c_str(),
                selfRuns.front().stamp.c_str());
    for (std::size_t figure = 0; figure < Figures.size(); ++figure) {
        std::vector<double> otherMs;
        std::vector<double> selfMs;
        std::vector<double> ratios;
        for (int round = 0; round < rounds; ++round) {
            otherMs.push_back(otherRuns[static_cast<std::size_t>(round)].medianMs[figure]);
            selfMs.push_back(selfRuns[static_cast<std::size_t>(round)].medianMs[figure]);
            ratios.push_back(selfMs.back() / otherMs.back());
        }
        const double ratio = Median(selfMs) / Median(otherMs);
        std::printf("%-11s other %7.3f ms, this %7.3f ms: %.2fx (rounds %.2fx to %.2fx)", Figures[figure],
                    Median(otherMs), Median(selfMs), ratio, *std::min_element(ratios.begin(), ratios.end()),
                    *std::max_element(ratios.begin(), ratios.end()));
        if (Goals[figure] > 0)
            std::printf(", goal at most %.1fx: %s", Goals[figure], ratio <= Goals[figure] ? "met" : "MISSED");
        std::printf("  %s\n", greedy::bench::BuildStamp());
    }
    if (late > 1) {
        // bench_window_speed prints its long use last.
        const std::string output = Output(self, {clicks[0], "1", std::to_string(late)});
        const std::size_t longUse = output.find("long use:");
        if (longUse == std::string::npos)
            Fail(self + " printed no figures for long use");
        std::printf("this build, %s", output.c_str() + longUse);
    }
    return 0;
}
