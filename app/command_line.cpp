/*
 * Turns the program's arguments into a CommandLine and prints those results that end the program
 * at once. Each argument is looked up in one table, whose entry says where its value stands, who
 * reads it and what it changes; the parse loop acts on these fields, not on the names. The first
 * mistake, or a request for help or version, ends the parse with a finished text, while seed,
 * experiment and display choice gather in one result in whatever order they come. A new option
 * therefore needs a table entry and, for a new effect, a branch in the loop.
 */
#include "app/command_line.h"

#include "app/identity.h"
#include "logic/experiment.h"
#include "logic/seed.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace greedy::app {
namespace {

// Differs from the 1 that RunExperimentCommand returns when its output cannot be written, so a
// calling script can tell the two apart.
constexpr int UsageError = 2;

// Decides whether one more leading dash is accepted, and whether an empty value is refused at once
// or left to the option's own parser.
enum class Owner {
    Program,
    // Read by QApplication from the same arguments; the program only has to
    // let them through, value and all.
    Qt,
};

// Tells the parse loop where the value is, and so how many arguments the option uses up: two for
// NextArgument, one for the others.
enum class Takes {
    Nothing,
    // The following argument, whatever it looks like: Qt takes it so too.
    NextArgument,
    // The rest of the same argument; the name ends in '='.
    Attached,
};

// None marks options that only have to be recognised; ChoosesDisplay sets platformChosen in the
// result.
enum class Effect { None, Help, Version, Seed, Experiment, ChoosesDisplay };

// An option with two spellings needs two entries, as --seed N and --seed=N do, since each entry
// holds one way of taking a value.
struct Option {
    std::string_view name;
    Takes takes;
    Owner owner;
    Effect effect = Effect::None;
    // What a missing value should have been, for the error line.
    std::string_view needs = {};
};

// Every option the command line may hold. Qt's are those its documentation
// lists for QGuiApplication and QApplication, X11's included; Qt takes each
// also with two dashes. Options Qt reads on some platform only are let
// through on all of them, as Qt itself ignores them elsewhere.
constexpr Option Options[] = {
    {"--seed", Takes::NextArgument, Owner::Program, Effect::Seed},
    {"--seed=", Takes::Attached, Owner::Program, Effect::Seed},
    {"--experiment", Takes::NextArgument, Owner::Program, Effect::Experiment},
    {"--experiment=", Takes::Attached, Owner::Program, Effect::Experiment},
    {"--help", Takes::Nothing, Owner::Program, Effect::Help},
    {"-h", Takes::Nothing, Owner::Program, Effect::Help},
    {"--version", Takes::Nothing, Owner::Program, Effect::Version},

    {"-platform", Takes::NextArgument, Owner::Qt, Effect::ChoosesDisplay,
     "den Namen eines Fenstersystems, z. B. xcb"},
    {"-platformpluginpath", Takes::NextArgument, Owner::Qt, Effect::None, "einen Ordner"},
    {"-platformtheme", Takes::NextArgument, Owner::Qt, Effect::None, "den Namen eines Plattformthemas"},
    {"-plugin", Takes::NextArgument, Owner::Qt, Effect::None, "den Namen eines Qt-Plugins"},
    {"-qmljsdebugger=", Takes::Attached, Owner::Qt, Effect::None, "Angaben für den QML-Debugger, z. B. port:1234"},
    {"-qwindowgeometry", Takes::NextArgument, Owner::Qt, Effect::None, "Größe und Lage, z. B. 800x600+0+0"},
    {"-qwindowicon", Takes::NextArgument, Owner::Qt, Effect::None, "ein Symbol"},
    {"-qwindowtitle", Takes::NextArgument, Owner::Qt, Effect::None, "einen Fenstertitel"},
    {"-reverse", Takes::Nothing, Owner::Qt},
    {"-session", Takes::NextArgument, Owner::Qt, Effect::None, "den Namen einer Sitzung"},
    {"-style", Takes::NextArgument, Owner::Qt, Effect::None, "den Namen eines Stils, z. B. Fusion"},
    {"-style=", Takes::Attached, Owner::Qt, Effect::None, "den Namen eines Stils, z. B. Fusion"},
    {"-stylesheet", Takes::NextArgument, Owner::Qt, Effect::None, "eine Datei mit einem Style Sheet"},
    {"-stylesheet=", Takes::Attached, Owner::Qt, Effect::None, "eine Datei mit einem Style Sheet"},
    {"-widgetcount", Takes::Nothing, Owner::Qt},
    {"-display", Takes::NextArgument, Owner::Qt, Effect::ChoosesDisplay, "den Namen einer Anzeige, z. B. :0"},
    {"-geometry", Takes::NextArgument, Owner::Qt, Effect::None, "Größe und Lage, z. B. 800x600+0+0"},
};

// The pointer leads into the static table and stays valid; the view is part of the searched
// argument and lives only as long as that text.
struct Found {
    const Option* option = nullptr;
    std::string_view attached; // the value of an Attached option
};

// Whether `arg` is `option`, for Qt's also with one more dash; an Attached
// option's value goes to `rest`.
bool Names(const Option& option, std::string_view arg, std::string_view& rest)
{
    // Only one dash goes: --style becomes -style and fits, ---style becomes --style and does not.
    // The program's own options are compared as typed, so -seed is unknown.
    if (option.owner == Owner::Qt && arg.starts_with("--"))
        arg.remove_prefix(1);
    if (option.takes == Takes::Attached) {
        // --seed=42 starts with the seven characters of --seed=, which leaves 42 as the value. A
        // bare --seed= fits too and leaves an empty value for the parse loop to judge.
        if (!arg.starts_with(option.name))
            return false;
        rest = arg.substr(option.name.size());
        return true;
    }
    // The whole argument must match, or -platformtheme would be taken for -platform.
    return arg == option.name;
}

std::optional<Found> Find(std::string_view arg)
{
    // The first match wins, but no argument fits two entries: the names without '=' all differ,
    // and no name ending in '=' begins another. While that holds, the order of the table does not
    // matter.
    for (const Option& option : Options) {
        std::string_view rest;
        if (Names(option, arg, rest))
            return Found{&option, rest};
    }
    return std::nullopt;
}

// Built from the same constant that ParseTerrains checks against, so the help and the error lines
// follow when the limit changes.
std::string TerrainRange() { return "1 bis " + std::to_string(Experiment::MaxTerrains); }

// Plain decimal digits from 1 to the experiment's largest number of terrains.
std::optional<int> ParseTerrains(std::string_view text)
{
    int value = 0;
    // A sign, a space or an empty text is turned away before any conversion.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so 12x gives 12 without an error
    // and only the end pointer shows the rest. A number too large for int comes back as an error;
    // 0 fails the lower bound, and 007 passes as 7.
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > Experiment::MaxTerrains)
        return std::nullopt;
    return value;
}

