#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace greedy::app {
namespace {

using Action = CommandLine::Action;

struct Case {
    std::vector<std::string_view> args;
    Action action;
    std::optional<std::uint64_t> seed = std::nullopt;
    // For errors: a piece of the one line that must name the fault.
    std::string_view mentions = {};
    bool platformChosen = false;
};

std::string Shown(const std::vector<std::string_view>& args)
{
    std::string text = "args:";
    for (const std::string_view a : args)
        text += " [" + std::string(a) + "]";
    return text;
}

TEST(CommandLine, ReadsEachCase)
{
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
        {{"-platform"}, Action::Error, std::nullopt, "-platform braucht"},
        {{"-platform", ""}, Action::Error, std::nullopt, "-platform braucht"},
        {{"--"}, Action::Error, std::nullopt, "unbekannte Option „--“"},
        {{"7"}, Action::Error, std::nullopt, "unerwartetes Argument „7“"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Shown(c.args));
        const CommandLine result = ParseCommandLine(c.args);
        EXPECT_EQ(result.action, c.action);
        EXPECT_EQ(result.seed, c.seed);
        EXPECT_EQ(result.platformChosen, c.platformChosen);
        if (c.action == Action::Run) {
            EXPECT_EQ(result.text, "");
        }
        if (c.action == Action::Error) {
            // One line, starting with the program's name, pointing to --help.
            EXPECT_TRUE(result.text.starts_with("greedy-algorithmus: ")) << result.text;
            EXPECT_EQ(result.text.find('\n'), result.text.size() - 1) << result.text;
            EXPECT_NE(result.text.find(c.mentions), std::string::npos) << result.text;
            EXPECT_NE(result.text.find("--help"), std::string::npos) << result.text;
        }
    }
}

TEST(CommandLine, HelpAndVersionTexts)
{
    const CommandLine help = ParseCommandLine(std::vector<std::string_view>{"--help"});
    EXPECT_TRUE(help.text.starts_with("Aufruf: greedy-algorithmus [--seed N]\n")) << help.text;
    for (const char* option : {"--seed N", "--help", "--version"})
        EXPECT_NE(help.text.find(option), std::string::npos) << option;
    EXPECT_TRUE(help.text.ends_with("\n"));

    const CommandLine version = ParseCommandLine(std::vector<std::string_view>{"--version"});
    EXPECT_EQ(version.text, std::string("greedy-algorithmus ") + GREEDY_EXPECTED_VERSION + "\n");
}

TEST(CommandLine, ArgvSkipsTheProgramName)
{
    const char* const argv[] = {"greedy-algorithmus", "--seed", "42", nullptr};
    const CommandLine result = ParseCommandLine(3, argv);
    EXPECT_EQ(result.action, Action::Run);
    EXPECT_EQ(result.seed, 42u);

    const char* const alone[] = {"--help", nullptr};
    EXPECT_EQ(ParseCommandLine(1, alone).action, Action::Run);
}

} // namespace
} // namespace greedy::app
