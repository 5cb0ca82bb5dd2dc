// The experiment: its terrains are the window's, its rows and averages what
// the window shows after the rule walked the same terrains, and it can be
// driven in slices and stopped.

#include "logic/demo.h"
#include "logic/experiment.h"
#include "logic/experiment_csv.h"
#include "logic/number_text.h"
#include "logic/rule.h"

#include "support/recording_outputs.h"
#include "support/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace greedy {
namespace {

// Most checks here run two sources in lockstep from one seed: one goes through the experiment's
// block-wise terrains, the other through the slower calls the window uses, and a height drawn out
// of turn on either side shifts all that follow. PlantedDraws puts rare draws into such a pair.
// The whole-walk check first collects an experiment's rows through its callback, then replays the
// terrains on a Demo and compares the recorded labels and grid cells. The remaining tests feed
// hand-made rows to the summary and the CSV writer, or split one run into slices and compare it
// with an undivided run.
constexpr std::uint64_t MaxSeed = std::numeric_limits<std::uint64_t>::max();

// Both ends of the 64-bit range, two fixed seeds in between, and the one TestSeed supplies.
std::vector<std::uint64_t> Seeds() { return {0, 7, 2026, MaxSeed, testing::TestSeed()}; }

TEST(SeededTerrains, AreTheTerrainsOfTheWindowInTheSameOrder)
{
    for (const std::uint64_t seed : Seeds()) {
        SCOPED_TRACE(seed);
        RandomHeights window(seed);
        SeededTerrains terrains(seed);
        CompactHeights heights{};
        // 300 terrains cross many blocks of 312 draws at every offset.
        for (int t = 1; t <= 300; ++t) {
            terrains.Next(heights);
            for (CellNo k = 1; k <= CellCount; ++k)
                ASSERT_EQ(heights[static_cast<std::size_t>(k - 1)], window.NextHeight()) << "terrain " << t << " cell " << k;
        }
    }
}

// Draws from a real generator with chosen ones replaced: the largest draws,
// which must be thrown away, and those at the edges of the mapping.
class PlantedDraws {
public:
    // The keys of planted count draws from 0, over the whole stream and not per block.
    PlantedDraws(std::uint64_t seed, std::map<long, std::uint64_t> planted) : generator_(seed), planted_(std::move(planted)) {}

    std::uint64_t operator()()
    {
        // The real generator advances even when its draw is replaced, so a planted value takes one
        // position and leaves the later draws where they were.
        const std::uint64_t draw = generator_();
        const auto it = planted_.find(drawn_++);
        return it == planted_.end() ? draw : it->second;
    }

