#include "app/command_line.h"

#include "app/identity.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <vector>

namespace greedy::app {
namespace {

constexpr int UsageError = 2;

std::string LargestSeed() { return std::to_string(std::numeric_limits<std::uint64_t>::max()); }

std::string HelpText()
{
    const std::string program = ProgramName;
    return "Aufruf: " + program + " [--seed N]\n"
           "Zeigt die gierige Suche (Bergsteigen) auf einem Gelände aus 16 × 16 Feldern\n"
           "mit zufälligen Höhen.\n"
           "\n"
           "  --seed N    Startwert N (0 bis " + LargestSeed() + ") für die Zufallshöhen:\n"
           "              dasselbe N ergibt auf jedem Rechner dieselbe Folge von\n"
           "              Geländeprofilen. Ohne --seed kommt der Startwert von der Uhr.\n"
           "  --help      diese Hilfe zeigen und beenden\n"
           "  --version   die Versionsnummer zeigen und beenden\n"
           "  -platform NAME\n"
           "              das Fenstersystem wählen (von Qt, z. B. xcb oder wayland)\n";
}

CommandLine Error(const std::string& what)
{
    return {CommandLine::Action::Error, std::nullopt,
            std::string(ProgramName) + ": " + what + "; Hilfe: " + ProgramName + " --help\n"};
}

std::string Quoted(std::string_view text) { return "„" + std::string(text) + "“"; }

// Plain decimal digits only: no sign, no spaces, nothing after the number.
std::optional<std::uint64_t> SeedValue(std::string_view text)
{
    std::uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // An unsigned from_chars takes neither a sign nor a space, nor nothing.
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> args)
{
    CommandLine result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h")
            return {CommandLine::Action::Help, std::nullopt, HelpText()};
        if (arg == "--version")
            return {CommandLine::Action::Version, std::nullopt, std::string(ProgramName) + " " + Version + "\n"};

        // Qt reads its choice of window system itself; it is no mistake.
        if (arg == "-platform" || arg == "--platform") {
            if (i + 1 == args.size() || args[i + 1].empty())
                return Error(std::string(arg) + " braucht den Namen eines Fenstersystems, z. B. xcb");
            ++i;
            result.platformChosen = true;
            continue;
        }

        std::optional<std::string_view> value;
        if (arg == "--seed") {
            if (i + 1 == args.size())
                return Error("--seed braucht einen Startwert (0 bis " + LargestSeed() + ")");
            value = args[++i];
        } else if (arg.starts_with("--seed=")) {
            value = arg.substr(7);
        } else if (arg.starts_with("-")) {
            return Error("unbekannte Option " + Quoted(arg));
        } else {
            return Error("unerwartetes Argument " + Quoted(arg));
        }

        if (result.seed)
            return Error("--seed ist mehrfach angegeben");
        result.seed = SeedValue(*value);
        if (!result.seed)
            return Error(Quoted(*value) + " ist kein gültiger Startwert für --seed (erlaubt: 0 bis " + LargestSeed() + ")");
    }
    return result;
}

CommandLine ParseCommandLine(int argc, const char* const argv[])
{
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return ParseCommandLine(args);
}

int Finish(const CommandLine& command)
{
    const bool error = command.action == CommandLine::Action::Error;
    std::fputs(command.text.c_str(), error ? stderr : stdout);
    std::fflush(error ? stderr : stdout);
    return error ? UsageError : 0;
}

} // namespace greedy::app
