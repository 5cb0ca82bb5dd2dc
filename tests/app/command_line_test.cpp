/*
 * Checks ParseCommandLine by comparing its results with expected ones. One test goes through a
 * table of written-out argument lists; another builds its lists from a table of Qt options, in the
 * form each row names, and puts --seed before and after them. The rest cover the help and version
 * texts and the overload that takes argc and argv. Error messages are checked by their start,
 * their single line break and the pieces they must contain, not word for word.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace greedy::app {
namespace {

using Action = CommandLine::Action;

// One row of the table, filled by position, so the order of the members matters. Members a row
// leaves out keep their defaults: {{"-h"}, Action::Help} expects no seed and no chosen display.
struct Case {
    std::vector<std::string_view> args;
    Action action;
    // Empty means that the result must hold no seed, which is not the same as the seed 0 that
    // --seed 0 gives.
    std::optional<std::uint64_t> seed = std::nullopt;
    // For errors: a piece of the one line that must name the fault.
    std::string_view mentions = {};
    bool platformChosen = false;
    int terrains = 0; // --experiment's
};

// The brackets make empty arguments and leading blanks visible in a failure: {"--seed", ""}
// becomes "args: [--seed] []".
std::string Shown(const std::vector<std::string_view>& args)
{
    std::string text = "args:";
    for (const std::string_view a : args)
        text += " [" + std::string(a) + "]";
    return text;
}

TEST(CommandLine, ReadsEachCase)
{
    // Rows stand on both sides of each limit: 18446744073709551615 is the largest 64-bit seed and
    // one more is an error; 1000000 terrains pass and 1000001 do not. Leading zeros do not switch
    // to octal, so 007 gives 7.
    const Case cases[] = {
        // Without arguments the program runs as it always did: clock seed.
        {{}, Action::Run},
        {{"--seed", "7"}, Action::Run, 7},
        {{"--seed=7"}, Action::Run, 7},
        {{"--seed", "0"}, Action::Run, 0},
        {{"--seed", "007"}, Action::Run, 7},
        {{"--seed", "18446744073709551615"}, Action::Run, 18446744073709551615u},
        {{"--help"}, Action::Help},
        {{"-h"}, Action::Help},
        {{"--version"}, Action::Version},
        // The first of help, version or a mistake decides.
        {{"--seed", "7", "--help"}, Action::Help},
        {{"--help", "--bogus"}, Action::Help},
        {{"--bogus", "--help"}, Action::Error, std::nullopt, "„--bogus“"},
        // Mistakes.
        {{"--seed", "abc"}, Action::Error, std::nullopt, "„abc“"},
        {{"--seed", "-1"}, Action::Error, std::nullopt, "„-1“"},
        {{"--seed", "+1"}, Action::Error, std::nullopt, "„+1“"},
        {{"--seed", " 1"}, Action::Error, std::nullopt, "„ 1“"},
        {{"--seed", "1x"}, Action::Error, std::nullopt, "„1x“"},
        {{"--seed", "1.5"}, Action::Error, std::nullopt, "„1.5“"},
        {{"--seed", ""}, Action::Error, std::nullopt, "„“"},
        {{"--seed="}, Action::Error, std::nullopt, "„“"},
        {{"--seed", "18446744073709551616"}, Action::Error, std::nullopt, "„18446744073709551616“"},
        {{"--seed"}, Action::Error, std::nullopt, "--seed braucht"},
        {{"--seed", "1", "--seed", "2"}, Action::Error, std::nullopt, "mehrfach"},
        {{"--seed", "--help"}, Action::Error, std::nullopt, "„--help“"},
        {{"--sed", "7"}, Action::Error, std::nullopt, "unbekannte Option „--sed“"},
        {{"-seed", "7"}, Action::Error, std::nullopt, "unbekannte Option „-seed“"},
        {{"--help=1"}, Action::Error, std::nullopt, "unbekannte Option „--help=1“"},
        // Qt's choice of window system passes through to Qt.
        {{"-platform", "xcb"}, Action::Run, std::nullopt, {}, true},
        {{"--platform", "offscreen", "--seed", "3"}, Action::Run, 3, {}, true},
        {{"--seed", "4", "-platform", "xcb"}, Action::Run, 4, {}, true},
        {{"--seed", "-platform"}, Action::Error, std::nullopt, "„-platform“"},
        {{"-platform"}, Action::Error, std::nullopt, "-platform braucht den Namen eines Fenstersystems"},
        {{"-platform", ""}, Action::Error, std::nullopt, "-platform braucht"},
        // -display names the X server the window goes to: a display chosen.
        {{"-display", ":1"}, Action::Run, std::nullopt, {}, true},
        // What a session manager gives when it restarts the program.
        {{"-session", "10d4f1e2c3b4a5968700000012340001"}, Action::Run},
        // Qt takes the argument after its option as the value, whatever it
        // looks like, so the command line must too.
        {{"-qwindowtitle", "--seed", "3"}, Action::Error, std::nullopt, "unerwartetes Argument „3“"},
        {{"-qwindowtitle", "--help"}, Action::Run},
        {{"-reverse", "7"}, Action::Error, std::nullopt, "unerwartetes Argument „7“"},
        {{"--seed", "1", "-style", "Fusion", "--seed", "2"}, Action::Error, std::nullopt, "mehrfach"},
        // The experiment, with or without a seed, in either order.
        {{"--experiment", "300", "--seed", "7"}, Action::Experiment, 7, {}, false, 300},
        {{"--seed=7", "--experiment=1000000"}, Action::Experiment, 7, {}, false, 1000000},
        {{"--experiment", "01"}, Action::Experiment, std::nullopt, {}, false, 1},
        {{"--experiment", "3", "--help"}, Action::Help},
        {{"--experiment", "0"}, Action::Error, std::nullopt, "„0“ ist keine gültige Anzahl von Geländen"},
        {{"--experiment", "1000001"}, Action::Error, std::nullopt, "erlaubt: 1 bis 1000000"},
        {{"--experiment", "-5"}, Action::Error, std::nullopt, "„-5“"},
        {{"--experiment", "+5"}, Action::Error, std::nullopt, "„+5“"},
        {{"--experiment", "5x"}, Action::Error, std::nullopt, "„5x“"},
        {{"--experiment", "99999999999"}, Action::Error, std::nullopt, "„99999999999“"},
        {{"--experiment="}, Action::Error, std::nullopt, "„“"},
        {{"--experiment"}, Action::Error, std::nullopt, "--experiment braucht eine Anzahl von Geländen"},
        {{"--experiment", "2", "--experiment", "2"}, Action::Error, std::nullopt, "mehrfach"},
        // Forms Qt does not take.
        {{"-platform=xcb"}, Action::Error, std::nullopt, "unbekannte Option „-platform=xcb“"},
        {{"--platform=xcb"}, Action::Error, std::nullopt, "unbekannte Option „--platform=xcb“"},
        {{"---platform", "xcb"}, Action::Error, std::nullopt, "unbekannte Option „---platform“"},
        {{"-sessions", "x"}, Action::Error, std::nullopt, "unbekannte Option „-sessions“"},
        {{"--seeds", "7"}, Action::Error, std::nullopt, "unbekannte Option „--seeds“"},
        {{"--"}, Action::Error, std::nullopt, "unbekannte Option „--“"},
        {{"7"}, Action::Error, std::nullopt, "unerwartetes Argument „7“"},
    };
    for (const Case& c : cases) {
        // The expectations below are the same for every row, so only this trace tells which
        // argument list failed.
        SCOPED_TRACE(Shown(c.args));
        const CommandLine result = ParseCommandLine(c.args);
        EXPECT_EQ(result.action, c.action);
        // Compared for help and errors too: --seed 7 --help must give no seed, although a valid
        // one came first.
        EXPECT_EQ(result.seed, c.seed);
        EXPECT_EQ(result.platformChosen, c.platformChosen);
        // Rows for other actions leave terrains at 0, which says nothing about the result, so it
        // is not compared there.
        if (c.action == Action::Experiment) {
            EXPECT_EQ(result.terrains, c.terrains);
        }
        if (c.action == Action::Run) {
            EXPECT_EQ(result.text, "");
        }
        if (c.action == Action::Error) {
            // One line, starting with the program's name, pointing to --help.
            EXPECT_TRUE(result.text.starts_with("greedy-algorithmus: ")) << result.text;
            // The first line break must be the last character, which rules out both a second line
            // and a missing break. An empty text would also pass, as npos equals 0 - 1 in unsigned
            // arithmetic, so the prefix check is needed beside it.
            EXPECT_EQ(result.text.find('\n'), result.text.size() - 1) << result.text;
            // An empty piece is found in any text, so a row for an error has to fill in mentions.
            EXPECT_NE(result.text.find(c.mentions), std::string::npos) << result.text;
            EXPECT_NE(result.text.find("--help"), std::string::npos) << result.text;
        }
    }
}

// Qt's options as its documentation for QGuiApplication and QApplication
// lists them.
struct QtOption {
    std::string_view name;
    // Where the value stands: a Flag has none, NextArgument takes the whole following argument,
    // Attached takes what follows the equals sign in the same one.
    enum Form { Flag, NextArgument, Attached } form;
    // The platformChosen that the option must lead to.
    bool choosesDisplay = false;
};

// Names carry one dash; the test adds the second. A row holds a single form, so -style and
// -stylesheet, which have two, take two rows each.
constexpr QtOption QtOptions[] = {
    {"-platform", QtOption::NextArgument, true},
    {"-platformpluginpath", QtOption::NextArgument},
    {"-platformtheme", QtOption::NextArgument},
    {"-plugin", QtOption::NextArgument},
    {"-qmljsdebugger", QtOption::Attached},
    {"-qwindowgeometry", QtOption::NextArgument},
    {"-qwindowicon", QtOption::NextArgument},
    {"-qwindowtitle", QtOption::NextArgument},
    {"-reverse", QtOption::Flag},
    {"-session", QtOption::NextArgument},
    {"-style", QtOption::NextArgument},
    {"-style", QtOption::Attached},
    {"-stylesheet", QtOption::NextArgument},
    {"-stylesheet", QtOption::Attached},
    {"-widgetcount", QtOption::Flag},
    {"-display", QtOption::NextArgument, true},
    {"-geometry", QtOption::NextArgument},
};

CommandLine Parse(const std::vector<std::string>& args)
{
    // The views point into the strings of args, which must therefore stay unchanged while they are
    // parsed.
    const std::vector<std::string_view> views(args.begin(), args.end());
    return ParseCommandLine(views);
}

// Takes the first list by value, so extending it leaves the caller's list as it was.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each of Qt's options, with one dash or two, is let through with its value
// and changes nothing of the program's own; without its value it is a
// mistake, as Qt would quietly do without it.
TEST(CommandLine, LetsQtOptionsThroughWithTheirValues)
{
    for (const QtOption& q : QtOptions) {
        for (const std::string dashes : {"", "-"}) {
            const std::string name = dashes + std::string(q.name);
            std::vector<std::string> given;
            // Stays empty for a flag, which has no value to leave out, so the last loop then does
            // nothing.
            std::vector<std::vector<std::string>> missing;
            switch (q.form) {
            case QtOption::Flag:
                given = {name};
                break;
            case QtOption::NextArgument:
                given = {name, "wert"};
                // A value is missing when the arguments end after the name, and also when the next
                // one is empty.
                missing = {{name}, {name, ""}};
                break;
            case QtOption::Attached:
                given = {name + "=wert"};
                missing = {{name + "="}};
                break;
            }
            SCOPED_TRACE(Shown({given.begin(), given.end()}));

            const CommandLine alone = Parse(given);
            EXPECT_EQ(alone.action, Action::Run) << alone.text;
            EXPECT_EQ(alone.seed, std::nullopt);
            EXPECT_EQ(alone.platformChosen, q.choosesDisplay);
            EXPECT_EQ(alone.text, "");

            // It takes its own value and no more: --seed on either side is
            // still read.
            for (const auto& args : {Joined({"--seed", "5"}, given), Joined(given, {"--seed", "5"})}) {
                // For -geometry the lists are --seed 5 -geometry wert and -geometry wert --seed 5.
                // If wert were not taken, it would be left as a stray argument; if --seed were
                // taken as well, the 5 would be. Either way the action would be Error.
                const CommandLine withSeed = Parse(args);
                EXPECT_EQ(withSeed.action, Action::Run) << withSeed.text;
                EXPECT_EQ(withSeed.seed, 5u);
                EXPECT_EQ(withSeed.platformChosen, q.choosesDisplay);
            }

            for (const auto& args : missing) {
                const CommandLine refused = Parse(args);
                EXPECT_EQ(refused.action, Action::Error);
                // The message names the option as typed, with its dashes but without the equals
                // sign: for --style= it starts with "greedy-algorithmus: --style braucht ".
                EXPECT_TRUE(refused.text.starts_with("greedy-algorithmus: " + name + " braucht ")) << refused.text;
                EXPECT_EQ(refused.text.find('\n'), refused.text.size() - 1) << refused.text;
            }
        }
    }
}

TEST(CommandLine, HelpAndVersionTexts)
{
    const CommandLine help = ParseCommandLine(std::vector<std::string_view>{"--help"});
    // Only the first line, some option names and the closing line break are fixed, so the rest of
    // the help can be reworded freely.
    EXPECT_TRUE(help.text.starts_with("Aufruf: greedy-algorithmus [--seed N]\n")) << help.text;
    for (const char* option : {"--seed N", "--help", "--version", "Optionen von Qt", "-platform NAME"})
        EXPECT_NE(help.text.find(option), std::string::npos) << option;
    EXPECT_TRUE(help.text.ends_with("\n"));

    const CommandLine version = ParseCommandLine(std::vector<std::string_view>{"--version"});
    // Compared as a whole, so the version text may hold nothing but this one line.
    EXPECT_EQ(version.text, std::string("greedy-algorithmus ") + GREEDY_EXPECTED_VERSION + "\n");
}

TEST(CommandLine, ArgvSkipsTheProgramName)
{
    const char* const argv[] = {"greedy-algorithmus", "--seed", "42", nullptr};
    const CommandLine result = ParseCommandLine(3, argv);
    EXPECT_EQ(result.action, Action::Run);
    EXPECT_EQ(result.seed, 42u);

    const char* const alone[] = {"--help", nullptr};
    // The first element is skipped even when it looks like an option; if it were read, the action
    // would be Help.
    EXPECT_EQ(ParseCommandLine(1, alone).action, Action::Run);
}

} // namespace
} // namespace greedy::app
