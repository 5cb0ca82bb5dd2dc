#include "logic/extended.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace greedy {

namespace {

// Exactly the x87 format: 64-bit mantissa, same exponent range. Every
// operation on it rounds once, to nearest with ties to even; so does the
// conversion to double, from the 64-bit value as it stands.
using Extended = boost::multiprecision::cpp_bin_float_double_extended;

double ToDouble(const Extended& value) { return value.convert_to<double>(); }

// A positive binary number mantissa x 2^exponent whose mantissa has its top
// bit at bit 63, as the extended format holds it.
struct Binary64 {
    std::uint64_t mantissa;
    int exponent;
};

constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;

int LeadingZeros32(std::uint64_t value) // value in 1 .. 2^32 - 1
{
    int zeros = 0;
    for (std::uint64_t bit = std::uint64_t{1} << 31; (value & bit) == 0; bit >>= 1)
        ++zeros;
    return zeros;
}

// Rounds `kept` (the bits above a cut) to nearest, ties to even, given the
// first bit below the cut and whether any bit below that is set. Returns
// whether the mantissa overflowed (then it is 0 and the caller shifts).
bool RoundUp(std::uint64_t& kept, bool roundBit, bool sticky)
{
    if (roundBit && (sticky || (kept & 1) != 0))
        return ++kept == 0;
    return false;
}

// reached / max for 0 < reached < max < 2^32, rounded to 64 bits: 96 bits of
// the quotient by long division in 32-bit digits (each partial remainder is
// below max, so shifting it by 32 bits stays within 64), then the 64 bits
// from the leading one, the round bit and the sticky bits below it.
Binary64 RoundedQuotient(std::uint64_t reached, std::uint64_t max)
{
    std::uint64_t rest = reached;
    std::uint64_t digits[3];
    for (std::uint64_t& digit : digits) {
        digit = (rest << 32) / max;
        rest = (rest << 32) % max;
    }
    // reached / max > 2^-32: the first digit is not 0.
    const int zeros = LeadingZeros32(digits[0]);
    const int below = 32 - zeros; // bits of the last digit below the mantissa
    std::uint64_t mantissa = ((digits[0] << 32 | digits[1]) << zeros) | (digits[2] >> below);
    const std::uint64_t dropped = digits[2] & ((std::uint64_t{1} << below) - 1);
    const std::uint64_t half = std::uint64_t{1} << (below - 1);
    int exponent = -64 - zeros;
    if (RoundUp(mantissa, (dropped & half) != 0, (dropped & (half - 1)) != 0 || rest != 0)) {
        mantissa = TopBit;
        ++exponent;
    }
    return {mantissa, exponent};
}

// value x 100 rounded to 64 bits. The exact product has 70 or 71 bits: it is
// formed in two 64-bit words from the mantissa's 32-bit halves.
Binary64 TimesHundred(Binary64 value)
{
    const std::uint64_t high = (value.mantissa >> 32) * 100; // < 2^39
    const std::uint64_t low = (value.mantissa & 0xFFFFFFFFu) * 100;
    const std::uint64_t lowWord = (high << 32) + low;
    const std::uint64_t highWord = (high >> 32) + (lowWord < low ? 1 : 0);
    const int shift = highWord >= 64 ? 7 : 6; // the product's top bit is bit 70 or 69
    std::uint64_t mantissa = (highWord << (64 - shift)) | (lowWord >> shift);
    const std::uint64_t dropped = lowWord & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    int exponent = value.exponent + shift;
    if (RoundUp(mantissa, (dropped & half) != 0, (dropped & (half - 1)) != 0)) {
        mantissa = TopBit;
        ++exponent;
    }
    return {mantissa, exponent};
}

// To the nearest double, ties to even: 53 of the 64 bits. The values here
// lie far inside the range of normal doubles.
double ToDouble(Binary64 value)
{
    std::uint64_t mantissa = value.mantissa >> 11;
    const std::uint64_t dropped = value.mantissa & 0x7FF;
    int exponent = value.exponent + 11;
    if (RoundUp(mantissa, (dropped & 0x400) != 0, (dropped & 0x3FF) != 0) || mantissa == std::uint64_t{1} << 53) {
        mantissa = std::uint64_t{1} << 52;
        ++exponent;
    }
    return std::ldexp(static_cast<double>(mantissa), exponent);
}

// The exact shortcut for the heights of a terrain and anything else below
// 2^32: integer arithmetic with the roundings written out.
std::optional<double> PercentBelow2To32(Height reached, Height max)
{
    constexpr Height Limit = Height{1} << 32;
    if (reached < 0 || reached > max || max >= Limit)
        return std::nullopt;
    if (reached == 0)
        return 0.0;
    if (reached == max)
        return 100.0;
    return ToDouble(TimesHundred(RoundedQuotient(static_cast<std::uint64_t>(reached), static_cast<std::uint64_t>(max))));
}

// sum + term when rounding the exact sum to 64 bits and then to 53 gives the
// same as rounding it once to 53, which the sum in double precision is.
// Knuth's two-sum gives that double s and the exact rest e = sum + term - s.
// Rounding twice differs only where the 64-bit rounding lands on the
// midpoint m between s and its neighbour on e's side, that is where
// |sum + term - m| is at most half the 64-bit spacing there, 2^-12 of the
// gap to that neighbour. A rest clear of that band gives s. Only where
// double arithmetic is done in double (no wider intermediate results), and
// for finite values far from overflow and from the subnormal range.
std::optional<double> AddClearOfMidpoints(double sum, double term)
{
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
    constexpr double Large = 0x1p+1000;
    constexpr double Small = 0x1p-900;
    const double s = sum + term;
    if (!(std::fabs(sum) < Large && std::fabs(term) < Large && std::fabs(s) < Large))
        return std::nullopt;
    const double termPart = s - sum;
    const double rest = (sum - (s - termPart)) + (term - termPart);
    if (rest == 0)
        return s;
    if (std::fabs(s) < Small)
        return std::nullopt;
    const double gap = std::fabs(std::nextafter(s, rest > 0 ? HUGE_VAL : -HUGE_VAL) - s);
    if (std::fabs(rest) < gap * 0.5 - gap * 0x1p-12)
        return s;
#else
    static_cast<void>(sum);
    static_cast<void>(term);
#endif
    return std::nullopt;
}

} // namespace

double ExtendedPercentInGeneral(Height reached, Height max)
{
    const Extended quotient = Extended(reached) / Extended(max);
    const Extended product = quotient * Extended(100);
    return ToDouble(product);
}

double ExtendedAddInGeneral(double sum, double term) { return ToDouble(Extended(sum) + Extended(term)); }

double ExtendedPercent(Height reached, Height max)
{
    if (const auto shortcut = PercentBelow2To32(reached, max))
        return *shortcut;
    return ExtendedPercentInGeneral(reached, max);
}

// A term below 2^53 is a double as it stands.
double ExtendedAdd(double sum, Height term)
{
    constexpr Height Exact = Height{1} << 53;
    if (term > -Exact && term < Exact)
        return ExtendedAdd(sum, static_cast<double>(term));
    return ToDouble(Extended(sum) + Extended(term));
}

double ExtendedAdd(double sum, double term)
{
    if (const auto shortcut = AddClearOfMidpoints(sum, term))
        return *shortcut;
    return ExtendedAddInGeneral(sum, term);
}

double ExtendedMean(double sum, int count) { return ToDouble(Extended(sum) / Extended(count)); }

} // namespace greedy
