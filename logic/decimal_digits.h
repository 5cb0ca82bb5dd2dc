#pragma once
// The exact decimal digits behind the number texts (number_text.h), made
// one of two ways: std::to_chars where the standard library announces it
// for doubles (__cpp_lib_to_chars), snprintf where it does not, as
// emscripten's libc++ does not. Both give the correctly rounded digits, ties
// to even; the tests hold them to that and to each other.

#include <charconv>
#include <string>
#include <version>

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define GREEDY_DOUBLE_TO_CHARS 1
#else
#define GREEDY_DOUBLE_TO_CHARS 0
#endif

namespace greedy {

inline constexpr int ExactDigits = 18;

// A magnitude as 0.d1d2...d18 x 10^exponent.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;

    bool operator==(const DecimalDigits&) const = default;
};

// The digits of a finite, non-negative value, correctly rounded to
// ExactDigits digits, ties to even. The way this build takes; the
// GREEDY_PRINTF_DIGITS build option forces snprintf's.
DecimalDigits ExactDecimal(double magnitude);
bool ExactDecimalUsesPrintf();

// Each way on its own, for the tests that compare them.
DecimalDigits ExactDecimalByPrintf(double magnitude);
#if GREEDY_DOUBLE_TO_CHARS
DecimalDigits ExactDecimalByToChars(double magnitude);
#endif

} // namespace greedy
