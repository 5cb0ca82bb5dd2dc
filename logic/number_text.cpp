#include "logic/number_text.h"

#include "logic/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace greedy {

namespace {

constexpr int SignificantDigits = 4;

// Keeps the first `count` digits, rounding half up on the digit string.
// A count below zero leaves nothing (the value counts as zero).
void RoundDigits(DecimalDigits& number, int count)
{
    if (count < 0) {
        number.digits.clear();
        return;
    }
    const bool roundUp = number.digits[static_cast<std::size_t>(count)] >= '5';
    number.digits.resize(static_cast<std::size_t>(count));
    if (!roundUp)
        return;
    auto digit = number.digits.rbegin();
    while (digit != number.digits.rend() && *digit == '9')
        *digit++ = '0';
    if (digit != number.digits.rend()) {
        ++*digit;
    } else {
        number.digits.insert(number.digits.begin(), '1');
        ++number.exponent;
    }
}

char DigitAt(const DecimalDigits& number, int index)
{
    if (index < 0 || index >= static_cast<int>(number.digits.size()))
        return '0';
    return number.digits[static_cast<std::size_t>(index)];
}

} // namespace

std::string IntegerText(std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FixedPointText(double value, int decimals, std::string_view separator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    DecimalDigits number = ExactDecimal(std::fabs(value));
    RoundDigits(number, std::min(number.exponent + decimals, SignificantDigits));

    const bool nonZero = std::any_of(number.digits.begin(), number.digits.end(),
                                     [](char d) { return d != '0'; });
    std::string text = (std::signbit(value) && nonZero) ? "-" : "";

    if (nonZero && number.exponent > SignificantDigits) {
        // 10000 and more: "1.235E4"; the first digit is never 0 here.
        std::string rest = number.digits.substr(1);
        rest.erase(rest.find_last_not_of('0') + 1);
        text += number.digits.front();
        if (!rest.empty()) {
            text += separator;
            text += rest;
        }
        text += 'E';
        text += IntegerText(number.exponent - 1);
        return text;
    }

    if (number.exponent <= 0) {
        text += '0';
    } else {
        for (int i = 0; i < number.exponent; ++i)
            text += DigitAt(number, i);
    }
    if (decimals > 0) {
        text += separator;
        for (int i = 0; i < decimals; ++i)
            text += DigitAt(number, number.exponent + i);
    }
    return text;
}

// From 0 to 100, FixedPointText with 2 decimals rounds the 18-digit decimal
// of the percentage half up to hundredths (digits before the point and
// after it add up to at most 4). percent * 100 is within 2^-39 of 100 times
// the percentage and that within 2^-44 of 100 times its 18-digit decimal:
// where the fraction of percent * 100 lies more than 2^-20 from a half, it
// rounds to the same hundredths.
void AppendPercentDigits(std::string& text, double percent, std::string_view separator)
{
    if (percent >= 0 && percent <= 100) {
        const double hundredths = percent * 100;
        const double whole = std::floor(hundredths);
        const double fraction = hundredths - whole;
        if (std::fabs(fraction - 0.5) > 0x1p-20) {
            const int rounded = static_cast<int>(whole) + (fraction > 0.5 ? 1 : 0);
            text += IntegerText(rounded / 100);
            text += separator;
            text += static_cast<char>('0' + rounded % 100 / 10);
            text += static_cast<char>('0' + rounded % 10);
            return;
        }
    }
    text += FixedPointText(percent, 2, separator);
}

} // namespace greedy
