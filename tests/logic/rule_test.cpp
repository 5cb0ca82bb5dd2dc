// The greedy rule played on the demonstration: the cells it chooses, where it
// must stop, and that its walk is one a user could have clicked.

#include "logic/experiment.h"
#include "logic/rule.h"

#include "support/demo_fixture.h"
#include "support/scripted_heights.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace greedy {
namespace {

using testing::TerrainHeights;
using testing::With;

// Plays the rule through the same calls a user's start and clicks make,
// until it stops; returns the cells of the step table.
class RuleTest : public testing::DemoTest {
protected:
    std::vector<CellNo> PlayRule()
    {
        for (RuleMove move = demo().NextRuleMove(); move.kind != RuleMove::Kind::Stop;
             move = demo().NextRuleMove()) {
            if (move.kind == RuleMove::Kind::Start)
                demo().StartWalk();
            else
                demo().StepTo(move.cell);
        }
        return StepTable();
    }

    std::vector<CellNo> StepTable() const
    {
        std::vector<CellNo> cells;
        for (int row = 1; row <= StepRows && out.GridText(Grid::Steps, 1, row) != "<unset>"; ++row)
            cells.push_back(std::stoi(out.GridText(Grid::Steps, 1, row)));
        return cells;
    }
};

CompactHeights Compact(const TerrainHeights& heights)
{
    CompactHeights compact{};
    for (std::size_t i = 0; i < compact.size(); ++i)
        compact[i] = static_cast<std::int32_t>(heights[i]);
    return compact;
}

struct PathCase {
    const char* name;
    std::map<CellNo, Height> cells; // on a terrain of zeros
    std::vector<CellNo> path;
};

// Start cell 120 is row 8, column 8; its neighbours are 103 104 105 / 119 121 / 135 136 137.
const PathCase PathCases[] = {
    {"HighestNeighbourEachTime", {{120, 10}, {119, 15}, {104, 20}, {88, 30}, {89, 25}}, {120, 104, 88}},
    // 103 is offered after 119 and 121 but has the lowest number of the three.
    {"TieGoesToTheLowestNumber", {{120, 10}, {121, 50}, {119, 50}, {103, 50}, {137, 50}}, {120, 103}},
    {"EqualHeightIsNoStep", {{120, 10}, {121, 10}}, {120}},
    {"NothingHigherAround", {{120, 10}, {200, 99}}, {120}},
    // Along row 8 to column 16; 129, 113 and 145 lie across the edge.
    {"NoWrapAtTheRightEdge",
     {{120, 1}, {121, 2}, {122, 3}, {123, 4}, {124, 5}, {125, 6}, {126, 7}, {127, 8}, {128, 9},
      {129, 99}, {113, 99}, {145, 99}},
     {120, 121, 122, 123, 124, 125, 126, 127, 128}},
    // Along row 8 to column 1; 112, 96 and 128 lie across the edge.
    {"NoWrapAtTheLeftEdge",
     {{120, 1}, {119, 2}, {118, 3}, {117, 4}, {116, 5}, {115, 6}, {114, 7}, {113, 8},
      {112, 99}, {96, 99}, {128, 99}},
     {120, 119, 118, 117, 116, 115, 114, 113}},
    {"DiagonalIntoTheLastCorner",
     {{120, 1}, {137, 2}, {154, 3}, {171, 4}, {188, 5}, {205, 6}, {222, 7}, {239, 8}, {256, 9}},
     {120, 137, 154, 171, 188, 205, 222, 239, 256}},
    {"DiagonalIntoTheFirstCorner",
     {{120, 1}, {103, 2}, {86, 3}, {69, 4}, {52, 5}, {35, 6}, {18, 7}, {1, 8}},
     {120, 103, 86, 69, 52, 35, 18, 1}},
};

class RulePathTest : public RuleTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(RulePathTest, StepTableAndRowAgree)
{
    const TerrainHeights heights = With(0, GetParam().cells);
    Begin({heights});
    EXPECT_EQ(PlayRule(), GetParam().path);

    const ExperimentRow row = greedy::PlayRule(Compact(heights));
    EXPECT_EQ(row.endCell, GetParam().path.back());
    EXPECT_EQ(row.steps, static_cast<int>(GetParam().path.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RulePathTest, ::testing::ValuesIn(PathCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RuleTest, StartsAWalkNotStartedAndStopsOnTheHilltop)
{
    Begin({With(0, {{120, 10}, {121, 20}})});
    EXPECT_EQ(demo().NextRuleMove(), (RuleMove{RuleMove::Kind::Start, StartCell}));
    demo().StartWalk();
    EXPECT_EQ(demo().NextRuleMove(), (RuleMove{RuleMove::Kind::Step, 121}));
    demo().StepTo(121);
    EXPECT_EQ(demo().NextRuleMove().kind, RuleMove::Kind::Stop);
}

// After steps by hand the highest neighbour may be a visited cell: the rule
// takes the highest of those still offered, or stops.
TEST_F(RuleTest, NeverStepsOntoAVisitedCell)
{
    Begin({With(0, {{120, 50}, {104, 20}, {88, 30}, {87, 10}}), With(0, {{120, 50}, {104, 20}})});
    demo().StartWalk();
    demo().StepTo(104);
    EXPECT_EQ(PlayRule(), (std::vector<CellNo>{120, 104, 88}));

    demo().NewTerrain();
    demo().StartWalk();
    demo().StepTo(104);
    EXPECT_EQ(demo().NextRuleMove().kind, RuleMove::Kind::Stop);
}

struct RowCase {
    const char* name;
    TerrainHeights heights;
    ExperimentRow row; // terrain and percent left out: set below
};

TEST(PlayRule, DescribesTheEndOfTheWalk)
{
    const RowCase cases[] = {
        // Every cell is the peak: a terrain of zeros is 100 %.
        {"zeros", testing::SameEverywhere(0), {0, 0, 1, 120, 0, 1, 0, 0, 0.0, true}},
        // The start is the only hilltop around; only cell 200 is higher.
        {"peakTerrain", testing::PeakTerrain(), {0, 31840, 200, 120, 25000, 2, 0, 6840, 0.0, false}},
        // The maximum twice (7 is the lower cell), one cell between it and the
        // end, one cell as high as the end: rank 4.
        {"ties",
         With(5, {{120, 10}, {121, 60}, {250, 90}, {7, 90}, {30, 70}, {31, 60}}),
         {0, 90, 7, 121, 60, 4, 1, 30, 0.0, false}},
        // The end as high as the maximum elsewhere is the peak: rank 1.
        {"sharedPeak", With(5, {{120, 10}, {121, 60}, {3, 60}}), {0, 60, 3, 121, 60, 1, 1, 0, 0.0, true}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExperimentRow expected = c.row;
        expected.percent = PercentOf(expected.endHeight, expected.maximum);
        EXPECT_EQ(greedy::PlayRule(Compact(c.heights)), expected);
    }
}

} // namespace
} // namespace greedy
