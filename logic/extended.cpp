#include "logic/extended.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace greedy {

namespace {

// Exactly the x87 format: 64-bit mantissa, same exponent range. Every
// operation on it rounds once, to nearest with ties to even; so does the
// conversion to double, from the 64-bit value as it stands.
using Extended = boost::multiprecision::cpp_bin_float_double_extended;

double ToDouble(const Extended& value) { return value.convert_to<double>(); }

} // namespace

double ExtendedPercent(Height reached, Height max)
{
    const Extended quotient = Extended(reached) / Extended(max);
    const Extended product = quotient * Extended(100);
    return ToDouble(product);
}

double ExtendedAdd(double sum, Height term) { return ToDouble(Extended(sum) + Extended(term)); }

double ExtendedAdd(double sum, double term) { return ToDouble(Extended(sum) + Extended(term)); }

double ExtendedMean(double sum, int count) { return ToDouble(Extended(sum) / Extended(count)); }

} // namespace greedy