std::string HelpText()
{
    // A std::string, since + needs one on at least one side to join the literals.
    const std::string program = ProgramName;
    return "Aufruf: " + program + " [--seed N]\n"
           "       " + program + " --experiment N [--seed S]\n"
           "Zeigt die gierige Suche (Bergsteigen) auf einem Gelände aus 16 × 16 Feldern\n"
           "mit zufälligen Höhen.\n"
           "\n"
           "  --seed N          Startwert N (" + SeedRange() + ") für die Zufallshöhen:\n"
           "                    dasselbe N ergibt auf jedem Rechner dieselbe Folge von\n"
           "                    Geländeprofilen. Ohne --seed kommt der Startwert von der Uhr.\n"
           "  --experiment N    ohne Fenster: die gierige Regel auf N Geländen (" + TerrainRange() + ")\n"
           "                    spielen, denselben wie im Fenster mit demselben Startwert, und je\n"
           "                    Gelände eine Zeile CSV (UTF-8, Trennzeichen „;“) auf die\n"
           "                    Standardausgabe schreiben. Ohne --seed steht der gezogene\n"
           "                    Startwert auf der Fehlerausgabe.\n"
           "  --help            diese Hilfe zeigen und beenden\n"
           "  --version         die Versionsnummer zeigen und beenden\n"
           "\n"
           "Die üblichen Optionen von Qt gehen an Qt weiter, z. B. -platform NAME\n"
           "(das Fenstersystem, etwa xcb), -display ANZEIGE oder -style STIL.\n";
}

