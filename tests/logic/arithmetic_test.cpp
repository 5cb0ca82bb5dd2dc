#include "logic/number_text.h"
#include "logic/profiles.h"

#include <gtest/gtest.h>

#include <string>

namespace greedy {
namespace {

// The percentage of a reached height: the quotient and then the product by
// 100 each rounded to a 64-bit mantissa, the product then to a double.
// The expected doubles come from exact rational arithmetic with those
// roundings, not from this code. Most rows were found by a search over
// heights for pairs where a plainer computation gives another double:
//   `doubleWay`  h / (double)max * 100, all in double;
//   rounded once, 100h/max exact and rounded straight to a double, is named
//   in the comment where it differs.
// A different double only shows in the text next to a decimal tie, so the
// 60.625 and 14.375 rows are the ones where the window would read wrong.
struct PercentCase {
    const char* name;
    Height reached;
    Height max;
    double expected;
    double doubleWay;
    const char* text;
};

void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.name; }

class PercentOfTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(PercentOfTest, RoundsTwiceInExtendedThenToDouble)
{
    const PercentCase& c = GetParam();
    const double percent = PercentOf(c.reached, c.max);
    EXPECT_EQ(percent, c.expected) << std::hexfloat << percent << " instead of " << c.expected;
    EXPECT_EQ(FixedPointText(percent, 2, "."), c.text);

    // Keeps the table honest: the row shows what a double computation gives.
    if (c.max != 0) {
        EXPECT_EQ(static_cast<double>(c.reached) / static_cast<double>(c.max) * 100.0, c.doubleWay)
            << std::hexfloat << "double computation";
    }
}

// clang-format off
const PercentCase PercentCases[] = {
    // The double way shows 60.62 and 14.37.
    {"Example_19303_of_31840", 19303, 31840,  0x1.e5p+5,              0x1.e4fffffffffffp+5, "60.63"},
    {"Tie_23_of_160",          23,    160,    0x1.ccp+3,              0x1.cbfffffffffffp+3, "14.38"},
    {"Third",                  1,     3,      0x1.0aaaaaaaaaaabp+5,   0x1.0aaaaaaaaaaaap+5, "33.33"},
    {"TwoThirds",              2,     3,      0x1.0aaaaaaaaaaabp+6,   0x1.0aaaaaaaaaaaap+6, "66.67"},
    // Rounded once: 0x1.defcb32a3883bp+4, as the double way.
    {"BothOthersDiffer_29934_of_99991", 29934, 99991, 0x1.defcb32a3883cp+4, 0x1.defcb32a3883bp+4, "29.94"},
    // Rounded once: 0x1.3b4ef1d8303c1p+4; the double way agrees here.
    {"OnceDiffers_19705_of_99991", 19705, 99991, 0x1.3b4ef1d8303c2p+4, 0x1.3b4ef1d8303c2p+4, "19.71"},
    {"DoubleDiffers_7087_of_99991", 7087, 99991, 0x1.c59bdbf11437dp+2, 0x1.c59bdbf11437ep+2, "7.09"},
    {"Tiny_1_of_99991",        1,     99991,  0x1.062ae782ead99p-10,  0x1.062ae782ead9ap-10, "0.00"},
    {"Tiny_1_of_100000",       1,     100000, 0x1.0624dd2f1a9fcp-10,  0x1.0624dd2f1a9fcp-10, "0.00"},
    // Not at the maximum, yet it reads 100.00.
    {"AlmostMax_99999_of_100000", 99999, 100000, 0x1.8ffef9db22d0ep+6, 0x1.8ffef9db22d0fp+6, "100.00"},
    {"Zero",                   0,     100000, 0.0,                    0.0,                  "0.00"},
    {"Half",                   50000, 100000, 50.0,                   50.0,                 "50.00"},
    {"AtTheMaximum",           100000, 100000, 100.0,                 100.0,                "100.00"},
    {"SmallestMaximum",        1,     1,      100.0,                  100.0,                "100.00"},
    // A terrain of zeros: every cell is at the maximum.
    {"AllZero",                0,     0,      100.0,                  0.0,                  "100.00"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, PercentOfTest, ::testing::ValuesIn(PercentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Three profiles whose percentages, summed in plain double, end one unit in
// the last place higher (found by a search over random walks); so does a
// sum held in extended precision throughout. The expected doubles come from
// exact rational arithmetic.
TEST(AveragesOf, RoundsEachPartialSumToDouble)
{
    Profiles profiles;
    profiles.ProfileNo = 3;
    profiles.ProfileDistance = {24594 - 24139, 76681 - 21, 99359 - 97755};
    profiles.ProfilePercent = {PercentOf(24139, 24594), PercentOf(21, 76681), PercentOf(97755, 99359)};
    ASSERT_EQ(profiles.ProfilePercent, (std::vector<double>{0x1.88998de010a79p+6, 0x1.c0b1fb81a1801p-6,
                                                            0x1.898ae85d9982fp+6}));

    const Averages averages = AveragesOf(profiles);

    EXPECT_EQ(averages.PercentAverage, 0x1.061580747616dp+6) << std::hexfloat << averages.PercentAverage;
    EXPECT_EQ(averages.DistanceAverage, 0x1.99feaaaaaaaabp+14) << std::hexfloat << averages.DistanceAverage;
    const auto& p = profiles.ProfilePercent;
    EXPECT_EQ((p[0] + p[1] + p[2]) / 3.0, 0x1.061580747616ep+6) << "plain double sums to the other neighbour";
    EXPECT_EQ(FixedPointText(averages.PercentAverage, 2, "."), "65.52");
    EXPECT_EQ(FixedPointText(averages.DistanceAverage, 0, "."), "2.624E4");
}

TEST(AveragesOf, CountsEveryProfileUpToTheCurrentOne)
{
    Profiles profiles;
    profiles.ProfileNo = 4;
    profiles.ProfileDistance = {10, 0, 30, 40, 999}; // the fifth lies past ProfileNo
    profiles.ProfilePercent = {10.0, 0.0, 30.0, 40.0, 999.0};

    const Averages averages = AveragesOf(profiles);

    EXPECT_EQ(averages.DistanceAverage, 20.0);
    EXPECT_EQ(averages.PercentAverage, 20.0);
}

} // namespace
} // namespace greedy
