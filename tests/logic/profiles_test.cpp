#include "logic/demo.h"
#include "logic/messages.h"
#include "logic/number_text.h"
#include "logic/profiles.h"
#include "logic/walk.h"

#include "support/demo_fixture.h"
#include "support/settings.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace greedy {
namespace {

using namespace greedy::testing;

// One profile: a terrain whose maximum lies at cell 1 and a walk that ends
// at the start cell with the height `reached`, or no walk at all.
struct ProfilePlan {
    Height reached;
    Height max;
    bool walked = true;
};

TerrainHeights TerrainFor(const ProfilePlan& plan) { return With(0, {{1, plan.max}, {StartCell, plan.reached}}); }

class ProfilesTest : public DemoTest {
protected:
    // Each plan's terrain in turn, with its walk, closed.
    void Run(const std::vector<ProfilePlan>& plans)
    {
        std::vector<TerrainHeights> terrains;
        for (const auto& plan : plans)
            terrains.push_back(TerrainFor(plan));
        terrains.push_back(SameEverywhere(1));
        Begin(std::move(terrains));
        for (const auto& plan : plans) {
            if (plan.walked)
                demo().StartWalk();
            demo().NewTerrain();
        }
    }
};

TEST_F(ProfilesTest, NewTerrainFilesClearsRedrawsResetsAndAverages)
{
    const TerrainHeights next = With(7, {{3, 9}, {4, 2}});
    Begin({With(100, {{120, 500}, {1, 1000}}), next});
    demo().StartWalk();
    demo().StepTo(121); // height 100: distance 900, 10 %
    // Every row of the step table holds text, the last one included.
    for (int row = 3; row <= StepRows; ++row)
        for (int column = 0; column < 3; ++column)
            out.screen.grid[{Grid::Steps, column, row}] = "x";

    demo().NewTerrain();

    EXPECT_EQ(out.GridRow(Grid::Profiles, 1), (std::vector<std::string>{"1", "1000", "10.00 %"}));
    for (int row = 1; row <= StepRows; ++row)
        ASSERT_EQ(out.GridRow(Grid::Steps, row), (std::vector<std::string>{"", "", ""})) << "row " << row;
    EXPECT_TRUE(out.screen.startEnabled);
    EXPECT_EQ(out.LabelText(ResultLabel::Distance), "?");
    EXPECT_EQ(out.LabelText(ResultLabel::Percent), "?");
    EXPECT_EQ(out.LabelText(ResultLabel::AverageDistance), "900");
    EXPECT_EQ(out.LabelText(ResultLabel::AveragePercent), "10.00%");
    EXPECT_EQ(out.LabelText(ResultLabel::LastCell), "121") << "Label1 keeps the cell clicked last";

    // The new terrain is shown as any terrain is, over what the walk left.
    {
        ScriptedHeights source(next);
        RecordingOutputs terrainOnly;
        Terrain terrain;
        GenerateTerrain(terrain, source, terrainOnly);
        ShowExtremes(terrain, terrainOnly);
        for (CellNo k = 1; k <= CellCount; ++k)
            ASSERT_EQ(out.At(k), terrainOnly.At(k)) << "cell " << k;
        for (const List list : {List::Heights, List::MaxCells, List::MinCells})
            EXPECT_EQ(out.Items(list), terrainOnly.Items(list)) << "list " << static_cast<int>(list);
        EXPECT_EQ(out.LabelText(ResultLabel::MaxHeight), "9");
        EXPECT_EQ(out.LabelText(ResultLabel::MinHeight), "2");
        EXPECT_EQ(out.screen.statusPanels, terrainOnly.screen.statusPanels);
    }

    EXPECT_EQ(demo().profiles().ProfileNo, 2);
    EXPECT_EQ(demo().walk().StepNo, 1);
    EXPECT_FALSE(demo().walk().Started());

    // The next walk starts from scratch on the new terrain.
    demo().StartWalk();
    EXPECT_EQ(out.GridText(Grid::Steps, 0, 1), "1");
    EXPECT_EQ(out.GridText(Grid::Steps, 2, 1), "7");
    EXPECT_EQ(out.LabelText(ResultLabel::Distance), "2");
    EXPECT_EQ(demo().profiles().Distance(2), 2);
    EXPECT_EQ(demo().profiles().Distance(1), 900) << "the filed profile keeps its values";
}

// The order can be seen when the new terrain cannot be drawn: what came
// before stays shown, what comes after is not done, and the walk and the
// profile number stay as they were.
TEST_F(ProfilesTest, NewTerrainThatFailsDrawingTheTerrainLeavesTheProfileOpen)
{
    Begin({With(100, {{120, 500}, {1, 1000}})}, CellCount + 10);
    demo().StartWalk();

    EXPECT_THROW(demo().NewTerrain(), std::runtime_error);

    EXPECT_EQ(out.GridRow(Grid::Profiles, 1), (std::vector<std::string>{"1", "1000", "50.00 %"}));
    EXPECT_EQ(out.GridRow(Grid::Steps, 1), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(out.screen.startEnabled);
    EXPECT_EQ(out.Items(List::Heights).size(), 9u) << "emptied, then the nine heights drawn";
    EXPECT_TRUE(out.Items(List::MaxCells).empty());
    EXPECT_TRUE(out.Items(List::MinCells).empty());
    EXPECT_EQ(out.LabelText(ResultLabel::Distance), "500");
    EXPECT_EQ(out.LabelText(ResultLabel::AverageDistance), "<unset>");
    EXPECT_EQ(demo().profiles().ProfileNo, 1);
    EXPECT_TRUE(demo().walk().Started());
}

TEST_F(ProfilesTest, AProfileWithoutWalkCountsAsZero)
{
    Run({{0, 1000, false}});
    EXPECT_EQ(out.GridText(Grid::Profiles, 0, 1), "1");
    EXPECT_EQ(out.GridText(Grid::Profiles, 1, 1), "1000");
    EXPECT_EQ(out.GridText(Grid::Profiles, 2, 1), "0.00 %");
    EXPECT_EQ(out.LabelText(ResultLabel::AverageDistance), "0");
    EXPECT_EQ(out.LabelText(ResultLabel::AveragePercent), "0.00%");
}

TEST_F(ProfilesTest, TheFirstCloseShowsTheFirstProfileAsItsOwnAverage)
{
    Begin({With(100, {{120, 500}, {121, 1000}, {122, 300}}), SameEverywhere(1)});
    demo().StartWalk();
    demo().StepTo(121); // the maximum
    demo().StepTo(122); // and down again

    demo().NewTerrain();

    EXPECT_EQ(out.GridText(Grid::Profiles, 1, 1), "1000");
    EXPECT_EQ(out.GridText(Grid::Profiles, 2, 1), "30.00 %");
    EXPECT_EQ(out.LabelText(ResultLabel::AverageDistance), "700");
    EXPECT_EQ(out.LabelText(ResultLabel::AveragePercent), "30.00%");
}

TEST_F(ProfilesTest, NewTerrainWritesNoOtherStringGrid3Row)
{
    Run({{1, 2}, {3, 4}});
    for (const auto& [key, text] : out.screen.grid) {
        const auto& [grid, column, row] = key;
        if (grid == Grid::Profiles) {
            EXPECT_TRUE(row == 1 || row == 2) << "row " << row;
        }
    }
    EXPECT_EQ(out.GridText(Grid::Profiles, 2, 1), "50.00 %");
    EXPECT_EQ(out.GridText(Grid::Profiles, 2, 2), "75.00 %");
}

// Label6 and Label7 after closing every profile of a sequence. The texts
// were worked out by hand from the averages of exact rational arithmetic
// with the roundings the window uses.
struct AverageCase {
    const char* name;
    std::vector<ProfilePlan> profiles;
    const char* distance;
    const char* percent;
};

void PrintTo(const AverageCase& c, std::ostream* os) { *os << c.name; }

class AverageTest : public ProfilesTest, public ::testing::WithParamInterface<AverageCase> {};

TEST_P(AverageTest, ShowsTheAveragesOverAllProfiles)
{
    const AverageCase& c = GetParam();
    Run(c.profiles);
    EXPECT_EQ(out.LabelText(ResultLabel::AverageDistance), c.distance);
    EXPECT_EQ(out.LabelText(ResultLabel::AveragePercent), c.percent);
}

// clang-format off
const AverageCase AverageCases[] = {
    // Distances 12345, 12346, 12346, 12345, 12346: 12345.6.
    {"ScientificDistance",
     {{87655, 100000}, {87654, 100000}, {87654, 100000}, {87655, 100000}, {87654, 100000}},
     "1.235E4", "87.65%"},
    // Distances 9999 and 10000: 9999.5 already reads in the scientific form.
    {"DistanceOf9999_5", {{10001, 20000}, {10000, 20000}}, "1E4", "50.00%"},
    {"DistanceJustBelowScientific", {{1, 10000}, {1, 10000}}, "9999", "0.01%"},
    {"DistanceHalfUp", {{99, 100}, {98, 100}}, "2", "98.50%"},
    {"WithAProfileWithoutWalk", {{500, 1000}, {0, 1000, false}, {1000, 1000}}, "167", "50.00%"},
    // Summed in plain double the percentage average is one unit in the last
    // place higher: 0x1.061580747616ep+6 instead of 0x1.061580747616dp+6.
    {"PlainDoubleSumDiffers", {{24139, 24594}, {21, 76681}, {97755, 99359}}, "2.624E4", "65.52%"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sequences, AverageTest, ::testing::ValuesIn(AverageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfilesTest, TheSeparatorReachesTheFiledRowAndTheAverages)
{
    Begin({With(0, {{1, 31840}, {120, 19303}}), SameEverywhere(1)});
    demo().SetDecimalSeparator(",");
    demo().StartWalk();
    demo().NewTerrain();
    EXPECT_EQ(out.GridText(Grid::Profiles, 2, 1), "60,63 %");
    EXPECT_EQ(out.LabelText(ResultLabel::AveragePercent), "60,63%");
    EXPECT_EQ(out.LabelText(ResultLabel::AverageDistance), "1,254E4"); // 12537
}

// Profile r walks to height 200 r under a maximum of 65536: every
// percentage (625 r / 2048) and every sum is exact, so the averages over
// profiles 1..n are exactly 65536 - 100 (n + 1) and 10000 (n + 1) / 65536.
TEST_F(ProfilesTest, ProfilesPast256AreStillFiledAndCounted)
{
    constexpr int Count = 300;
    constexpr Height Max = 65536;
    std::vector<TerrainHeights> terrains;
    for (int r = 1; r <= Count; ++r)
        terrains.push_back(TerrainFor({200 * r, Max}));
    terrains.push_back(SameEverywhere(1));
    Begin(std::move(terrains));

    for (int r = 1; r <= Count; ++r) {
        demo().StartWalk();
        demo().NewTerrain();
        if (r == 257) {
            // Averages over 1..257: height 25800, distance 39736, 39.3676757812 %.
            EXPECT_EQ(out.LabelText(ResultLabel::AverageDistance), "3.974E4");
            EXPECT_EQ(out.LabelText(ResultLabel::AveragePercent), "39.37%");
        }
    }

    EXPECT_EQ(demo().profiles().ProfileNo, Count + 1);
    Height distanceSum = 0;
    for (int r = 1; r <= Count; ++r) {
        ASSERT_EQ(demo().profiles().Distance(r), Max - 200 * r) << "profile " << r;
        ASSERT_EQ(demo().profiles().Percent(r), 625.0 * r / 2048.0) << "profile " << r;
        ASSERT_EQ(out.GridText(Grid::Profiles, 0, r), std::to_string(r));
        ASSERT_EQ(out.GridText(Grid::Profiles, 1, r), "65536");
        distanceSum += Max - 200 * r;
    }
    ASSERT_EQ(distanceSum % Count, 0);
    EXPECT_EQ(distanceSum / Count, Max - 100 * (Count + 1));

    // Percentages by hand: 200 r * 100 / 65536.
    EXPECT_EQ(out.GridText(Grid::Profiles, 2, 1), "0.31 %");    // 0.30517578125
    EXPECT_EQ(out.GridText(Grid::Profiles, 2, 99), "30.21 %");  // 30.21240234375
    EXPECT_EQ(out.GridText(Grid::Profiles, 2, 100), "30.52 %"); // 30.517578125
    EXPECT_EQ(out.GridText(Grid::Profiles, 2, 256), "78.13 %"); // 78.125
    EXPECT_EQ(out.GridText(Grid::Profiles, 2, 257), "78.43 %"); // 78.43017578125
    EXPECT_EQ(out.GridText(Grid::Profiles, 2, 300), "91.55 %"); // 91.552734375

    // Averages over 1..300: height 30100, distance 35436, 45.928955078125 %.
    Profiles closed = demo().profiles();
    closed.ProfileNo = Count;
    const Averages averages = AveragesOf(closed);
    EXPECT_EQ(averages.DistanceAverage, static_cast<double>(Max - 100 * (Count + 1)));
    EXPECT_EQ(averages.PercentAverage, 10000.0 * (Count + 1) / 65536.0);
    EXPECT_EQ(out.LabelText(ResultLabel::AverageDistance), "3.544E4");
    EXPECT_EQ(out.LabelText(ResultLabel::AveragePercent), "45.93%");
}

// The averages come from sums kept from close to close; they must be the
// bits of adding up every profile again, although the current profile's
// entry changes with each step of its walk until it is closed.
TEST_F(ProfilesTest, RunningSumsGiveTheBitsOfSummingEveryProfileAgain)
{
    constexpr int Closes = 600;
    const std::uint64_t seed = TestSeed();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 choices(seed);
    RandomHeights source(seed);
    Demo demo(source, out);
    demo.ShowFirstTerrain();

    for (int close = 1; close <= Closes; ++close) {
        // A walk of 0 to 5 steps, each to a randomly picked offered cell.
        const int steps = static_cast<int>(choices() % 6) - 1;
        if (steps >= 0)
            demo.StartWalk();
        for (int step = 0; step < steps; ++step) {
            std::vector<CellNo> offered;
            for (CellNo k = 1; k <= CellCount; ++k) {
                if (IsOffered(demo.walk(), k))
                    offered.push_back(k);
            }
            if (offered.empty())
                break;
            demo.StepTo(offered[choices() % offered.size()]);
        }
        const int r = demo.profiles().ProfileNo;

        demo.NewTerrain();

        Profiles again = demo.profiles();
        again.ProfileNo = r;
        again.SummedNo = 0;
        again.DistanceSum = again.PercentSum = 0.0;
        const Averages expected = AveragesOf(again);
        const std::string separator = demo.DecimalSeparator();
        ASSERT_EQ(out.LabelText(ResultLabel::AverageDistance), FixedPointText(expected.DistanceAverage, 0, separator))
            << "close " << close;
        ASSERT_EQ(out.LabelText(ResultLabel::AveragePercent), FixedPointText(expected.PercentAverage, 2, separator) + "%")
            << "close " << close;
        // The texts hide most bits; the sums kept must be the very same.
        ASSERT_EQ(demo.profiles().SummedNo, r);
        NextProfile(again);
        ASSERT_EQ(demo.profiles().DistanceSum, again.DistanceSum) << "close " << close;
        ASSERT_EQ(demo.profiles().PercentSum, again.PercentSum) << "close " << close;
    }
}

// What closing the program would lose, after a sequence of actions on the
// peak terrain: "start" starts a walk, "104" and "88" step there, "newTerrain" asks for a
// new terrain.
struct AtStakeCase {
    const char* name;
    std::vector<std::string> actions;
    int profiles;
};

const std::vector<AtStakeCase> AtStakeCases{
    {"NothingAtStartUp", {}, 0},
    {"AStartedWalkWithoutAStep", {"start"}, 0},
    {"OneStep", {"start", "104"}, 1},
    {"TwoSteps", {"start", "104", "88"}, 1},
    {"AFiledProfileWithoutAWalk", {"newTerrain"}, 1},
    {"AFiledWalkAndAFreshStart", {"start", "104", "newTerrain", "start"}, 1},
    {"TwoFiledAndAStepOnTheThird", {"start", "104", "newTerrain", "newTerrain", "start", "104"}, 3},
};

void PrintTo(const AtStakeCase& c, std::ostream* os) { *os << c.name; }

class AtStakeTest : public ProfilesTest, public ::testing::WithParamInterface<AtStakeCase> {};

TEST_P(AtStakeTest, CountsFiledProfilesAndAWalkThatHasLeftTheStart)
{
    Begin({PeakTerrain()});
    for (const std::string& action : GetParam().actions)
        Act(action);
    EXPECT_EQ(demo().ProfilesAtStake(), GetParam().profiles);
}

INSTANTIATE_TEST_SUITE_P(Actions, AtStakeTest, ::testing::ValuesIn(AtStakeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CloseQuestion, NamesTheProfilesInSingularAndPlural)
{
    EXPECT_EQ(CloseQuestion(1), "Greedy-Algorithmus schließen? Die Ergebnisse von 1 Geländeprofil gehen verloren.");
    EXPECT_EQ(CloseQuestion(3), "Greedy-Algorithmus schließen? Die Ergebnisse von 3 Geländeprofilen gehen verloren.");
}

} // namespace
} // namespace greedy
