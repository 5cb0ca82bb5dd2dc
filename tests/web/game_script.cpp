// Plays scripted games on the logic and writes every output call it makes
// as one line, so that two builds of the logic, native and WebAssembly, can
// be compared byte for byte (compare_games.py). Qt-free, like the logic.
//
//   game_script SCRIPT OUTPUT                    plays SCRIPT, writes OUTPUT
//   game_script --write-scripts GAMES SEED SCRIPT
//       writes GAMES games played at random, the same for the same SEED
//
// A script holds games one after the other, one action a line:
//   game SEED SEPARATOR   a new run on RandomHeights(SEED), the first terrain shown
//   start                 "Startposition wählen"
//   step K                a click on cell K, whether it is offered or not
//   newTerrain            "neues Geländeprofil"
//   separator S           the decimal separator from now on
//   quit                  closing the window: the profiles at stake, the question
//   rule                  what the greedy rule does next (F5): start, a step or nothing
// and, outside a game:
//   experiment SEED N SEPARATOR
//                         the experiment over N terrains: every row as its CSV
//                         line, then the summary, its doubles bit for bit
// Each action is echoed before its outputs as "> GAME.ACTION action", so a
// difference can be traced to the game and step that made it.

#include "logic/demo.h"
#include "logic/experiment.h"
#include "logic/experiment_csv.h"
#include "logic/messages.h"
#include "logic/outputs.h"
#include "logic/terrain.h"
#include "logic/walk.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace greedy {
namespace {

// Lines go out through one large buffer: the WebAssembly build writes through
// node, where many small writes are slow.
class LineWriter {
public:
    explicit LineWriter(const char* path) : file_(std::fopen(path, "wb"))
    {
        if (file_ == nullptr)
            throw std::runtime_error(std::string("cannot write ") + path);
    }
    ~LineWriter()
    {
        if (file_ != nullptr)
            std::fclose(file_);
    }
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    LineWriter& operator<<(std::string_view text)
    {
        buffer_ += text;
        return *this;
    }
    LineWriter& operator<<(std::int64_t number)
    {
        char digits[24];
        buffer_.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
        return *this;
    }
    LineWriter& operator<<(int number) { return *this << static_cast<std::int64_t>(number); }
    LineWriter& operator<<(std::uint64_t number)
    {
        char digits[24];
        buffer_.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
        return *this;
    }
    // A text as shown, with line breaks and backslashes escaped so that every
    // output stays on its line.
    LineWriter& Text(std::string_view text)
    {
        for (const char c : text) {
            if (c == '\n')
                buffer_ += "\\n";
            else if (c == '\\')
                buffer_ += "\\\\";
            else
                buffer_ += c;
        }
        return *this;
    }
    void EndLine()
    {
        buffer_ += '\n';
        if (buffer_.size() >= FlushSize)
            Flush();
    }
    void Close()
    {
        Flush();
        const bool failed = std::fclose(file_) != 0;
        file_ = nullptr;
        if (failed)
            throw std::runtime_error("writing the output failed");
    }

private:
    static constexpr std::size_t FlushSize = std::size_t{1} << 20;

    void Flush()
    {
        if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
            throw std::runtime_error("writing the output failed");
        buffer_.clear();
    }

    std::FILE* file_;
    std::string buffer_;
};

const char* Name(CellColour colour) { return colour == CellColour::Red ? "red" : "green"; }

// Every virtual of Outputs, one line each: the call's name, its arguments.
class TextOutputs final : public Outputs {
public:
    explicit TextOutputs(LineWriter& out) : out_(out) {}

    void SetLabel(ResultLabel label, std::string_view text) override
    {
        Line("label", static_cast<int>(label)).Text(text).EndLine();
    }
    void AppendToList(List list, std::string_view text) override
    {
        Line("append", static_cast<int>(list)).Text(text).EndLine();
    }
    void EmptyList(List list) override { (out_ << "empty " << static_cast<int>(list)).EndLine(); }
    void SetGridCell(Grid grid, int column, int row, std::string_view text) override
    {
        (out_ << "grid " << static_cast<int>(grid) << " " << column << " " << row << " ").Text(text).EndLine();
    }
    void SetStatusPanel(int panel, std::string_view text) override { Line("status", panel).Text(text).EndLine(); }
    void SetStartEnabled(bool enabled) override { (out_ << "start-enabled " << Flag(enabled)).EndLine(); }
    void SetPanelText(CellNo k, std::string_view text) override { Line("panel-text", k).Text(text).EndLine(); }
    void SetPanelColour(CellNo k, CellColour colour) override { (Line("panel-colour", k) << Name(colour)).EndLine(); }
    void SetButtonText(CellNo k, std::string_view text) override { Line("button-text", k).Text(text).EndLine(); }
    void SetButtonVisible(CellNo k, bool visible) override { (Line("button-visible", k) << Flag(visible)).EndLine(); }
    void SetButtonEnabled(CellNo k, bool enabled) override { (Line("button-enabled", k) << Flag(enabled)).EndLine(); }
    void DisableAllButtons() override { (out_ << "disable-all").EndLine(); }
    void SetCellLabelText(CellNo k, std::string_view text) override { Line("cell-label", k).Text(text).EndLine(); }
    void Announce(std::string_view text) override { (out_ << "announce ").Text(text).EndLine(); }

private:
    LineWriter& Line(std::string_view name, int number) { return out_ << name << " " << number << " "; }
    static std::string_view Flag(bool value) { return value ? "1" : "0"; }

