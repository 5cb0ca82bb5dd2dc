// The software extended arithmetic against the hardware's, where the
// hardware has it: a long double with a 64-bit mantissa (x86 and x86-64
// with the x87). Elsewhere the fixed cases of arithmetic_test.cpp judge.

#include "logic/extended.h"
#include "logic/profiles.h"

#include "support/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace greedy {
namespace {

constexpr bool NativeExtended = std::numeric_limits<long double>::digits == 64;

constexpr int Pairs = 1'000'000;
constexpr int Sequences = 100'000;
constexpr int MaxSequenceLength = 40;
constexpr int ReportedFailures = 10;

double NativePercent(Height reached, Height max)
{
    const long double quotient = static_cast<long double>(reached) / static_cast<long double>(max);
    return static_cast<double>(quotient * 100.0L);
}

template <typename Term>
double NativeAdd(double sum, Term term)
{
    return static_cast<double>(static_cast<long double>(sum) + static_cast<long double>(term));
}

double NativeMean(double sum, int count) { return static_cast<double>(static_cast<long double>(sum) / count); }

std::string Hex(double value)
{
    std::ostringstream text;
    text << std::hexfloat << value;
    return text.str();
}

class Differential : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!NativeExtended) {
            GTEST_SKIP() << "long double has a " << std::numeric_limits<long double>::digits
                         << "-bit mantissa here; only a 64-bit one can judge the software arithmetic";
        }
        const std::uint64_t seed = testing::TestSeed();
        generator_.seed(seed);
    }

    // Mostly heights as the terrain draws them; one in four anywhere in the
    // 64-bit range with any number of significant bits, so that quotients
    // use the whole mantissa.
    Height Max()
    {
        if (generator_() % 4 != 0)
            return std::uniform_int_distribution<Height>(1, 100000)(generator_);
        const auto bits = static_cast<int>(generator_() % 63) + 1;
        const Height max = static_cast<Height>(generator_() >> (64 - bits));
        return max == 0 ? 1 : max;
    }
    Height Below(Height max) { return std::uniform_int_distribution<Height>(0, max)(generator_); }

    // Percentages as the walk makes them, or any double of either sign over
    // a wide range of exponents, where the 64-bit rounding matters most.
    double Percent(bool wide)
    {
        if (!wide) {
            const Height max = Max();
            return PercentOf(Below(max), max);
        }
        const double mantissa = std::uniform_real_distribution<double>(-1.0, 1.0)(generator_);
        return std::ldexp(mantissa, static_cast<int>(generator_() % 121) - 60);
    }
    Height Distance(bool wide)
    {
        return wide ? static_cast<Height>(generator_() >> (generator_() % 63 + 1))
                    : std::uniform_int_distribution<Height>(0, 100000)(generator_);
    }

    std::mt19937_64 generator_;
};

TEST_F(Differential, PercentagesMatchTheHardware)
{
    int differences = 0;
    for (int i = 0; i < Pairs; ++i) {
        const Height max = Max();
        const Height reached = Below(max);
        const double software = PercentOf(reached, max);
        const double hardware = NativePercent(reached, max);
        if (software != hardware && ++differences <= ReportedFailures) {
            ADD_FAILURE() << "PercentOf(" << reached << ", " << max << ") = " << Hex(software) << ", hardware "
                          << Hex(hardware);
        }
    }
    std::cout << "[ compared ] " << Pairs << " (height, max) pairs, " << differences << " differences\n";
    EXPECT_EQ(differences, 0);
}

// Sequences of profiles closed one after another: after each close the
// averages (running sums, then the means) against the same additions and
// divisions made by the hardware.
TEST_F(Differential, SumsAndAveragesMatchTheHardware)
{
    int differences = 0;
    long closes = 0;
    for (int i = 0; i < Sequences; ++i) {
        const bool wide = generator_() % 4 == 0;
        const int length = static_cast<int>(generator_() % MaxSequenceLength) + 1;
        Profiles profiles;
        double distanceSum = 0.0;
        double percentSum = 0.0;
        const auto inputs = [&profiles](int count) {
            std::ostringstream text;
            for (int r = 1; r <= count; ++r)
                text << " (" << profiles.Distance(r) << ", " << Hex(profiles.Percent(r)) << ")";
            return text.str();
        };
        for (int r = 1; r <= length; ++r) {
            profiles.Distance(r) = Distance(wide);
            profiles.Percent(r) = Percent(wide);
            distanceSum = NativeAdd(distanceSum, profiles.Distance(r));
            percentSum = NativeAdd(percentSum, profiles.Percent(r));

            const Averages software = AveragesOf(profiles);
            const Averages hardware{NativeMean(distanceSum, r), NativeMean(percentSum, r)};
            ++closes;
            if ((software.DistanceAverage != hardware.DistanceAverage
                 || software.PercentAverage != hardware.PercentAverage)
                && ++differences <= ReportedFailures) {
                ADD_FAILURE() << "profiles (distance, percent):" << inputs(r) << "\n  averages "
                              << Hex(software.DistanceAverage) << ", " << Hex(software.PercentAverage)
                              << "; hardware " << Hex(hardware.DistanceAverage) << ", "
                              << Hex(hardware.PercentAverage);
            }
            NextProfile(profiles);
            if (profiles.DistanceSum != distanceSum || profiles.PercentSum != percentSum) {
                ++differences;
                ADD_FAILURE() << "running sums after" << inputs(r) << ": " << Hex(profiles.DistanceSum) << ", "
                              << Hex(profiles.PercentSum) << "; hardware " << Hex(distanceSum) << ", "
                              << Hex(percentSum);
                break;
            }
        }
    }
    std::cout << "[ compared ] " << Sequences << " sequences, " << closes << " closes, " << differences
              << " differences\n";
    EXPECT_EQ(differences, 0);
}

