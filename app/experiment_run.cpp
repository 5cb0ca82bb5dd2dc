/*
 * Plays the experiment and sends its rows out as CSV, gathering lines in one string that is
 * written whenever it reaches the block size. A single flag carries the first failed write to the
 * end, where it becomes a message and exit status 1.
 */
#include "app/experiment_run.h"

#include "app/identity.h"
#include "logic/experiment.h"
#include "logic/experiment_csv.h"
#include "logic/messages.h"
#include "logic/terrain.h"

#include <string>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace greedy::app {

namespace {

// Lines go out in blocks: a million terrains make about 40 MB.
constexpr std::size_t BlockSize = std::size_t{1} << 16;

bool Write(const std::string& text, std::FILE* out)
{
    // An empty text counts as written, which matters when the last row has just emptied the
    // buffer.
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

} // namespace

int RunExperimentCommand(const CommandLine& command, std::string_view separator, std::FILE* out, std::FILE* err)
{
#if defined(_WIN32)
    // The lines end in "\n" alone, as on every other system.
    if (out == stdout)
        _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::uint64_t seed = command.seed.value_or(RandomHeights::ClockSeed());
    if (!command.seed) {
        std::fputs((ExperimentSeedLine(seed) + "\n").c_str(), err);
        std::fflush(err);
    }

    Experiment experiment(seed, command.terrains);
    std::string text(ExperimentCsvHeader());
    text += '\n';
    // The check comes after a line is appended, so the string passes the block size by up to one
    // line; the extra 256 bytes leave room for that.
    text.reserve(BlockSize + 256);
    bool written = true;
    experiment.Advance(command.terrains, [&](const ExperimentRow& row) {
        AppendExperimentCsvLine(text, row, separator);
        if (text.size() >= BlockSize) {
            // After a failure nothing more is written, but the buffer is still emptied, so memory
            // stays bounded while the remaining terrains are played.
            written = written && Write(text, out);
            text.clear();
        }
    });
    // Writes the last, partly filled block. The flush belongs to the check, as a full disk may
    // show only when stdio hands over its own buffer.
    written = written && Write(text, out) && std::fflush(out) == 0;
    if (!written) {
        std::fputs((std::string(ProgramName) + ": " + OutputNotWritten() + "\n").c_str(), err);
        return 1;
    }
    return 0;
}

} // namespace greedy::app
