/*
 * Plays walks on scripted terrains and checks what they leave on the recorded screen, in the walk
 * and profile state, and in the spoken sentences. Begin supplies the terrains, StartWalk opens a
 * walk on cell 120, and StepTo then moves to a cell offered by the step before. Tables of cases
 * cover the ends of walks with the cells they offer, the steps that must be ignored, and the
 * sentence for each kind of action. Where nothing may happen, a copy of the whole screen taken
 * beforehand is compared with the screen afterwards.
 */
#include "logic/demo.h"
#include "logic/walk.h"

#include "support/demo_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace greedy {
namespace {

using namespace greedy::testing;

class WalkTest : public DemoTest {
protected:
    // Starts the walk and steps along `path`, insisting that each step is
    // offered when it is taken.
    void WalkAlong(const std::vector<CellNo>& path)
    {
        // The path must leave out the start cell, which StartWalk visits itself.
        demo().StartWalk();
        for (const CellNo k : path) {
            // A failed ASSERT only leaves this helper, not the test that called it, so callers
            // wrap the call in ASSERT_NO_FATAL_FAILURE to stop there too.
            ASSERT_TRUE(out.At(k).buttonEnabled && out.At(k).buttonVisible)
                << "cell " << k << " is not offered";
            demo().StepTo(k);
        }
    }
};

TEST_F(WalkTest, StartWalkWritesRowOneUncoversTheStartCellAndOffersItsNeighbours)
{
    // Cell 1 holds the maximum: the start is 31840 - 19303 = 12537 below it, and 19303 / 31840 is
    // exactly 60.625 %. The label shows that rounded to 60.63, while the profile keeps the
    // unrounded value.
    Begin({With(100, {{120, 19303}, {1, 31840}})});

    demo().StartWalk();

    EXPECT_EQ(out.GridRow(Grid::Steps, 1), (std::vector<std::string>{"1", "120", "19303"}));
    EXPECT_EQ(out.GridText(Grid::Steps, 0, 2), "<unset>");
    EXPECT_FALSE(out.screen.startEnabled);
    EXPECT_EQ(out.HiddenCells(), (std::vector<CellNo>{120}));
    EXPECT_EQ(out.At(120).panelColour, CellColour::Green);
    // The board is 16 cells wide, so the neighbours of k are k ± 1 and k ± 15, 16 and 17, as long
    // as they don't cross an edge.
    EXPECT_EQ(out.EnabledCells(), (std::vector<CellNo>{103, 104, 105, 119, 121, 135, 136, 137}));
    EXPECT_EQ(out.LabelText(ResultLabel::Distance), "12537");
    EXPECT_EQ(out.LabelText(ResultLabel::Percent), "60.63 %");
    EXPECT_EQ(out.LabelText(ResultLabel::LastCell), "<unset>") << "StartWalk leaves Label1 alone";
    // StepNo is the row the next step will fill, not the number of cells visited: after the start
    // has written row 1 it is 2.
    EXPECT_EQ(demo().walk().StepNo, 2);
    EXPECT_EQ(demo().profiles().Distance(1), 12537);
    EXPECT_EQ(demo().profiles().Percent(1), 60.625);
}

TEST_F(WalkTest, StepToShowsTheCellThenOffersOnlyItsUnvisitedNeighboursThenTracks)
{
    Begin({With(100, {{120, 19303}, {104, 500}, {1, 31840}})});
    demo().StartWalk();

    demo().StepTo(104);

    EXPECT_EQ(out.LabelText(ResultLabel::LastCell), "104");
    // 120 is visited; 135..137, offered by the start, are no longer.
    EXPECT_EQ(out.EnabledCells(), (std::vector<CellNo>{87, 88, 89, 103, 105, 119, 121}));
    EXPECT_EQ(out.HiddenCells(), (std::vector<CellNo>{104, 120}));
    // Only the start cell turns green; a cell reached by a step is uncovered but keeps its red
    // panel.
    EXPECT_EQ(out.At(104).panelColour, CellColour::Red);
    EXPECT_EQ(out.At(120).panelColour, CellColour::Green);
    EXPECT_EQ(out.GridRow(Grid::Steps, 2), (std::vector<std::string>{"2", "104", "500"}));
    EXPECT_EQ(out.GridRow(Grid::Steps, 1), (std::vector<std::string>{"1", "120", "19303"}));
    // Distance and percent now belong to cell 104: 31840 - 500 = 31340, and 500 / 31840 = 1.57 %.
    EXPECT_EQ(out.LabelText(ResultLabel::Distance), "31340");
    EXPECT_EQ(out.LabelText(ResultLabel::Percent), "1.57 %");
    EXPECT_EQ(demo().walk().StepNo, 3);
}

// Where a walk ends, and the buttons offered after its last step. Paths run from the start cell 120 to the board's edges
// and corners; no cell across an edge and none outside 1..256 is offered,
// nor any cell the path has visited.
struct NeighbourCase {
    const char* name;
    // Steps after the start cell, which is not listed; each must be on offer when its turn comes.
    std::vector<CellNo> path;
    // May be in any order, as the test sorts a copy before comparing it with the ascending list of
    // enabled cells.
    std::vector<CellNo> offered;
};

void PrintTo(const NeighbourCase& c, std::ostream* os) { *os << c.name; }

// The parameter comes through WithParamInterface because the fixture already inherits its test
// base from WalkTest.
class NeighbourTest : public WalkTest, public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(NeighbourTest, OffersTheRealUnvisitedNeighbours)
{
    const NeighbourCase& c = GetParam();
    // With equal heights everywhere, only position and visits can decide what is offered; a lower
    // or equal cell counts as much as a higher one.
    Begin({SameEverywhere(50)});
    ASSERT_NO_FATAL_FAILURE(WalkAlong(c.path));
    // Makes sure the walk really stands at the end of the path before the offers around it are
    // judged.
    ASSERT_EQ(demo().walk().LastCell, c.path.back());