// Sums and means one at a time with arguments from the whole range of
// doubles in use, counts up to far more profiles than anyone closes.
TEST_F(Differential, SingleAdditionsAndDivisionsMatchTheHardware)
{
    int differences = 0;
    for (int i = 0; i < Pairs; ++i) {
        const double sum = std::abs(Percent(true)) * std::ldexp(1.0, static_cast<int>(generator_() % 40));
        const double term = Percent(generator_() % 2 == 0);
        const Height distance = Distance(true);
        const int count = static_cast<int>(generator_() % std::numeric_limits<int>::max()) + 1;
        const bool same = ExtendedAdd(sum, term) == NativeAdd(sum, term)
                          && ExtendedAdd(sum, distance) == NativeAdd(sum, distance)
                          && ExtendedMean(sum, count) == NativeMean(sum, count);
        if (!same && ++differences <= ReportedFailures) {
            ADD_FAILURE() << "sum " << Hex(sum) << ", term " << Hex(term) << ", distance " << distance
                          << ", count " << count << ": " << Hex(ExtendedAdd(sum, term)) << " / "
                          << Hex(NativeAdd(sum, term)) << ", " << Hex(ExtendedAdd(sum, distance)) << " / "
                          << Hex(NativeAdd(sum, distance)) << ", " << Hex(ExtendedMean(sum, count)) << " / "
                          << Hex(NativeMean(sum, count));
        }
    }
    std::cout << "[ compared ] " << Pairs << " additions of each kind and divisions, " << differences
              << " differences\n";
    EXPECT_EQ(differences, 0);
}

// The exact shortcuts against the general extended type they stand in for,
// on every platform: heights as terrains have them and anything below 2^32
// for the percentages; sums as the profiles make them, and sums whose exact
// value lies on or right beside a midpoint between two doubles, where only
// the general way may decide.
TEST(ExtendedShortcuts, GiveWhatTheGeneralWayGives)
{
    std::mt19937_64 generator(testing::TestSeed());
    const auto upTo = [&generator](Height max) { return std::uniform_int_distribution<Height>(0, max)(generator); };
    constexpr Height Below2To32 = (Height{1} << 32) - 1;

    std::vector<std::pair<Height, Height>> pairs = {
        {0, 1}, {1, 1}, {1, 2}, {1, 3}, {2, 3}, {1, 100000}, {99999, 100000}, {19303, 31840}, {3, 7},
        {1, Below2To32}, {Below2To32 - 1, Below2To32}, {1, Below2To32 + 1}, {5, Height{1} << 40},
    };
    for (int i = 0; i < 100'000; ++i) {
        const Height max = std::max<Height>(1, upTo(i % 2 == 0 ? HeightLimit : Below2To32));
        pairs.emplace_back(upTo(max), max);
    }
    for (const auto& [reached, max] : pairs)
        ASSERT_EQ(ExtendedPercent(reached, max), ExtendedPercentInGeneral(reached, max)) << reached << " / " << max;

    std::vector<std::pair<double, double>> sums = {
        {1.0, 0x1p-53}, {1.0, 0x1p-53 + 0x1p-70}, {1.0, 0x1p-53 - 0x1p-70}, {1.0, 3 * 0x1p-54},
        {1.0, -0x1p-54}, {1.0, -0x1p-54 - 0x1p-80}, {0x1p52, 0.5}, {0x1p52 + 1, 0.5}, {0x1p53, 1.0},
        {0x1p53, 1.0 + 0x1p-11}, {0x1p53, 1.0 - 0x1p-11}, {0x1p53, 1.0 + 0x1p-12}, {0x1p53, 1.0 - 0x1p-12},
        {100.0, -100.0}, {0.0, 0.0}, {-0.0, 0.0}, {1e300, 1e300}, {0x1p-1000, 0x1p-1060},
    };
    double percentSum = 0.0;
    for (int i = 0; i < 100'000; ++i) {
        const Height max = std::max<Height>(1, upTo(HeightLimit));
        const double percent = PercentOf(upTo(max), max);
        sums.emplace_back(percentSum, percent);
        percentSum = ExtendedAddInGeneral(percentSum, percent);
        if (i % 1000 == 999)
            percentSum = 0.0;
    }
    for (const auto& [sum, term] : sums) {
        const double shortcut = ExtendedAdd(sum, term);
        const double general = ExtendedAddInGeneral(sum, term);
        ASSERT_TRUE(shortcut == general && std::signbit(shortcut) == std::signbit(general))
            << Hex(sum) << " + " << Hex(term) << ": " << Hex(shortcut) << ", generally " << Hex(general);
    }
}

} // namespace
} // namespace greedy
