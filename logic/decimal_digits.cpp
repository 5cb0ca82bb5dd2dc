#include "logic/decimal_digits.h"

#include <cstdio>

namespace greedy {

namespace {

// Reads "d<point>dddddddddddddddddde<sign>XX". Everything between the first
// digit and the 'e' that is not a digit is the decimal point: snprintf
// writes LC_NUMERIC's, which the window's setlocale makes a comma in German,
// and a locale's point may take more than one byte.
DecimalDigits ReadScientific(const char* text, const char* end)
{
    DecimalDigits out;
    const char* p = text;
    for (; p != end && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            out.digits.push_back(*p);
    }
    ++p; // the 'e'
    if (p != end && *p == '+')
        ++p; // from_chars takes a '-' but no '+'
    int power = 0;
    std::from_chars(p, end, power);
    out.exponent = power + 1;
    return out;
}

} // namespace

DecimalDigits ExactDecimalByPrintf(double magnitude)
{
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", ExactDigits - 1, magnitude);
    return ReadScientific(buffer, buffer + length);
}

#if GREEDY_DOUBLE_TO_CHARS
DecimalDigits ExactDecimalByToChars(double magnitude)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                      ExactDigits - 1);
    return ReadScientific(buffer, result.ptr);
}
#endif

bool ExactDecimalUsesPrintf()
{
#if GREEDY_DOUBLE_TO_CHARS && !defined(GREEDY_PRINTF_DIGITS)
    return false;
#else
    return true;
#endif
}

DecimalDigits ExactDecimal(double magnitude)
{
#if GREEDY_DOUBLE_TO_CHARS && !defined(GREEDY_PRINTF_DIGITS)
    return ExactDecimalByToChars(magnitude);
#else
    return ExactDecimalByPrintf(magnitude);
#endif
}

} // namespace greedy
