/*
 * Checks terrain generation on two levels: GenerateTerrain and ShowExtremes called directly on a
 * Terrain, and new terrains reached through the demo's NewTerrain. What was shown is read back
 * from RecordingOutputs as text, so small helpers build the expected lists of strings. In the
 * direct tests GenerateTerrain has to run before ShowExtremes, which works on the heights stored
 * in the Terrain. The later tests turn to the random source: its range, the mapping from raw draws
 * to heights, fixed terrains for fixed seeds, and different seeds from the clock.
 */
#include "logic/demo.h"
#include "logic/terrain.h"

#include "support/demo_fixture.h"
#include "support/recording_outputs.h"
#include "support/scripted_heights.h"
#include "support/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace greedy {
namespace {

using namespace greedy::testing;

// Keeps the order of the values given, so comparing a list box with the result also checks its
// order and finds an entry listed twice.
std::vector<std::string> Numbers(std::initializer_list<int> values)
{
    std::vector<std::string> texts;
    for (const int v : values)
        texts.push_back(std::to_string(v));
    return texts;
}

std::vector<std::string> AllCellNumbers()
{
    std::vector<std::string> texts;
    for (CellNo k = 1; k <= CellCount; ++k)
        texts.push_back(std::to_string(k));
    return texts;
}

// Index 0 holds the height of cell 1, so the texts come out in cell order, as ListBox1 must show
// them.
std::vector<std::string> Texts(const TerrainHeights& heights)
{
    std::vector<std::string> texts;
    for (const Height h : heights)
        texts.push_back(std::to_string(h));
    return texts;
}

// Distinct heights, with the maximum 100000 at three cells and the minimum
// 0 at three others, none of them cell 1 (the extremes must move off it).
TerrainHeights MixedTerrain()
{
    TerrainHeights heights(CellCount);
    // 37 * k grows with each cell, so the base heights run from 50037 at cell 1 to 59472 at cell
    // 256: all distinct, and strictly between the two extremes set below.
    for (CellNo k = 1; k <= CellCount; ++k)
        heights[static_cast<std::size_t>(k - 1)] = 50000 + 37 * k;
    for (const CellNo k : {7, 120, 256})
        heights[static_cast<std::size_t>(k - 1)] = 100000;
    for (const CellNo k : {2, 99, 200})
        heights[static_cast<std::size_t>(k - 1)] = 0;
    return heights;
}

// The board starts from the opposite of a fresh terrain (every cell
// uncovered, green, offered, wrongly numbered), so that every part of a
// cell's look must be written, not just left as it was.
TEST(GenerateTerrain, ShowsEveryCellOnTheBoardInListBox1AndInStringGrid1)
{
    const TerrainHeights heights = MixedTerrain();
    ScriptedHeights source(heights);
    RecordingOutputs out;
    for (CellNo k = 1; k <= CellCount; ++k)
        out.At(k) = {.panelText = "x", .panelColour = CellColour::Green, .buttonText = "x",
                     .buttonVisible = false, .buttonEnabled = true, .labelText = "x"};
    Terrain terrain;

    GenerateTerrain(terrain, source, out);

    // One draw per cell. An extra draw would shift the heights of the cells after it, and with a
    // seeded source all later terrains too.
    EXPECT_EQ(source.Draws(), 256);
    for (CellNo k = 1; k <= CellCount; ++k) {
        SCOPED_TRACE("cell " + std::to_string(k));
        const Height h = heights[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(terrain.Heights[k], h);
        EXPECT_EQ(out.At(k), (testing::ShownCell{.panelText = std::to_string(h), .panelColour = CellColour::Red,
                                                 .buttonText = std::to_string(h), .buttonVisible = true,
                                                 .buttonEnabled = false, .labelText = std::to_string(k)}));
        // The grid row is the cell number itself: column 0 repeats the number and column 1 holds
        // the height.
        EXPECT_EQ(out.GridText(Grid::Heights, 0, k), std::to_string(k));
        EXPECT_EQ(out.GridText(Grid::Heights, 1, k), std::to_string(h));
    }
    EXPECT_EQ(out.Items(List::Heights), Texts(heights));
    // Two columns times 256 rows. The checks per cell can't see a write to another row or another
    // grid; the total count can.
    EXPECT_EQ(out.screen.grid.size(), 2u * 256u) << "nothing but StringGrid1 rows 1..256";
}

TEST(ShowExtremes, ListsEveryCellHoldingAnExtremeOnceAscending)
{
    ScriptedHeights source(MixedTerrain());
    RecordingOutputs out;
    Terrain terrain;
    GenerateTerrain(terrain, source, out);

    ShowExtremes(terrain, out);

    EXPECT_EQ(terrain.MaxHeight, 100000);
    EXPECT_EQ(terrain.MinHeight, 0);
    EXPECT_EQ(out.LabelText(ResultLabel::MaxHeight), "100000");
    EXPECT_EQ(out.LabelText(ResultLabel::MinHeight), "0");
    EXPECT_EQ(out.Items(List::MaxCells), Numbers({7, 120, 256}));
    EXPECT_EQ(out.Items(List::MinCells), Numbers({2, 99, 200}));
    // The whole map is compared, so a text written to a panel other than 1 and 3 fails as well as
    // a wrong one.
    EXPECT_EQ(out.screen.statusPanels, (std::map<int, std::string>{{1, "100000"}, {3, "0"}}));
}

TEST(ShowExtremes, AllHeightsEqualMakesEveryCellBothExtremes)
{
    // 0 and 100000 are the two ends of the height range, where a search for extremes that starts
    // from a fixed bound and compares strictly could miss every cell; 4711 lies in between.
    for (const Height h : {Height{0}, Height{4711}, Height{100000}}) {
        SCOPED_TRACE("every height " + std::to_string(h));
        ScriptedHeights source(SameEverywhere(h));
        RecordingOutputs out;
        Terrain terrain;
        GenerateTerrain(terrain, source, out);
        ShowExtremes(terrain, out);

        EXPECT_EQ(terrain.MaxHeight, h);
        EXPECT_EQ(terrain.MinHeight, h);
        EXPECT_EQ(out.LabelText(ResultLabel::MaxHeight), std::to_string(h));
        EXPECT_EQ(out.LabelText(ResultLabel::MinHeight), std::to_string(h));
        // Reading a missing panel through operator[] adds it with an empty text. That still fails
        // here, since no height is written as an empty text, so the size check below only has to
        // find extra panels.
        EXPECT_EQ(out.screen.statusPanels[1], std::to_string(h));
        EXPECT_EQ(out.screen.statusPanels[3], std::to_string(h));
        EXPECT_EQ(out.Items(List::MaxCells), AllCellNumbers());
        EXPECT_EQ(out.Items(List::MinCells), AllCellNumbers());
        EXPECT_EQ(out.screen.statusPanels.size(), 2u) << "only panels 1 and 3 are written";
    }
}

TEST(ShowExtremes, ExtremesAtTheFirstAndLastCell)
{
    // Puts the extremes on the outermost cells: a scan that began at cell 2 or ended at cell 255
    // would miss one of them.
    ScriptedHeights source(With(500, {{1, 100000}, {256, 0}}));
    RecordingOutputs out;
    Terrain terrain;
    GenerateTerrain(terrain, source, out);
    ShowExtremes(terrain, out);

    EXPECT_EQ(out.LabelText(ResultLabel::MaxHeight), "100000");
    EXPECT_EQ(out.LabelText(ResultLabel::MinHeight), "0");
    EXPECT_EQ(out.Items(List::MaxCells), Numbers({1}));
    EXPECT_EQ(out.Items(List::MinCells), Numbers({256}));
    EXPECT_EQ(out.At(1).panelText, "100000");
    EXPECT_EQ(out.At(256).buttonText, "0");
}

// The numbers left out may come in any order; the result is ascending, as the list boxes are.
std::vector<std::string> AllCellNumbersExcept(std::initializer_list<int> left_out)
{
    std::vector<std::string> texts;
    for (CellNo k = 1; k <= CellCount; ++k)
        if (std::find(left_out.begin(), left_out.end(), k) == left_out.end())
            texts.push_back(std::to_string(k));
    return texts;
}

// Adds nothing to DemoTest; it only gives these tests a suite name of their own.
class NewTerrainTest : public DemoTest {};

// Every new terrain, however reached, leaves exactly its own 256 heights in
// ListBox1 and only its own extremes in ListBox2 and ListBox3.
TEST_F(NewTerrainTest, EachNewTerrainReplacesTheListsInsteadOfAddingToThem)
{
    // Lists of three entries are followed by lists of 256 and then by short ones again, so entries
    // left over from the terrain before would show in either direction.
    const struct {
        TerrainHeights heights;
        std::vector<std::string> maxCells;
        std::vector<std::string> minCells;
    } terrains[] = {
        {MixedTerrain(), Numbers({7, 120, 256}), Numbers({2, 99, 200})},
        {SameEverywhere(3), AllCellNumbers(), AllCellNumbers()},
        {With(10, {{5, 20}, {6, 20}}), Numbers({5, 6}), AllCellNumbersExcept({5, 6})},
        {With(10, {{120, 1}}), AllCellNumbersExcept({120}), Numbers({120})},
    };
    std::vector<TerrainHeights> all;
    for (const auto& t : terrains)
        all.push_back(t.heights);
    // Begin already shows the first terrain, so the loop asks for a new one only from its second
    // round on.
    Begin(all);
    for (std::size_t t = 0; t < std::size(terrains); ++t) {
        SCOPED_TRACE("terrain " + std::to_string(t + 1));
        if (t > 0) {
            // With four terrains this holds only for t = 2: the terrain with 3 everywhere is left
            // in the middle of a walk, the others without one. Cell 121 is the right neighbour of
            // start cell 120 and so on offer.
            if (t % 2 == 0) { // some profiles are closed in the middle of a walk
                demo().StartWalk();
                demo().StepTo(121);
            }
            demo().NewTerrain();
        }
        EXPECT_EQ(out.Items(List::Heights), Texts(terrains[t].heights));
        EXPECT_EQ(out.Items(List::MaxCells), terrains[t].maxCells);
        EXPECT_EQ(out.Items(List::MinCells), terrains[t].minCells);
    }
}

// After a walk has uncovered and offered cells, a new terrain covers every
// cell again with a disabled button and a red panel showing the new height.
TEST_F(NewTerrainTest, CoversTheWholeBoardAgain)
{
    // The two terrains have no height in common, so any text left from the first one is
    // recognised.
    Begin({With(100, {{1, 900}}), With(7, {{256, 8}})});
    demo().StartWalk();
    demo().StepTo(104);
    demo().StepTo(88);
    // The walk must really have uncovered and offered cells; otherwise the checks for empty lists
    // after NewTerrain would pass without proving anything.
    ASSERT_FALSE(out.HiddenCells().empty());
    ASSERT_FALSE(out.EnabledCells().empty());

    demo().NewTerrain();

    EXPECT_TRUE(out.HiddenCells().empty());
    EXPECT_TRUE(out.EnabledCells().empty());
    for (CellNo k = 1; k <= CellCount; ++k) {
        const std::string h = k == 256 ? "8" : "7";
        EXPECT_EQ(out.At(k).panelText, h) << "cell " << k;
        EXPECT_EQ(out.At(k).buttonText, h) << "cell " << k;
        EXPECT_EQ(out.At(k).panelColour, CellColour::Red) << "cell " << k;
        EXPECT_EQ(out.At(k).labelText, std::to_string(k));
        EXPECT_EQ(out.GridText(Grid::Heights, 0, k), std::to_string(k));
        EXPECT_EQ(out.GridText(Grid::Heights, 1, k), h);
    }
}

TEST(RandomHeights, DrawsWithinTheRangeAndSpreadsOverIt)
{
    const std::uint64_t seed = testing::TestSeed();
    // A failure prints the seed, which is enough to draw the same terrains again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomHeights source(seed);
    RecordingOutputs out;
    Terrain terrain;

    // The source is not restarted between terrains, so the four of them test 1024 consecutive
    // heights.
    for (int t = 0; t < 4; ++t) {
        GenerateTerrain(terrain, source, out);
        // A set is sorted, so its first element is the lowest height and its last the highest. It
        // also drops repeats: among 256 draws about 256 * 255 / 2 / 100001 = 0.33 equal pairs are
        // expected, far from the 56 repeats it would take to fall to 200.
        std::set<Height> distinct;
        for (CellNo k = 1; k <= CellCount; ++k) {
            ASSERT_GE(terrain.Heights[k], 0) << "cell " << k;
            ASSERT_LE(terrain.Heights[k], 100000) << "cell " << k;
            distinct.insert(terrain.Heights[k]);
        }
        // 256 uniform draws from 100001 values: all-equal or a range this
        // narrow would be a broken generator, not bad luck.
        EXPECT_GT(distinct.size(), 200u);
        // The chance that none of 256 heights lies below 10000 is about 0.9^256, roughly 2 in
        // 10^12; the same goes for the upper end.
        EXPECT_LT(*distinct.begin(), 10000);
        EXPECT_GT(*distinct.rbegin(), 90000);
    }
}

// The mapping from 64-bit draws to heights, at the edges of its blocks.
TEST(UniformHeight, KeepsWholeBlocksAndRejectsThePartialOneAtTheTop)
{
    // The largest draw, 2^64 - 1. From FirstRejectedDraw up to it there are 70482 draws, too few
    // for a whole block of 100001; if they were used, the heights 0 to 70481 would come up
    // slightly more often than the rest.
    constexpr std::uint64_t Max = std::numeric_limits<std::uint64_t>::max();
    // 2^64 - (2^64 mod 100001), worked out in Python (seeded_heights.py).
    static_assert(FirstRejectedDraw == 18446744073709481134u);

    // The draws are handed out in order; `used` is how many of them one height must consume, so
    // rejected draws count too.
    struct Case {
        const char* what;
        std::vector<std::uint64_t> draws;
        Height height;
        std::size_t used;
    };
    // A usable draw gives its remainder by 100001: 100001 gives 0, and 123456 gives 23455.
    // FirstRejectedDraw is a multiple of 100001, so the draw just before it ends a block and gives
    // 100000. Rejected draws are skipped, not mapped.
    const Case cases[] = {
        {"zero", {0}, 0, 1},
        {"top of the first block", {100000}, 100000, 1},
        {"start of the second block", {100001}, 0, 1},
        {"last usable draw", {FirstRejectedDraw - 1}, 100000, 1},
        {"first rejected draw", {FirstRejectedDraw, 5}, 5, 2},
        {"largest draw, then rejected again", {Max, FirstRejectedDraw + 1, 123456}, 23455, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t used = 0;
        // at() throws when more draws are asked for than the case lists, so a draw rejected
        // wrongly fails the test instead of reading past the end.
        auto draw = [&] { return c.draws.at(used++); };
        EXPECT_EQ(UniformHeight(draw), c.height);
        EXPECT_EQ(used, c.used);
    }
}

// A seed must give the same terrains with every compiler and standard
// library. The expected heights come from tests/logic/seeded_heights.py, an
// MT19937-64 written in Python from the published algorithm plus the same
// rejection mapping, checked there against the standard's anchor value.
TEST(RandomHeights, SeedGivesTheSameTerrainsEverywhere)
{
    // The standard fixes this output, so a failure here is the library's.
    std::mt19937_64 reference;
    // Skips 9999 outputs so that the next one is the 10000th of a default-constructed engine, the
    // one whose value the standard gives.
    reference.discard(9999);
    ASSERT_EQ(reference(), 9981545732273789042u);

    // The single cells fix the order in which draws reach the board; the sum brings in the other
    // 251 cells without listing them.
    struct Known {
        Height first[4];
        Height cell256;
        long long sum;
    };
    struct Case {
        std::uint64_t seed;
        // Three terrains drawn one after another from one source, so the second and third also
        // depend on how many draws the earlier ones used.
        Known terrains[3];
    };
    // Besides an ordinary seed, both ends of the 64-bit range are used, where a seed narrowed or
    // made signed on its way would give other heights.
    const Case cases[] = {
        {7,
         {{{5610, 81121, 25408, 38161}, 31633, 11670928},
          {{46635, 15665, 29870, 98085}, 22180, 13103574},
          {{42701, 93505, 84723, 5242}, 35840, 12207939}}},
        {0,
         {{{41753, 71659, 97011, 14009}, 97115, 12852756},
          {{18389, 54039, 8598, 14813}, 18123, 11862749},
          {{72728, 83535, 67213, 80136}, 51898, 12619152}}},
        {std::numeric_limits<std::uint64_t>::max(),
         {{{75934, 14857, 76271, 35920}, 93722, 13023460},
          {{93455, 6252, 92396, 66938}, 76029, 12659714},
          {{96852, 51630, 10290, 73859}, 10143, 13830406}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        RandomHeights source(c.seed);
        // A second source with the same seed, read directly. Its agreement cell by cell shows that
        // GenerateTerrain takes the heights in cell order and draws nothing in between, also from
        // one terrain to the next.
        RandomHeights again(c.seed);
        RecordingOutputs out;
        Terrain terrain;
        for (int t = 0; t < 3; ++t) {
            SCOPED_TRACE("terrain " + std::to_string(t + 1));
            GenerateTerrain(terrain, source, out);
            const Known& known = c.terrains[t];
            long long sum = 0;
            for (CellNo k = 1; k <= CellCount; ++k) {
                sum += terrain.Heights[k];
                ASSERT_EQ(again.NextHeight(), terrain.Heights[k]) << "cell " << k;
            }
            EXPECT_EQ(terrain.Heights[1], known.first[0]);
            EXPECT_EQ(terrain.Heights[2], known.first[1]);
            EXPECT_EQ(terrain.Heights[3], known.first[2]);
            EXPECT_EQ(terrain.Heights[4], known.first[3]);
            EXPECT_EQ(terrain.Heights[256], known.cell256);
            EXPECT_EQ(sum, known.sum);
        }
    }
}

// Runs started at different times seed differently and so draw different
// terrains.
TEST(RandomHeights, RunsStartedAtDifferentTimesDrawDifferentTerrains)
{
    const std::uint64_t first = RandomHeights::ClockSeed();
    // Two readings taken back to back could give the same seed; the pause lets the clock move on.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::uint64_t second = RandomHeights::ClockSeed();
    // Printed so that terrains found too much alike can be drawn again from the same two seeds.
    std::cout << "[ seeds    ] " << first << ", " << second << "\n";
    ASSERT_NE(first, second);

    RandomHeights a(first);
    RandomHeights b(second);
    // Counts the cells where both sources agree. Independent heights agree with a chance of 1 in
    // 100001 per cell, about 0.003 cells in 256, so a limit of 10 is never reached by luck in
    // practice.
    int same = 0;
    for (int k = 0; k < CellCount; ++k)
        same += a.NextHeight() == b.NextHeight() ? 1 : 0;
    EXPECT_LT(same, 10);
}

} // namespace
} // namespace greedy
