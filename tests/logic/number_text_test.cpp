#include "logic/number_text.h"
#include "logic/profiles.h"
#include "logic/terrain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace greedy {
namespace {

// Every expected text below was worked out from the value's exact binary
// expansion (written next to it where it is not a short dyadic fraction):
// 18 correctly rounded digits, then cut to min(X + D, 4) digits half up.
struct FixedCase {
    const char* name;
    double value;
    int decimals;
    const char* separator;
    const char* expected;
};

void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.name; }

class FixedPointTextTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedPointTextTest, ReadsAsTheWindowShowsIt)
{
    const FixedCase& c = GetParam();
    EXPECT_EQ(FixedPointText(c.value, c.decimals, c.separator), c.expected)
        << "value " << c.value << ", " << c.decimals << " decimals";
}

// clang-format off
const FixedCase FixedCases[] = {
    // Exact ties at the cut round away from zero (printf's ties-to-even on
    // the binary value would give 60.62, 0.12, 8.12, 78.12, 2 and 1234).
    {"Tie_60_625",          60.625,   2, ".", "60.63"},
    {"Tie_0_125",           0.125,    2, ".", "0.13"},
    {"Tie_8_125",           8.125,    2, ".", "8.13"},
    {"Tie_78_125",          78.125,   2, ".", "78.13"},
    {"Tie_2_5_NoDecimals",  2.5,      0, ".", "3"},
    {"Tie_0_5_NoDecimals",  0.5,      0, ".", "1"},
    {"Tie_1234_5_NoDecimals", 1234.5, 0, ".", "1235"},

    // Just below the decimal tie in binary: the 18 digits keep it below.
    {"Below_1_005",         1.005,    2, ".", "1.00"},   // 1.00499999999999989
    {"Below_2_675",         2.675,    2, ".", "2.67"},   // 2.67499999999999982
    {"Below_0_045",         0.045,    2, ".", "0.04"},   // 0.0449999999999999983
    {"Below_0_995",         0.995,    2, ".", "0.99"},   // 0.994999999999999996

    // Round-ups that carry through every kept digit.
    {"Carry_99_995",        99.995,   2, ".", "100.00"},  // 99.9950000000000045
    {"Carry_99_99999",      99.99999, 2, ".", "100.00"},  // 99.9999899999999968
    {"Carry_9_9995",        9.9995,   2, ".", "10.00"},   // 9.99949999999999939
    {"Carry_0_996",         0.996,    2, ".", "1.00"},    // 0.995999999999999996
    {"Carry_0_9999_NoDecimals", 0.9999, 0, ".", "1"},
    {"Carry_999_95",        999.95,   2, ".", "1000.00"}, // 999.950000000000045
    {"Carry_999_95_NoDecimals", 999.95, 0, ".", "1000"},
    {"Carry_9999_5_NoDecimals", 9999.5, 0, ".", "1E4"},
    {"Carry_9999_5",        9999.5,   2, ".", "1E4"},
    {"Carry_99999_NoDecimals", 99999.0, 0, ".", "1E5"},

    // Values below 1: a cut before the first digit still rounds half up,
    // and a cut further left than that counts as zero whatever the digits.
    {"Below1_0_004",        0.004,    2, ".", "0.00"},
    {"Below1_0_005",        0.005,    2, ".", "0.01"},    // 0.00500000000000000010
    {"Below1_0_0049999",    0.0049999, 2, ".", "0.00"},
    {"Below1_JustUnder0_005", 0.004999999999999999, 2, ".", "0.00"}, // 0.00499999999999999924
    {"Below1_0_05",         0.05,     2, ".", "0.05"},
    {"Below1_0_5",          0.5,      2, ".", "0.50"},
    {"Below1_0_0009",       0.0009,   2, ".", "0.00"},
    {"Below1_0_4_NoDecimals", 0.4,    0, ".", "0"},
    {"Below1_Smallest",     std::numeric_limits<double>::denorm_min(), 2, ".", "0.00"},

    {"Zero",                0.0,      2, ".", "0.00"},
    {"Zero_NoDecimals",     0.0,      0, ".", "0"},
    {"NegativeZero",        -0.0,     2, ".", "0.00"},
    {"NegativeZero_NoDecimals", -0.0, 0, ".", "0"},

    // Fixed form: four significant digits, the decimals padded with zeros.
    {"Fixed_100",           100.0,    2, ".", "100.00"},
    {"Fixed_123_456",       123.456,  2, ".", "123.50"},
    {"Fixed_1234_567",      1234.567, 2, ".", "1235.00"},
    {"Fixed_9999_4_NoDecimals", 9999.4, 0, ".", "9999"},   // 9999.39999999999964
    {"Fixed_9999_49_NoDecimals", 9999.49, 0, ".", "9999"},
    {"Fixed_9999_4",        9999.4,   2, ".", "9999.00"},
    {"Fixed_50_NoDecimals", 50.0,     0, ".", "50"},

    // From 10000 on: short scientific form, D plays no part.
    {"Scientific_12345_6",  12345.6,  0, ".", "1.235E4"},
    {"Scientific_12345_6_TwoDecimals", 12345.6, 2, ".", "1.235E4"},
    {"Scientific_12344_5",  12344.5,  0, ".", "1.234E4"},
    {"Scientific_10000",    10000.0,  0, ".", "1E4"},
    {"Scientific_10500",    10500.0,  0, ".", "1.05E4"},
    {"Scientific_12000",    12000.0,  0, ".", "1.2E4"},
    {"Scientific_100000",   100000.0, 0, ".", "1E5"},
    {"Scientific_100000_TwoDecimals", 100000.0, 2, ".", "1E5"},
    {"Scientific_1e20",     1e20,     0, ".", "1E20"},
    // 1006499999999999998951424 in binary: its 18 digits round up to
    // 100650000000000000, which then rounds up at the cut; the binary value
    // itself lies below 1.0065E24.
    {"Scientific_18DigitsDecide", 1.0065e24, 0, ".", "1.007E24"},

    // The separator is whatever the caller hands in.
    {"Comma_60_625",        60.625,   2, ",", "60,63"},
    {"Comma_0_005",         0.005,    2, ",", "0,01"},
    {"Comma_12345_6",       12345.6,  0, ",", "1,235E4"},
    {"Comma_NoDecimals",    1234.5,   0, ",", "1235"},

    // A minus sign only when a non-zero digit is left.
    {"Negative_RoundsToZero_0_004", -0.004, 2, ".", "0.00"},
    {"Negative_RoundsToZero_0_0009", -0.0009, 2, ".", "0.00"},
    {"Negative_RoundsToZero_0_4",   -0.4,   0, ".", "0"},
    {"Negative_0_005",      -0.005,   2, ".", "-0.01"},
    {"Negative_0_5_NoDecimals", -0.5, 0, ".", "-1"},
    {"Negative_60_625",     -60.625,  2, ".", "-60.63"},
    {"Negative_12345_6",    -12345.6, 0, ",", "-1,235E4"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, FixedPointTextTest, ::testing::ValuesIn(FixedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IntegerText, PlainDecimalDigits)
{
    const struct {
        std::int64_t value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {100000, "100000"},
        {-12, "-12"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntegerText(c.value), c.expected) << "value " << c.value;
}

// The percentage's shortcut against the general way, on the values a walk
// gives and on and beside the ties between two hundredths.
TEST(AppendPercentDigits, WritesWhatFixedPointTextWrites)
{
    std::vector<double> values = {0.0, 100.0, 60.625, 0.005, 99.995, 99.994999, 0.004999, 12.345, 1.125, 50.0};
    for (Height reached = 0; reached <= 31840; ++reached)
        values.push_back(PercentOf(reached, 31840));
    for (Height reached = 0; reached <= HeightLimit; reached += 7)
        values.push_back(PercentOf(reached, HeightLimit));
    for (int hundredths = 0; hundredths < 10000; ++hundredths) {
        const double tie = (hundredths + 0.5) / 100;
        values.insert(values.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 100.0)});
    }
    for (const double value : values) {
        for (const char* separator : {".", ","}) {
            std::string text = "x";
            AppendPercentDigits(text, value, separator);
            ASSERT_EQ(text, "x" + FixedPointText(value, 2, separator)) << std::hexfloat << value;
        }
    }
}

} // namespace
} // namespace greedy
