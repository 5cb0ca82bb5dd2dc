#pragma once
// `--experiment N [--seed S]`: the experiment without a window, its rows as
// CSV on standard output as they are made. Qt-free; the caller hands in the
// decimal separator the window would take.

#include "app/command_line.h"

#include <cstdio>
#include <string_view>

namespace greedy::app {

// Writes the header and one line per terrain to `out`; without a seed on
// the command line one is drawn and said on `err` first, so that the run
// can be repeated. Returns the exit status.
int RunExperimentCommand(const CommandLine& command, std::string_view separator, std::FILE* out, std::FILE* err);

} // namespace greedy::app
