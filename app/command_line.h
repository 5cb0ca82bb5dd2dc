#pragma once
// The program's few options, read before anything of Qt exists so that
// --help, --version and mistakes need no display. Qt's own options are
// known too, so that they are not taken for mistakes; the program passes the
// whole command line on to QApplication, which reads them itself. Qt-free.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace greedy::app {

struct CommandLine {
    enum class Action {
        Run,     // open the window
        Help,    // print `text` to standard output, exit 0
        Version, // likewise
        Error,   // print `text` to standard error, exit 2
        // The experiment over `terrains` terrains: CSV on standard output,
        // no window (app/experiment_run.h)
        Experiment,
    };
    Action action = Action::Run;
    // The generator's seed given with --seed; none: seeded from the clock.
    std::optional<std::uint64_t> seed;
    // What to print for every action but Run and Experiment: the help, the version line or
    // one line saying what is wrong. Ends with a line break.
    std::string text;
    // Whether Qt's window system or X display is chosen on the command line
    // (-platform NAME, -display NAME, also with two dashes), so that a window
    // may be tried without DISPLAY or WAYLAND_DISPLAY.
    bool platformChosen = false;
    // How many terrains --experiment asked for.
    int terrains = 0;
};

// `args` without the program's own name.
CommandLine ParseCommandLine(std::span<const std::string_view> args);
CommandLine ParseCommandLine(int argc, const char* const argv[]);

// Prints `command.text` where it belongs and returns the exit status; only
// for actions other than Run and Experiment.
int Finish(const CommandLine& command);

} // namespace greedy::app
