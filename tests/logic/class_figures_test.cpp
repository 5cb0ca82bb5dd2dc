// The class's figures beside the experiment's: read from the lesson's own
// state, they must be what its window shows after the last filing, and a
// walk still going on the current terrain must not change them.

#include "logic/class_figures.h"
#include "support/demo_fixture.h"

#include <gtest/gtest.h>

namespace greedy {
namespace {

using testing::With;

class ClassFiguresTest : public testing::DemoTest {
protected:
    // Three terrains whose walks end at different distances.
    void SetUp() override
    {
        Begin({With(100, {{120, 40000}, {121, 70000}, {1, 99999}}), With(3, {{120, 10}, {200, 77777}}),
               With(5, {{120, 500}, {104, 900}, {7, 12345}})});
    }

    void ExpectShown(const ClassFigures& figures)
    {
        EXPECT_EQ(figures.averages.distance, out.LabelText(ResultLabel::AverageDistance));
        EXPECT_EQ(figures.averages.percent, out.LabelText(ResultLabel::AveragePercent));
        for (int profile = 1; profile <= figures.filed; ++profile) {
            const auto texts = FiledProfileTexts(demo().profiles(), profile, demo().DecimalSeparator());
            EXPECT_EQ(texts[0], out.GridText(Grid::Profiles, 0, profile));
            EXPECT_EQ(texts[2], out.GridText(Grid::Profiles, 2, profile));
        }
    }
};

TEST_F(ClassFiguresTest, NothingFiledBeforeTheFirstNewTerrain)
{
    Act("start");
    Act("121");
    const ClassFigures figures = ClassFiguresOf(demo().profiles(), ".");
    EXPECT_EQ(figures.filed, 0);
    EXPECT_EQ(figures.averages.distance, "");
    EXPECT_EQ(figures.averages.percent, "");
}

// Filed with and without a walk, then a walk under way on the third terrain.
TEST_F(ClassFiguresTest, AreTheAveragesShownAfterTheLastFiling)
{
    for (const std::string separator : {".", ","}) {
        SCOPED_TRACE(separator);
        SetUp();
        demo().SetDecimalSeparator(separator);
        for (const char* action : {"start", "121", "newTerrain", "newTerrain"})
            Act(action);
        ClassFigures figures = ClassFiguresOf(demo().profiles(), separator);
        EXPECT_EQ(figures.filed, 2);
        ExpectShown(figures);
        EXPECT_EQ(FiledProfileTexts(demo().profiles(), 1, separator)[1], "29999");

        Act("start");
        Act("104");
        figures = ClassFiguresOf(demo().profiles(), separator);
        EXPECT_EQ(figures.filed, 2);
        ExpectShown(figures);
    }
}

// Profiles written in by hand keep no running sums: the figures add up from
// the first profile.
TEST(ClassFigures, AddUpFromTheFirstProfileWithoutRunningSums)
{
    Profiles profiles;
    profiles.ProfileNo = 3;
    profiles.ProfileDistance = {100, 301, 5};
    profiles.ProfilePercent = {90.0, 70.0, 1.0};
    const ClassFigures figures = ClassFiguresOf(profiles, ",");
    EXPECT_EQ(figures.filed, 2);
    EXPECT_EQ(figures.averages.distance, "201"); // 200.5 rounds half up
    EXPECT_EQ(figures.averages.percent, "80,00%");
}

} // namespace
} // namespace greedy
