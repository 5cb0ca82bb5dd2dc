// The two ways to the exact digits behind the number texts: each against
// digits worked out in integers, and against each other where the standard
// library has both. number_text_test.cpp checks the texts made from them.

#include "logic/decimal_digits.h"
#include "logic/profiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace greedy {

// Found by GoogleTest through DecimalDigits' namespace.
void PrintTo(const DecimalDigits& d, std::ostream* os) { *os << "0." << d.digits << "e" << d.exponent; }

namespace {

// The digits of a * 2^-k, which is a * 5^k / 10^k, from the integer a * 5^k
// rounded to ExactDigits digits half to even; nothing when a * 5^k does not
// fit in 64 bits.
std::optional<DecimalDigits> DigitsInIntegers(std::uint64_t a, int k)
{
    std::uint64_t n = a;
    for (int i = 0; i < k; ++i) {
        if (n > std::numeric_limits<std::uint64_t>::max() / 5)
            return std::nullopt;
        n *= 5;
    }
    if (n == 0)
        return DecimalDigits{std::string(ExactDigits, '0'), 1};

    const std::string all = std::to_string(n);
    DecimalDigits out{all.substr(0, ExactDigits), static_cast<int>(all.size()) - k};
    if (all.size() <= static_cast<std::size_t>(ExactDigits)) {
        out.digits.resize(ExactDigits, '0');
        return out;
    }
    const std::string rest = all.substr(ExactDigits);
    const std::string half = "5" + std::string(rest.size() - 1, '0');
    const bool odd = (out.digits.back() - '0') % 2 == 1;
    if (rest > half || (rest == half && odd)) {
        auto digit = out.digits.rbegin();
        while (digit != out.digits.rend() && *digit == '9')
            *digit++ = '0';
        if (digit != out.digits.rend()) {
            ++*digit;
        } else {
            out.digits = "1" + std::string(ExactDigits - 1, '0');
            ++out.exponent;
        }
    }
    return out;
}

struct Way {
    const char* name;
    DecimalDigits (*digits)(double);
};

std::vector<Way> Ways()
{
    std::vector<Way> ways{{"Printf", ExactDecimalByPrintf}};
#if GREEDY_DOUBLE_TO_CHARS
    ways.push_back({"ToChars", ExactDecimalByToChars});
#endif
    return ways;
}

class ExactDecimalWay : public ::testing::TestWithParam<Way> {
protected:
    // a * 2^-k against its digits in integers; a must be below 2^53.
    void ExpectExact(std::uint64_t a, int k)
    {
        const std::optional<DecimalDigits> expected = DigitsInIntegers(a, k);
        ASSERT_TRUE(expected.has_value()) << a << " * 5^" << k << " does not fit";
        const double value = std::ldexp(static_cast<double>(a), -k);
        EXPECT_EQ(GetParam().digits(value), *expected) << a << " * 2^-" << k;
    }
};

TEST_P(ExactDecimalWay, WholeHeightsKeepTheirDigits)
{
    for (std::uint64_t h = 0; h <= 100000; ++h) {
        ExpectExact(h, 0);
        if (HasFailure())
            return;
    }
}

// a * 2^-k with a odd ends in a 5 at its k-th decimal; with 19 significant
// digits that 5 is an exact tie at the 18th, which goes to the even digit.
// Rounding half up, as the texts do later on their own digits, would differ.
TEST_P(ExactDecimalWay, TiesAtTheLastDigitGoToEven)
{
    constexpr std::uint64_t Lowest19Digits = 1'000'000'000'000'000'000;
    constexpr std::uint64_t Highest19Digits = 9'999'999'999'999'999'999u;
    constexpr std::uint64_t Below2To53 = (std::uint64_t{1} << 53) - 1;
    std::mt19937_64 draw(18);
    int ties = 0;
    std::uint64_t fivePower = 1;
    for (int k = 1; k <= 27; ++k) {
        fivePower *= 5;
        const std::uint64_t low = (Lowest19Digits + fivePower - 1) / fivePower;
        const std::uint64_t high = std::min(Highest19Digits / fivePower, Below2To53);
        if (low > high)
            continue;
        std::vector<std::uint64_t> picks{low, high};
        for (int i = 0; i < 200; ++i)
            picks.push_back(std::uniform_int_distribution<std::uint64_t>(low, high)(draw));
        for (std::uint64_t a : picks) {
            a |= 1; // odd, so that a * 2^-k needs all k places
            if (a > high)
                a -= 2;
            if (a < low)
                continue;
            ExpectExact(a, k);
            ++ties;
        }
        if (HasFailure())
            return;
    }
    EXPECT_GT(ties, 1000); // the ranges above were not empty
}

// Any exact binary fraction whose decimal fits in 64 bits, up to 20 digits:
// rounded down and up at the 18th.
TEST_P(ExactDecimalWay, ExactFractionsRoundToNearest)
{
    std::mt19937_64 draw(2);
    for (int i = 0; i < 20000; ++i) {
        const int k = static_cast<int>(draw() % 28);
        std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
        for (int j = 0; j < k; ++j)
            limit /= 5;
        const std::uint64_t a = draw() % std::min(limit, std::uint64_t{1} << 53);
        ExpectExact(a, k);
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, ExactDecimalWay, ::testing::ValuesIn(Ways()),
                         [](const auto& info) { return std::string(info.param.name); });

#if GREEDY_DOUBLE_TO_CHARS
// Where both ways exist they must agree on the values the program shows and
// on any double at all; the integer cases above cover only exact fractions.
TEST(ExactDecimalWays, AgreeOnEveryKindOfValue)
{
    std::mt19937_64 draw(100000);
    int differences = 0;
    const auto compare = [&](double value) {
        const DecimalDigits byPrintf = ExactDecimalByPrintf(value);
        const DecimalDigits byToChars = ExactDecimalByToChars(value);
        if (byPrintf != byToChars && ++differences <= 10) {
            ADD_FAILURE() << std::hexfloat << value << ": printf " << ::testing::PrintToString(byPrintf)
                          << ", to_chars " << ::testing::PrintToString(byToChars);
        }
    };
    for (int i = 0; i < 200000; ++i) {
        const Height max = std::uniform_int_distribution<Height>(1, 100000)(draw);
        const Height reached = std::uniform_int_distribution<Height>(0, max)(draw);
        compare(PercentOf(reached, max));
    }
    for (int i = 0; i < 200000; ++i) {
        double value = 0;
        do {
            const std::uint64_t bits = draw() >> 1; // positive
            std::memcpy(&value, &bits, sizeof value);
        } while (!std::isfinite(value));
        compare(value);
    }
    EXPECT_EQ(differences, 0);
}
#endif

// The window calls setlocale(LC_ALL, ""), after which snprintf writes a
// German comma for the point.
TEST(ExactDecimalByPrintf, ReadsTheDigitsWhateverTheLocalesPoint)
{
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no German locale here (locale -a)";
    char probe[8];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    const DecimalDigits digits = ExactDecimalByPrintf(60.625);
    const DecimalDigits small = ExactDecimalByPrintf(0.004999999999999999);
    std::setlocale(LC_NUMERIC, before.c_str());

    if (std::string(probe) == "0.5")
        GTEST_SKIP() << "this C library writes '.' in every locale";
    EXPECT_EQ(std::string(probe), "0,5");
    EXPECT_EQ(digits, (DecimalDigits{"606250000000000000", 2}));
    EXPECT_EQ(small, (DecimalDigits{"499999999999999924", -2}));
}

TEST(ExactDecimal, TakesTheWayTheBuildChose)
{
    // CTest sets this for the build forced onto snprintf.
    if (std::getenv("GREEDY_EXPECT_PRINTF_DIGITS") != nullptr)
        EXPECT_TRUE(ExactDecimalUsesPrintf());
    else
        EXPECT_EQ(ExactDecimalUsesPrintf(), GREEDY_DOUBLE_TO_CHARS == 0);
}

} // namespace
} // namespace greedy
