// The comparison's two columns as both front ends show them: the rule has
// nothing to count before a run ("?"), the class has filed none ("0").

#include "form/experiment_design.h"

#include <gtest/gtest.h>

#include <string>

namespace greedy::form {
namespace {

// Two terrains or profiles ending 100 and 301 below their maximum, at 90 %
// and 70.5 %: averages 200.5, shown rounded half up, and 80.25 %.
ExperimentSummary RuleRun()
{
    ExperimentSummary summary;
    summary.Add({.terrain = 1, .rank = 3, .distance = 100, .percent = 90.0});
    summary.Add({.terrain = 2, .rank = 7, .distance = 301, .percent = 70.5});
    return summary;
}

// The third profile is still being walked: it counts for nothing yet.
Profiles ClassFiled()
{
    Profiles profiles;
    profiles.ProfileNo = 3;
    profiles.ProfileDistance = {100, 301, 5};
    profiles.ProfilePercent = {90.0, 70.5, 1.0};
    return profiles;
}

TEST(ComparisonColumn, ShowsTheCountAndAveragesOrNoFigure)
{
    const struct {
        const char* what;
        ComparisonColumn shown;
        ComparisonColumn expected;
    } cases[] = {
        {"the rule before any run", RuleColumn({}, ","), {"?", "?", "?"}},
        {"the rule after a run", RuleColumn(RuleRun(), "."), {"2", "201", "80.25%"}},
        {"the rule with a decimal comma", RuleColumn(RuleRun(), ","), {"2", "201", "80,25%"}},
        {"the class with nothing filed", ClassColumn(ClassFiguresOf(Profiles{}, ",")), {"0", "?", "?"}},
        {"the class with profiles filed", ClassColumn(ClassFiguresOf(ClassFiled(), ".")), {"2", "201", "80.25%"}},
        {"the class with a decimal comma", ClassColumn(ClassFiguresOf(ClassFiled(), ",")), {"2", "201", "80,25%"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.shown, c.expected);
    }
}

} // namespace
} // namespace greedy::form