CommandLine Error(const std::string& what)
{
    // Starts a fresh result, so a seed or experiment already read does not travel along with the
    // error.
    return {CommandLine::Action::Error, std::nullopt,
            std::string(ProgramName) + ": " + what + "; Hilfe: " + ProgramName + " --help\n"};
}

std::string Quoted(std::string_view text) { return "„" + std::string(text) + "“"; }

CommandLine Missing(std::string_view arg, const Option& option)
{
    // An Attached option gets here with nothing after its '=', so -style= is reported as -style.
    // The spelling with two dashes is kept as typed.
    if (arg.ends_with('='))
        arg.remove_suffix(1);
    // The program's own two options build their text here because it contains a computed range;
    // the others bring theirs from the table.
    const std::string needs = option.effect == Effect::Seed         ? "einen Startwert (" + SeedRange() + ")"
                            : option.effect == Effect::Experiment ? "eine Anzahl von Geländen (" + TerrainRange() + ")"
                                                                  : std::string(option.needs);
    return Error(std::string(arg) + " braucht " + needs);
}

} // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> args)
{
    CommandLine result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const std::optional<Found> found = Find(arg);
        // There are no positional arguments: whatever the table lacks is a mistake, and the
        // leading dash only picks the wording.
        if (!found) {
            if (arg.starts_with("-"))
                return Error("unbekannte Option " + Quoted(arg));
            return Error("unerwartetes Argument " + Quoted(arg));
        }
        const Option& option = *found->option;

        std::string_view value = found->attached;
        if (option.takes == Takes::NextArgument) {
            // Only the end of the list counts as missing. In --seed --help the second argument is
            // taken as the seed's value and is not seen as a request for help.
            if (i + 1 == args.size())
                return Missing(arg, option);
            // Moving i on keeps the value from being looked up as an option in the next round.
            value = args[++i];
        }

        if (option.owner == Owner::Qt) {
            // Qt reads an empty value as none at all: a slip, not a choice.
            if (option.takes != Takes::Nothing && value.empty())
                return Missing(arg, option);
            if (option.effect == Effect::ChoosesDisplay)
                result.platformChosen = true;
            continue;
        }

        switch (option.effect) {
        case Effect::Help:
            // Returns at once, so mistakes after --help go unnoticed, while one before it has
            // already ended the parse.
            return {CommandLine::Action::Help, std::nullopt, HelpText()};
        case Effect::Version:
            return {CommandLine::Action::Version, std::nullopt, std::string(ProgramName) + " " + Version + "\n"};
        case Effect::Seed:
            // A filled seed doubles as the mark that the option was seen, which also catches
            // --seed 1 --seed=2.
            if (result.seed)
                return Error("--seed ist mehrfach angegeben");
            result.seed = ParseSeed(value);
            if (!result.seed)
                return Error(Quoted(value) + " ist kein gültiger Startwert für --seed (erlaubt: " + SeedRange() + ")");
            break;
        case Effect::Experiment: {
            // The action serves as the mark here; it is set only after the number has passed.
            if (result.action == CommandLine::Action::Experiment)
                return Error("--experiment ist mehrfach angegeben");
            const std::optional<int> terrains = ParseTerrains(value);
            if (!terrains)
                return Error(Quoted(value) + " ist keine gültige Anzahl von Geländen für --experiment (erlaubt: "
                             + TerrainRange() + ")");
            result.action = CommandLine::Action::Experiment;
            result.terrains = *terrains;
            break;
        }
        // Does nothing for the program's own options; Qt's entries with these effects have already
        // left through the continue above.
        case Effect::ChoosesDisplay:
        case Effect::None:
            break;
        }
    }
    return result;
}

CommandLine ParseCommandLine(int argc, const char* const argv[])
{
    // The views point at argv's strings and the vector lives until the parse is over; the result
    // keeps no view of either.
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return ParseCommandLine(args);
}

int Finish(const CommandLine& command)
{
    const bool error = command.action == CommandLine::Action::Error;
    // fputs adds no line break, so the text has to bring its own.
    std::fputs(command.text.c_str(), error ? stderr : stdout);
    std::fflush(error ? stderr : stdout);
    return error ? UsageError : 0;
}

} // namespace greedy::app
