// Start-up of the program against a bare Qt window: launches
// bench_startup_window, bench_startup_bare and bench_startup_bare_text in
// turn, N times each (after one unmeasured warm-up run of each), and prints
// the medians of the time from fork to the first picture and from fork to
// exit, and of the peak resident memory of each child (wait4), with the
// ratios of the program to the bare window (the goal) and to the bare window
// with one line of text (what the font system costs any window with text).
//
// Build: cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGREEDY_BUILD_BENCH=ON
//        cmake --build build-bench -j2 --target bench_startup
// Run:   build-bench/bench/bench_startup [N]          (N defaults to 20)
//        xvfb-run -a -s "-screen 0 1920x1080x24" build-bench/bench/bench_startup
// The children run on the platform in QT_QPA_PLATFORM if that is set,
// otherwise on xcb when DISPLAY is set (as under xvfb-run), else offscreen;
// offscreen gets a 1920 x 1080 screen (see offscreen_screen.h).
// The children's stderr goes to /dev/null unless BENCH_CHILD_STDERR is set.

#include "build_stamp.h"
#include "offscreen_screen.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Run {
    double toShownMs = 0;
    double toExitMs = 0;
    long peakKiB = 0;
};

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "bench_startup: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(2);
}

Run Launch(const std::string& program)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        Fail("pipe");

    const long long start = MonotonicNs();
    const pid_t child = fork();
    if (child < 0)
        Fail("fork");
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        // Qt's start-up chatter (runtime directory, size hints) would bury the figures.
        if (std::getenv("BENCH_CHILD_STDERR") == nullptr) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            close(null);
        }
        close(pipeFds[0]);
        close(pipeFds[1]);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);

    // The child writes one short line just before it quits; reading it first
    // keeps the child from blocking on a full pipe (it cannot, but is cheap).
    std::string output;
    char buffer[64];
    for (;;) {
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got > 0) {
            output.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        break;
    }
    close(pipeFds[0]);

    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            Fail("wait4");
    }
    const long long end = MonotonicNs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_startup: %s did not exit cleanly (status %d)\n", program.c_str(), status);
        std::exit(2);
    }
    long long shown = 0;
    if (std::from_chars(output.data(), output.data() + output.size(), shown).ec != std::errc{} || shown < start) {
        std::fprintf(stderr, "bench_startup: %s reported no first picture\n", program.c_str());
        std::exit(2);
    }
    return {static_cast<double>(shown - start) / 1e6, static_cast<double>(end - start) / 1e6, usage.ru_maxrss};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename Field>
double MedianOf(const std::vector<Run>& runs, Field field)
{
    std::vector<double> values;
    for (const Run& run : runs)
        values.push_back(static_cast<double>(run.*field));
    return Median(values);
}

const char* Verdict(double ratio, double goal) { return ratio <= goal ? "met" : "MISSED"; }

} // namespace

int main(int argc, char* argv[])
{
    int n = 20;
    if (argc > 1 && (std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), n).ec != std::errc{} || n < 1)) {
        std::fprintf(stderr, "usage: %s [runs per program, default 20]\n", argv[0]);
        return 2;
    }

    const char* display = std::getenv("DISPLAY");
    const std::string platform =
        greedy::bench::UseDesignedScreen(display != nullptr && *display != '\0' ? "xcb" : "offscreen");

    const std::string dir = greedy::bench::ProgramDirectory();
    const std::string window = dir + "/bench_startup_window";
    const std::string bare = dir + "/bench_startup_bare";
    const std::string bareText = dir + "/bench_startup_bare_text";

    Launch(window);
    Launch(bare);
    Launch(bareText);
    std::vector<Run> windowRuns;
    std::vector<Run> bareRuns;
    std::vector<Run> bareTextRuns;
    for (int i = 0; i < n; ++i) {
        windowRuns.push_back(Launch(window));
        bareRuns.push_back(Launch(bare));
        bareTextRuns.push_back(Launch(bareText));
    }

    std::printf("platform %s, %d runs of each program, taken in turn; medians\n", platform.c_str(), n);
    std::printf("%-22s %12s %12s %8s %14s %8s\n", "", "program", "bare window", "ratio", "bare + text", "ratio");
    auto row = [&](const char* what, auto field, const char* unit, double scale) {
        const double program = MedianOf(windowRuns, field) / scale;
        const double yardstick = MedianOf(bareRuns, field) / scale;
        const double withText = MedianOf(bareTextRuns, field) / scale;
        std::printf("%-22s %9.1f %-3s%9.1f %-3s%6.2fx %11.1f %-3s%6.2fx  %s\n", what, program, unit, yardstick, unit,
                    program / yardstick, withText, unit, program / withText, greedy::bench::BuildStamp());
        return program / yardstick;
    };
    const double shown = row("fork to first picture", &Run::toShownMs, "ms", 1);
    const double exited = row("fork to exit", &Run::toExitMs, "ms", 1);
    const double peak = row("peak RSS", &Run::peakKiB, "MiB", 1024);
    std::printf("goal at most 2.0x the bare window to the first (whole) picture: %s; peak memory at most 1.2x: %s"
                "  (to exit: %.2fx)  %s\n",
                Verdict(shown, 2.0), Verdict(peak, 1.2), exited, greedy::bench::BuildStamp());
    return 0;
}