    // As MersenneBlocks hands them out.
    void Next(MersenneBlocks::Block& block)
    {
        // Filling goes through operator() in order, so draw n is the same number whether taken
        // singly or in a block.
        for (std::uint64_t& draw : block)
            draw = (*this)();
    }

private:
    std::mt19937_64 generator_;
    std::map<long, std::uint64_t> planted_;
    long drawn_ = 0;
};

TEST(SeededTerrains, SkipAndMapDrawsAsUniformHeightDoes)
{
    constexpr std::uint64_t TwoTo32 = std::uint64_t{1} << 32;
    // Draws 311 and 312 are the last of one block of 312 and the first of the next, so skipping
    // has to carry across a refill; 623 ends the second block. The values around 2^32 would show a
    // mapping that loses a carry between 32-bit halves. The draw at 700 leaves the remainder
    // HeightCount / 2 with almost the largest quotient.
    const std::map<long, std::uint64_t> planted = {
        {0, FirstRejectedDraw},        {1, 0},
        {2, HeightCount - 1},          {3, HeightCount},
        {100, MaxSeed},                {101, FirstRejectedDraw - 1},
        {102, TwoTo32 - 1},            {103, TwoTo32},
        {104, TwoTo32 * HeightCount},  {105, TwoTo32 * HeightCount - 1},
        {311, FirstRejectedDraw},      {312, FirstRejectedDraw + 1},
        {313, MaxSeed - 1},            {623, FirstRejectedDraw},
        {700, (MaxSeed / HeightCount - 1) * HeightCount + HeightCount / 2},
    };
    // Two separate objects with the same seed and plants: each keeps its own position, so neither
    // side uses up the other's draws.
    PlantedDraws expected(99, planted);
    BasicSeededTerrains<PlantedDraws> terrains(PlantedDraws(99, planted));
    CompactHeights heights{};
    for (int t = 1; t <= 4; ++t) {
        terrains.Next(heights);
        for (CellNo k = 1; k <= CellCount; ++k)
            ASSERT_EQ(heights[static_cast<std::size_t>(k - 1)], UniformHeight(expected)) << "terrain " << t << " cell " << k;
    }
}

// The rule walked through the window's own calls on the same terrains: each
// row says what the window shows at the walk's end, and the summary's
// averages are Label6 and Label7 after filing them all.
TEST(Experiment, RowsAndAveragesAreWhatTheWindowShows)
{
    constexpr int Terrains = 120;
    for (const std::uint64_t seed : {std::uint64_t{7}, testing::TestSeed()}) {
        for (const std::string separator : {",", "."}) {
            SCOPED_TRACE(std::to_string(seed) + " " + separator);
            RandomHeights source(seed);
            testing::RecordingOutputs out;
            Demo demo(source, out);
            demo.SetDecimalSeparator(separator);
            demo.ShowFirstTerrain();

            Experiment experiment(seed, Terrains);
            std::vector<ExperimentRow> rows;
            // All rows are collected before the window plays, which is possible because the
            // experiment and the Demo draw from separate sources with the same seed.
            experiment.Advance(Terrains, [&rows](const ExperimentRow& row) { rows.push_back(row); });
            ASSERT_EQ(rows.size(), std::size_t{Terrains});

            for (const ExperimentRow& row : rows) {
                // The rule is asked again after each move, since its answer depends on where the
                // walk now stands.
                for (RuleMove move = demo.NextRuleMove(); move.kind != RuleMove::Kind::Stop; move = demo.NextRuleMove()) {
                    if (move.kind == RuleMove::Kind::Start)
                        demo.StartWalk();
                    else
                        demo.StepTo(move.cell);
                }
                const int steps = demo.walk().StepsTaken();
                std::string percent;
                AppendPercentDigits(percent, row.percent, separator);
                EXPECT_EQ(row.steps, steps) << "terrain " << row.terrain;
                EXPECT_EQ(row.endCell, demo.walk().LastCell) << "terrain " << row.terrain;
                // The start fills row 1 of the grid, so the end of a walk of n steps is in row n +
                // 1; a walk of 0 steps is read from row 1.
                EXPECT_EQ(IntegerText(row.endHeight), out.GridText(Grid::Steps, 2, steps + 1)) << "terrain " << row.terrain;
                EXPECT_EQ(IntegerText(row.maximum), out.LabelText(ResultLabel::MaxHeight)) << "terrain " << row.terrain;
                EXPECT_EQ(IntegerText(row.distance), out.LabelText(ResultLabel::Distance)) << "terrain " << row.terrain;
                EXPECT_EQ(percent + " %", out.LabelText(ResultLabel::Percent)) << "terrain " << row.terrain;
                // This files the profile and brings the next terrain, so the labels must be read
                // before it. It also runs after the last row, as the averages below cover filed
                // profiles only.
                demo.NewTerrain();
            }
            const AverageTexts averages = experiment.Summary().Averages(separator);
            EXPECT_EQ(averages.distance, out.LabelText(ResultLabel::AverageDistance));
            EXPECT_EQ(averages.percent, out.LabelText(ResultLabel::AveragePercent));
        }
    }
}

// A reckoning made apart from this program over 5,000 terrains of seed
// 2026: 93.4 % of the maximum on average, the peak on 5.7 % of them, 1.23
// steps on average and 6 at most, the end's rank a median of 13.
TEST(Experiment, AgreesWithAReckoningOverFiveThousandTerrains)
{
    Experiment experiment(2026, 5000);
    std::vector<int> ranks;
    int mostSteps = 0;
    experiment.Advance(5000, [&](const ExperimentRow& row) {
        ranks.push_back(row.rank);
        mostSteps = std::max(mostSteps, row.steps);
    });
    const ExperimentSummary& summary = experiment.Summary();
    // Cutting the text after four characters accepts 93.40 to 93.49 without rounding.
    EXPECT_EQ(summary.Averages(".").percent.substr(0, 4), "93.4");
    // The tolerance is half of the last quoted digit: 5.65 % to 5.75 %, or 283 to 287 peaks in
    // 5,000 terrains.
    EXPECT_NEAR(summary.PeakShare(), 0.057, 0.0005);
    EXPECT_NEAR(summary.MeanSteps(), 1.23, 0.005);
    EXPECT_EQ(mostSteps, 6);
    // Only the element at index 2500 needs its sorted place; of 5,000 ranks that is the upper of
    // the two middle ones.
    std::nth_element(ranks.begin(), ranks.begin() + 2500, ranks.end());
    EXPECT_EQ(ranks[2500], 13);
}

TEST(ExperimentSummary, CountsRanksOneToNineteenAndTwentyOrWorse)
{
    ExperimentSummary summary;
    // Rank r counts at index r - 1 up to 19, while 20, 21 and 256 share index 19, which gives the
    // 3 expected there. The steps add up to 3 + 0 + 1 + 2 + 0 + 1 + 1 = 8 over 7 rows.
    for (const auto& [rank, steps] : std::vector<std::pair<int, int>>{{1, 3}, {1, 0}, {2, 1}, {19, 2}, {20, 0}, {21, 1}, {256, 1}}) {
        ExperimentRow row;
        row.rank = rank;
        row.steps = steps;
        row.peak = rank == 1;
        summary.Add(row);
    }
    std::array<int, RankClasses> ranks{};
    ranks[0] = 2;
    ranks[1] = 1;
    ranks[18] = 1;
    ranks[19] = 3;
    EXPECT_EQ(summary.ranks, ranks);
    EXPECT_EQ(summary.terrains, 7);
    EXPECT_DOUBLE_EQ(summary.PeakShare(), 2.0 / 7);
    EXPECT_DOUBLE_EQ(summary.MeanSteps(), 8.0 / 7);
    // With no terrains there is nothing to divide by, and both texts stay empty; joining them
    // checks the two at once.
    const AverageTexts none = ExperimentSummary{}.Averages(",");
    EXPECT_EQ(none.distance + none.percent, "");
}

TEST(Experiment, TakesOneToAMillionTerrains)
{
    for (const int terrains : {0, -1, Experiment::MaxTerrains + 1})
        EXPECT_THROW(Experiment(1, terrains), std::invalid_argument) << terrains;
    EXPECT_NO_THROW(Experiment(1, 1));
    EXPECT_NO_THROW(Experiment(1, Experiment::MaxTerrains));
}

TEST(Experiment, SlicesGiveTheSameRowsAsOneRun)
{
    constexpr int Terrains = 500;
    std::vector<ExperimentRow> whole;
    Experiment once(2026, Terrains);
    // Asked for 510 terrains, Advance plays the 500 there are and returns the number played, not
    // the number asked for.
    EXPECT_EQ(once.Advance(Terrains + 10, [&whole](const ExperimentRow& row) { whole.push_back(row); }), Terrains);
    EXPECT_TRUE(once.Finished());

    std::vector<ExperimentRow> sliced;
    Experiment inSlices(2026, Terrains);
    const auto keep = [&sliced](const ExperimentRow& row) { sliced.push_back(row); };
    // These add up to 372 terrains, leaving 128 for the timed call; the slice of 0 must play none
    // and disturb nothing.
    for (const int count : {7, 0, 1, 64, 300})
        inSlices.Advance(count, keep);
    // An hour is far more than 128 terrains need, so the run ends because it is finished and not
    // because time is up.
    inSlices.AdvanceFor(std::chrono::hours(1), keep);
    EXPECT_EQ(sliced, whole);
    EXPECT_EQ(inSlices.Summary(), once.Summary());
    for (std::size_t i = 0; i < whole.size(); ++i)
        EXPECT_EQ(whole[i].terrain, static_cast<int>(i) + 1);
}

TEST(RunExperiment, ReportsAsItGoesAndStopsWhenTold)
{
    Experiment finished(3, 2000);
    int reports = 0;
    // An empty row callback is allowed. The report callback counts its calls and returns true each
    // time, which lets the run go on to its end.
    EXPECT_TRUE(RunExperiment(finished, {}, [&reports](const Experiment&) { return ++reports > 0; }));
    EXPECT_TRUE(finished.Finished());
    EXPECT_GE(reports, 1);

    // A budget of nothing still plays a slice before each report.
    Experiment stopped(3, 2000);
    int rows = 0;
    EXPECT_FALSE(RunExperiment(
        stopped, [&rows](const ExperimentRow&) { ++rows; }, [](const Experiment&) { return false; },
        std::chrono::milliseconds(0)));
    // The first report already says stop, so exactly one slice has been played, and rows and
    // summary must agree with that count.
    EXPECT_EQ(stopped.Done(), Experiment::SliceTerrains);
    EXPECT_EQ(rows, stopped.Done());
    EXPECT_EQ(stopped.Summary().terrains, stopped.Done());
}

TEST(ExperimentCsv, WritesTheHeaderAndOneLinePerRow)
{
    EXPECT_EQ(ExperimentCsvHeader(),
              "Gelände;Maximum;Feld des Maximums;Endfeld;Endhöhe;Rang;Schritte;Abstand;Prozent;Gipfel");
    // 60 of 90 is 66.666... %, written as 66,67; the distance is 90 - 60 = 30.
    const ExperimentRow hilltop{3, 90, 7, 121, 60, 4, 1, 30, PercentOf(60, 90), false};
    const ExperimentRow peak{1000000, 100000, 256, 1, 100000, 1, 12, 0, 100.0, true};
    // 4 of 99999 is about 0.004 %, which rounds down to 0,00 and still keeps both decimals.
    const ExperimentRow low{12, 99999, 1, 120, 4, 256, 0, 99995, PercentOf(4, 99999), false};
    std::string text;
    // Each call appends to the same text and ends its own line. The separator changes only the
    // percentage; the fields are parted by semicolons either way.
    AppendExperimentCsvLine(text, hilltop, ",");
    AppendExperimentCsvLine(text, peak, ".");
    AppendExperimentCsvLine(text, low, ",");
    EXPECT_EQ(text, "3;90;7;121;60;4;1;30;66,67;nein\n"
                    "1000000;100000;256;1;100000;1;12;0;100.00;ja\n"
                    "12;99999;1;120;4;256;0;99995;0,00;nein\n");
}

} // namespace
} // namespace greedy