    std::vector<CellNo> sorted = c.offered;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(out.EnabledCells(), sorted);
}

// clang-format off
const NeighbourCase NeighbourCases[] = {
    {"Middle",            {121},                                    {122, 104, 105, 106, 136, 137, 138}},
    {"AroundTheStart",    {121, 137, 136, 135, 119, 103, 104, 105}, {106, 88, 89, 90, 122}},
    {"TopEdge",           {104, 88, 72, 56, 40, 24, 8},             {7, 9, 23, 25}},
    {"BottomEdge",        {136, 152, 168, 184, 200, 216, 232, 248}, {247, 249, 231, 233}},
    {"Column1",           {119, 118, 117, 116, 115, 114, 113},      {97, 98, 129, 130}},
    {"Column16",          {121, 122, 123, 124, 125, 126, 127, 128}, {111, 112, 143, 144}},
    {"Column1SecondRow",  {103, 86, 69, 52, 35, 18, 17},            {1, 2, 33, 34}},
    {"Column16NextToLastRow", {137, 154, 171, 188, 205, 222, 239, 240}, {223, 224, 255, 256}},
    {"Corner1",           {103, 86, 69, 52, 35, 18, 1},             {2, 17}},
    {"Corner16",          {105, 90, 75, 60, 45, 30, 15, 16},        {31, 32}},
    {"Corner241",         {135, 150, 165, 180, 195, 210, 225, 241}, {242, 226}},
    {"Corner256",         {137, 154, 171, 188, 205, 222, 239, 256}, {255, 240}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Walks, NeighbourTest, ::testing::ValuesIn(NeighbourCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalkTest, TracksTheCellReachedLastNotTheBestOne)
{
    // The maximum is 1000, one step from the start, so the walk can reach it and leave it again.
    Begin({With(100, {{120, 500}, {121, 1000}, {122, 300}})});

    demo().StartWalk();
    EXPECT_EQ(out.LabelText(ResultLabel::Distance), "500");
    EXPECT_EQ(out.LabelText(ResultLabel::Percent), "50.00 %");

    demo().StepTo(121); // the maximum
    EXPECT_EQ(out.LabelText(ResultLabel::Distance), "0");
    EXPECT_EQ(out.LabelText(ResultLabel::Percent), "100.00 %");

    demo().StepTo(122); // downhill again
    EXPECT_EQ(out.LabelText(ResultLabel::Distance), "700");
    EXPECT_EQ(out.LabelText(ResultLabel::Percent), "30.00 %");
    // Each step overwrites the figures of the current profile. Having stood on the maximum doesn't
    // count: 1000 - 300 = 700 and 30 % remain.
    EXPECT_EQ(demo().profiles().Distance(1), 700);
    EXPECT_EQ(demo().profiles().Percent(1), 30.0);
    EXPECT_EQ(out.GridText(Grid::Steps, 2, 3), "300");
}

TEST_F(WalkTest, AllZeroTerrainPutsEveryCellAtItsMaximum)
{
    // With a maximum of 0 the percentage would be 0 / 0. A cell as high as the maximum counts as
    // 100 % here too.
    Begin({SameEverywhere(0)});
    demo().StartWalk();
    EXPECT_EQ(out.LabelText(ResultLabel::Distance), "0");
    EXPECT_EQ(out.LabelText(ResultLabel::Percent), "100.00 %");
    demo().StepTo(119);
    EXPECT_EQ(out.LabelText(ResultLabel::Distance), "0");
    EXPECT_EQ(out.LabelText(ResultLabel::Percent), "100.00 %");
}

// A path through all 256 cells: row 8 leftwards from the start, rows 1..7
// column by column (odd columns upwards), row 8 from the right back to
// column 9, diagonally into row 9 and leftwards, rows 10..16 column by
// column (odd columns downwards), and row 9 from the right.
std::vector<CellNo> EveryCellFromTheStart()
{
    // The six legs have 8 + 112 + 8 + 8 + 112 + 8 = 256 cells.
    std::vector<CellNo> path;
    for (int c = 8; c >= 1; --c)
        path.push_back(CellAt(8, c));
    // Going up one column and down the next makes their ends meet: column 1 ends in row 1, where
    // column 2 begins. Column 16 ends in row 7, right above the first cell of the next leg.
    for (int c = 1; c <= 16; ++c)
        for (int i = 0; i < 7; ++i)
            path.push_back(CellAt(c % 2 == 1 ? 7 - i : 1 + i, c));
    for (int c = 16; c >= 9; --c)
        path.push_back(CellAt(8, c));
    // The step from row 8, column 9 to row 9, column 8 is diagonal. It leaves the right half of
    // row 9 free for the way back at the end.
    for (int c = 8; c >= 1; --c)
        path.push_back(CellAt(9, c));
    // Mirrors the upper half: odd columns run from row 10 to 16, even ones from 16 to 10, so that
    // column 16 ends next to row 9.
    for (int c = 1; c <= 16; ++c)
        for (int i = 0; i < 7; ++i)
            path.push_back(CellAt(c % 2 == 1 ? 10 + i : 16 - i, c));
    for (int c = 16; c >= 9; --c)
        path.push_back(CellAt(9, c));
    return path;
}

TEST_F(WalkTest, AWalkThroughEveryCellFillsAll256StepRows)
{
    TerrainHeights heights(CellCount);
    // Each height tells its cell, so a step row holding the height of another cell is noticed. The
    // maximum is 1256 at cell 256.
    for (CellNo k = 1; k <= CellCount; ++k)
        heights[static_cast<std::size_t>(k - 1)] = 1000 + k;
    Begin({heights});
    const std::vector<CellNo> path = EveryCellFromTheStart();
    // These three checks test the path itself: it has 256 cells, begins at the start cell and
    // visits none twice. A mistake in the path would otherwise look like a fault of the walk.
    ASSERT_EQ(path.size(), 256u);
    ASSERT_EQ(path.front(), StartCell);
    ASSERT_EQ(std::set<CellNo>(path.begin(), path.end()).size(), 256u);

    demo().StartWalk();
    // Begins at index 1, since StartWalk has already taken the first cell of the path.
    for (std::size_t step = 1; step < path.size(); ++step) {
        const CellNo k = path[step];
        ASSERT_TRUE(out.At(k).buttonEnabled) << "step " << step + 1 << " to cell " << k << " is not offered";
        demo().StepTo(k);
        // Looks at all visited cells after every step, because a step that offers its neighbours
        // could switch an earlier cell on again.
        for (const CellNo hidden : out.HiddenCells())
            ASSERT_FALSE(out.At(hidden).buttonEnabled) << "visited cell " << hidden << " offered again";
    }

    // One past the last row, as no further row can be filled.
    EXPECT_EQ(demo().walk().StepNo, 257);
    for (int row = 1; row <= 256; ++row) {
        const CellNo k = path[static_cast<std::size_t>(row - 1)];
        ASSERT_EQ(out.GridText(Grid::Steps, 0, row), std::to_string(row));
        ASSERT_EQ(out.GridText(Grid::Steps, 1, row), std::to_string(k));
        ASSERT_EQ(out.GridText(Grid::Steps, 2, row), std::to_string(1000 + k));
    }
    EXPECT_EQ(out.HiddenCells().size(), 256u);
    EXPECT_TRUE(out.EnabledCells().empty()) << "the last cell has no unvisited neighbour";
    EXPECT_EQ(out.LabelText(ResultLabel::LastCell), std::to_string(path.back()));
    // The path ends in row 9, column 9, which is cell 137 with height 1137, so the distance is
    // 1256 - 1137 = 119.
    EXPECT_EQ(out.LabelText(ResultLabel::Distance), std::to_string(1256 - (1000 + path.back())));

    // Nothing is left to step to.
    const testing::Screen shown = out.screen;
    // Every cell is visited by now, so each of these calls must be ignored, including the one for
    // the cell the walk stands on.
    for (CellNo k = 1; k <= CellCount; ++k)
        demo().StepTo(k);
    EXPECT_TRUE(out.screen == shown);
    EXPECT_EQ(demo().walk().StepNo, 257);
}

// Steps that are not offered change nothing at all.
struct IgnoredStep {
    const char* name;
    // If false, no walk is started and the path is not used.
    bool started;
    std::vector<CellNo> path;
    // The cell tried at the end. Numbers that follow each other need not be neighbours: 128 ends
    // row 8 and 129 begins row 9, just as 113 begins row 8 and 112 ends row 7.
    CellNo k;
};

void PrintTo(const IgnoredStep& c, std::ostream* os) { *os << c.name; }

class IgnoredStepTest : public WalkTest, public ::testing::WithParamInterface<IgnoredStep> {};

TEST_P(IgnoredStepTest, ChangesNothing)
{
    const IgnoredStep& c = GetParam();
    Begin({With(100, {{1, 200}})});
    if (c.started) {
        ASSERT_NO_FATAL_FAILURE(WalkAlong(c.path));
    }
    // Copied before the step, so that the comparison below is with the old state and not with the
    // walk itself.
    const greedy::Walk before = demo().walk();
    const testing::Screen shown = out.screen;
    const Height distance = demo().profiles().Distance(1);

    demo().StepTo(c.k);

    EXPECT_TRUE(out.screen == shown);
    // The next row number and the profile's distance are compared on their own, since a change
    // there need not show on the screen at once.
    EXPECT_EQ(demo().walk().StepNo, before.StepNo);
    EXPECT_EQ(demo().walk().LastCell, before.LastCell);
    EXPECT_EQ(demo().profiles().Distance(1), distance);
}

// clang-format off
const IgnoredStep IgnoredSteps[] = {
    {"BeforeTheWalkStarted",      false, {},         119},
    {"CellZero",                  true,  {},         0},
    {"NegativeCell",              true,  {},         -1},
    {"Cell257",                   true,  {},         257},
    {"FarAwayCell",               true,  {},         1},
    {"VisitedStartCell",          true,  {121},      120},
    {"TheCellJustReached",        true,  {121},      121},
    {"NeighbourOfAnEarlierCell",  true,  {121},      119},
    {"AcrossTheRightEdge",        true,  {121, 122, 123, 124, 125, 126, 127, 128}, 129},
    {"AcrossTheLeftEdge",         true,  {119, 118, 117, 116, 115, 114, 113},      112},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Steps, IgnoredStepTest, ::testing::ValuesIn(IgnoredSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalkTest, StartingAgainOnTheSameTerrainDoesNothing)
{
    Begin({SameEverywhere(5)});
    demo().StartWalk();
    demo().StepTo(121);
    const testing::Screen shown = out.screen;

    demo().StartWalk();

    // A second start must not go back to row 1 or cell 120: the walk still stands on 121 with row
    // 3 next.
    EXPECT_TRUE(out.screen == shown);
    EXPECT_EQ(demo().walk().StepNo, 3);
    EXPECT_EQ(demo().walk().LastCell, 121);
}

TEST_F(WalkTest, Label1KeepsTheCellClickedLastAcrossStartAndNewTerrain)
{
    Begin({SameEverywhere(5)});
    demo().StartWalk();
    demo().StepTo(121);
    demo().NewTerrain();
    // Neither the new terrain nor the start writes Label1, so it still says 121 although the new
    // walk stands on cell 120.
    demo().StartWalk();
    EXPECT_EQ(out.LabelText(ResultLabel::LastCell), "121");
    EXPECT_EQ(out.GridText(Grid::Steps, 1, 1), "120") << "the new walk starts at row 1";
}

TEST_F(WalkTest, ANewSeparatorAppliesToTextsWrittenFromThenOn)
{
    // Cells 120 and 121 are equally high, so the step leaves the percentage as it is and only the
    // separator can change the text.
    Begin({With(100, {{120, 19303}, {121, 19303}, {1, 31840}})});
    demo().StartWalk();
    EXPECT_EQ(out.LabelText(ResultLabel::Percent), "60.63 %");

    // Setting the separator does not rewrite what is already shown; the label follows with the
    // next step.
    demo().SetDecimalSeparator(",");
    EXPECT_EQ(out.LabelText(ResultLabel::Percent), "60.63 %");
    demo().StepTo(121);
    EXPECT_EQ(out.LabelText(ResultLabel::Percent), "60,63 %");
}

// What a screen reader is told: one sentence per action, with the numbers
// as the window shows them. "start" starts the walk, "newTerrain" asks for a new terrain,
// a number steps there; the peak terrain puts 25000 at the start cell,
// 19303 at cell 104 and its maximum 31840 at cell 200.
struct SpeechCase {
    const char* name;
    std::vector<std::string> actions;
    // Set before the first action, so it holds for all sentences of the case.
    std::string separator;
    std::string said; // by the last action
};

void PrintTo(const SpeechCase& c, std::ostream* os) { *os << c.name; }

// The averages can be worked out by hand. One profile ended 12537 below the maximum, written as
// 1.254E4. In the last case the first profile is closed without a walk and counts as 0 for both
// figures: (0 + 12537) / 2 gives 6269 and (0 + 60.625) / 2 gives 30.31.
const std::vector<SpeechCase> SpeechCases{
    {"StartOfAWalk", {"start"}, ".", "Wanderung beginnt auf Feld 120, Höhe 25000. 8 Felder wählbar."},
    {"AStep", {"start", "104"}, ".", "Feld 104, Höhe 19303. Abstand zum Maximalwert 12537, 60.63 %."},
    {"AStepWithAComma", {"start", "104"}, ",", "Feld 104, Höhe 19303. Abstand zum Maximalwert 12537, 60,63 %."},
    // Cell 1 in the corner, with all three of its neighbours visited.
    {"TheEndOfAWalk",
     {"start", "103", "86", "69", "52", "35", "18", "2", "17", "1"},
     ".",
     "Feld 1, Höhe 10. Abstand zum Maximalwert 31830, 0.03 %. Kein Feld mehr wählbar, die Wanderung ist zu Ende."},
    {"ANewTerrain", {"start", "104", "newTerrain"}, ".",
     "Neues Geländeprofil. 1 Profil abgelegt. Durchschnittlicher Abstand zum Maximalwert 1.254E4, "
     "durchschnittlich 60.63%."},
    {"ANewTerrainAfterTwo", {"newTerrain", "start", "104", "newTerrain"}, ",",
     "Neues Geländeprofil. 2 Profile abgelegt. Durchschnittlicher Abstand zum Maximalwert 6269, "
     "durchschnittlich 30,31%."},
};

class SpeechTest : public WalkTest, public ::testing::WithParamInterface<SpeechCase> {};

TEST_P(SpeechTest, EachActionSaysOneSentence)
{
    // A single terrain is given even for cases that ask for new ones; the expected figures rest on
    // the same heights coming again.
    Begin({PeakTerrain()});
    demo().SetDecimalSeparator(GetParam().separator);
    for (const std::string& action : GetParam().actions) {
        // Counted afresh before each action, so an earlier action that says nothing, or speaks
        // twice, fails as well and not just the last one.
        const std::size_t before = out.spoken.size();
        Act(action);
        ASSERT_EQ(out.spoken.size(), before + 1) << "after " << action;
    }
    EXPECT_EQ(out.spoken.back(), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(Actions, SpeechTest, ::testing::ValuesIn(SpeechCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalkTest, AStepThatIsNotOfferedSaysNothing)
{
    Begin({PeakTerrain()});
    demo().StartWalk();
    const std::size_t before = out.spoken.size();
    // Cell 200 is far from the start, and the walk has already begun, so both calls are ignored
    // and must stay silent.
    demo().StepTo(200);
    demo().StartWalk();
    EXPECT_EQ(out.spoken.size(), before);
}

} // namespace
} // namespace greedy
