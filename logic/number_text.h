#pragma once
// The two kinds of number text the window shows. Both ignore the C and C++
// locales (Qt sets the C locale from the environment); the decimal separator
// is handed in.

#include <cstdint>
#include <string>
#include <string_view>

namespace greedy {

// Plain decimal digits, "-" for negatives; no grouping, no padding.
std::string IntegerText(std::int64_t value);

// Fixed-point text with `decimals` decimals (0..4) and 4 significant digits:
// the value is first written with 18 correctly rounded significant digits,
// then cut to min(X + decimals, 4) digits rounding half up on that digit
// string (X = digits before the point). From 10000 on (after rounding) the
// short scientific form "1.235E4" / "1E5" is used instead.
//   60.625, 2  -> "60.63"      9999.5, 0 -> "1E4"      0.004, 2 -> "0.00"
std::string FixedPointText(double value, int decimals, std::string_view separator);

// Appends FixedPointText(percent, 2, separator), the same text, made
// without the general way's digit strings for percentages from 0 to 100
// away from a tie (the general way decides those and any other value).
void AppendPercentDigits(std::string& text, double percent, std::string_view separator);

} // namespace greedy