    LineWriter& out_;
};

// For writing scripts, where only the logic's state matters.
class NoOutputs final : public Outputs {
public:
    void SetLabel(ResultLabel, std::string_view) override {}
    void AppendToList(List, std::string_view) override {}
    void EmptyList(List) override {}
    void SetGridCell(Grid, int, int, std::string_view) override {}
    void SetStatusPanel(int, std::string_view) override {}
    void SetStartEnabled(bool) override {}
    void SetPanelText(CellNo, std::string_view) override {}
    void SetPanelColour(CellNo, CellColour) override {}
    void SetButtonText(CellNo, std::string_view) override {}
    void SetButtonVisible(CellNo, bool) override {}
    void SetButtonEnabled(CellNo, bool) override {}
    void DisableAllButtons() override {}
    void SetCellLabelText(CellNo, std::string_view) override {}
    void Announce(std::string_view) override {}
};

template <typename T>
T Number(std::string_view text, std::string_view what)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("not a " + std::string(what) + ": " + std::string(text));
    return value;
}

std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at)
            words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// One game in play: its own height source, outputs and run, as a window has.
struct Game {
    Game(std::uint64_t seed, std::string_view separator, Outputs& out) : heights(seed), demo(heights, out)
    {
        demo.SetDecimalSeparator(separator);
        demo.ShowFirstTerrain();
    }
    RandomHeights heights;
    Demo demo;
};

// A double's bits: the same text in every build for the same value.
std::uint64_t Bits(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void PlayExperiment(std::uint64_t seed, int terrains, std::string_view separator, LineWriter& out)
{
    Experiment experiment(seed, terrains);
    std::string line;
    experiment.Advance(terrains, [&](const ExperimentRow& row) {
        line.clear();
        AppendExperimentCsvLine(line, row, separator);
        line.pop_back();
        (out << line).EndLine();
    });
    const ExperimentSummary& summary = experiment.Summary();
    const AverageTexts averages = summary.Averages(separator);
    (out << "summary " << summary.terrains << " peaks " << summary.peaks << " steps " << summary.steps).EndLine();
    out << "ranks";
    for (const int count : summary.ranks)
        out << " " << count;
    out.EndLine();
    (out << "sums " << Bits(summary.sums.distance) << " " << Bits(summary.sums.percent) << " share "
         << Bits(summary.PeakShare()) << " mean steps " << Bits(summary.MeanSteps()))
        .EndLine();
    (out << "averages ").Text(averages.distance).Text(" ").Text(averages.percent).EndLine();
}

// What F5 does: the rule's next move through the user's own actions.
void PlayRuleMove(Demo& demo)
{
    const RuleMove move = demo.NextRuleMove();
    if (move.kind == RuleMove::Kind::Start)
        demo.StartWalk();
    else if (move.kind == RuleMove::Kind::Step)
        demo.StepTo(move.cell);
}

// One line of a script; `game` is the game in play, if any.
void Act(std::string_view line, std::unique_ptr<Game>& game, int& gameNo, int& actionNo, LineWriter& out,
         Outputs& outputs)
{
    const std::vector<std::string_view> words = Words(line);
    if (words.empty())
        return;
    const auto expectWords = [&](std::size_t count) {
        if (words.size() != count)
            throw std::runtime_error("'" + std::string(words[0]) + "' takes " + std::to_string(count - 1)
                                     + " argument(s)");
    };

    if (words[0] == "game") {
        expectWords(3);
        // The heights follow from the seed alone, so equal outputs of two
        // builds also mean equal terrains.
        const auto seed = Number<std::uint64_t>(words[1], "seed");
        (out << "> game " << ++gameNo << " seed " << seed << " separator ").Text(words[2]).EndLine();
        actionNo = 0;
        game = std::make_unique<Game>(seed, words[2], outputs);
        return;
    }
    if (words[0] == "experiment") {
        expectWords(4);
        const auto seed = Number<std::uint64_t>(words[1], "seed");
        const auto terrains = Number<int>(words[2], "count of terrains");
        (out << "> experiment " << seed << " " << terrains << " ").Text(words[3]).EndLine();
        PlayExperiment(seed, terrains, words[3], out);
        return;
    }
    if (!game)
        throw std::runtime_error("an action outside a game");
    (out << "> " << gameNo << "." << ++actionNo << " ").Text(line).EndLine();

    if (words[0] == "start") {
        expectWords(1);
        game->demo.StartWalk();
    } else if (words[0] == "step") {
        expectWords(2);
        game->demo.StepTo(Number<CellNo>(words[1], "cell number"));
    } else if (words[0] == "newTerrain") {
        expectWords(1);
        game->demo.NewTerrain();
    } else if (words[0] == "separator") {
        expectWords(2);
        game->demo.SetDecimalSeparator(words[1]);
    } else if (words[0] == "rule") {
        expectWords(1);
        PlayRuleMove(game->demo);
    } else if (words[0] == "quit") {
        expectWords(1);
        const int atStake = game->demo.ProfilesAtStake();
        (out << "at-stake " << atStake).EndLine();
        if (atStake > 0)
            (out << "close-question ").Text(CloseQuestion(atStake)).EndLine();
        game.reset();
    } else {
        throw std::runtime_error("unknown action '" + std::string(words[0]) + "'");
    }
}

void Play(const char* scriptPath, const char* outputPath)
{
    std::ifstream script(scriptPath);
    if (!script)
        throw std::runtime_error(std::string("cannot read ") + scriptPath);
    LineWriter out(outputPath);
    TextOutputs outputs(out);

    std::unique_ptr<Game> game;
    int gameNo = 0;
    int actionNo = 0;
    int lineNo = 0;
    std::string line;
    while (std::getline(script, line)) {
        ++lineNo;
        try {
            Act(line, game, gameNo, actionNo, out, outputs);
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string(scriptPath) + ":" + std::to_string(lineNo) + ": " + e.what());
        }
    }
    out.Close();
}

