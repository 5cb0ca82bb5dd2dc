#pragma once
// The few operations of the percentages and averages, each made with a
// 64-bit binary mantissa (the x87 extended format), rounded to nearest with
// ties to even, and the result rounded to a double. Done in software, so
// every platform shows the same numbers whatever its long double is.

#include "logic/types.h"

namespace greedy {

// reached / max rounded to 64 bits, times 100 rounded to 64 bits, to double.
// max must not be 0.
double ExtendedPercent(Height reached, Height max);

// sum + term, both exact in the extended format, rounded to 64 bits, then to
// double.
double ExtendedAdd(double sum, Height term);
double ExtendedAdd(double sum, double term);

// sum / count rounded to 64 bits, then to double.
double ExtendedMean(double sum, int count);

// The same two as above, always by the general extended type. The ones
// above take an exact shortcut where one is proven (the heights of a
// terrain; sums whose exact value lies clear of where rounding twice
// differs from rounding once) and these otherwise; the tests hold the
// shortcuts to these.
double ExtendedPercentInGeneral(Height reached, Height max);
double ExtendedAddInGeneral(double sum, double term);

} // namespace greedy
