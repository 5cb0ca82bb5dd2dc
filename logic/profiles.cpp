#include "logic/profiles.h"

#include "logic/number_text.h"
#include "logic/outputs.h"

#include <limits>

namespace greedy {

// The texts are defined by x87 extended arithmetic; refuse to build where
// long double is anything else rather than show different numbers.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended type (64-bit mantissa)");

double PercentOf(Height reached, Height max)
{
    if (max == 0)
        return 100.0;
    const long double quotient = static_cast<long double>(reached) / static_cast<long double>(max);
    const long double product = quotient * 100.0L;
    return static_cast<double>(product);
}

Averages AveragesOf(const Profiles& profiles)
{
    double distanceSum = 0.0;
    double percentSum = 0.0;
    for (int r = 1; r <= profiles.ProfileNo; ++r) {
        distanceSum = static_cast<double>(static_cast<long double>(distanceSum)
                                          + static_cast<long double>(profiles.Distance(r)));
        percentSum = static_cast<double>(static_cast<long double>(percentSum)
                                         + static_cast<long double>(profiles.Percent(r)));
    }
    const long double count = profiles.ProfileNo;
    return {static_cast<double>(static_cast<long double>(distanceSum) / count),
            static_cast<double>(static_cast<long double>(percentSum) / count)};
}

void FileProfile(const Profiles& profiles, Height max, Outputs& out, std::string_view separator)
{
    const int r = profiles.ProfileNo;
    out.SetGridCell(GridId::StringGrid3, 0, r, IntegerText(r));
    out.SetGridCell(GridId::StringGrid3, 1, r, IntegerText(max));
    out.SetGridCell(GridId::StringGrid3, 2, r, FixedPointText(profiles.Percent(r), 2, separator) + " %");
}

void ShowAverages(const Profiles& profiles, Outputs& out, std::string_view separator)
{
    const Averages averages = AveragesOf(profiles);
    out.SetLabel(LabelId::Label6, FixedPointText(averages.DistanceAverage, 0, separator));
    out.SetLabel(LabelId::Label7, FixedPointText(averages.PercentAverage, 2, separator) + "%");
}

void NextProfile(Profiles& profiles)
{
    ++profiles.ProfileNo;
    profiles.ProfileDistance.push_back(0);
    profiles.ProfilePercent.push_back(0.0);
}

} // namespace greedy