// A player who clicks the offered cells most of the time, now and then a cell
// that is not offered (visited, too far, off the board), presses
// "Startposition wählen" again, switches the separator, and closes profiles
// and the window at any moment, and now and then lets the rule move. How often it closes differs from game to
// game, so that some walks run until no cell is left to offer.
void WriteScripts(int games, std::uint64_t seed, const char* scriptPath)
{
    std::ofstream script(scriptPath);
    if (!script)
        throw std::runtime_error(std::string("cannot write ") + scriptPath);
    std::mt19937_64 draw(seed);
    const auto below = [&draw](std::uint64_t n) { return static_cast<int>(draw() % n); };
    constexpr int CloseWeights[] = {1, 3, 8};

    NoOutputs nothing;
    for (int g = 0; g < games; ++g) {
        const std::uint64_t gameSeed = draw();
        const char* separator = below(2) == 0 ? "." : ",";
        script << "game " << gameSeed << " " << separator << "\n";
        Game game(gameSeed, separator, nothing);
        const int closeWeight = CloseWeights[below(3)];

        for (bool quit = false; !quit;) {
            const Walk& walk = game.demo.walk();
            std::vector<CellNo> offered;
            if (walk.Started()) {
                for (const CellNo n : NeighboursOf(walk.LastCell)) {
                    if (IsOffered(walk, n))
                        offered.push_back(n);
                }
            }
            const int weights[] = {
                offered.empty() ? 0 : 60,  // an offered cell
                8,                         // any cell number, off the board too
                walk.Started() ? 2 : 30,   // start, once more if started
                closeWeight,               // a new terrain
                2,                         // the other separator
                1,                         // quit
                10,                        // the rule's next move
            };
            int total = 0;
            for (const int w : weights)
                total += w;
            int roll = below(static_cast<std::uint64_t>(total));
            int choice = 0;
            while (roll >= weights[choice])
                roll -= weights[choice++];

            switch (choice) {
            case 0: {
                const CellNo k = offered[static_cast<std::size_t>(below(offered.size()))];
                script << "step " << k << "\n";
                game.demo.StepTo(k);
                break;
            }
            case 1: {
                const CellNo k = below(CellCount + 4) - 1; // -1 .. 258
                script << "step " << k << "\n";
                game.demo.StepTo(k);
                break;
            }
            case 2:
                script << "start\n";
                game.demo.StartWalk();
                break;
            case 3:
                script << "newTerrain\n";
                game.demo.NewTerrain();
                break;
            case 4: {
                const std::string other = game.demo.DecimalSeparator() == "." ? "," : ".";
                script << "separator " << other << "\n";
                game.demo.SetDecimalSeparator(other);
                break;
            }
            case 5:
                script << "quit\n";
                quit = true;
                break;
            default:
                script << "rule\n";
                PlayRuleMove(game.demo);
            }
        }
    }
    script.close();
    if (!script)
        throw std::runtime_error("writing the scripts failed");
}

} // namespace
} // namespace greedy

int main(int argc, char** argv)
{
    try {
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        if (args.size() == 4 && args[0] == "--write-scripts") {
            greedy::WriteScripts(greedy::Number<int>(args[1], "count of games"),
                                 greedy::Number<std::uint64_t>(args[2], "seed"), argv[4]);
            return 0;
        }
        if (args.size() == 2 && !args[0].starts_with("-")) {
            greedy::Play(argv[1], argv[2]);
            return 0;
        }
        std::fputs("usage: game_script SCRIPT OUTPUT\n"
                   "       game_script --write-scripts GAMES SEED SCRIPT\n",
                   stderr);
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game_script: %s\n", e.what());
        return 1;
    }
}
