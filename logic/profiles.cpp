#include "logic/profiles.h"

#include "logic/extended.h"
#include "logic/number_text.h"
#include "logic/outputs.h"

namespace greedy {

double PercentOf(Height reached, Height max)
{
    if (max == 0)
        return 100.0;
    return ExtendedPercent(reached, max);
}

Averages AveragesOf(const Profiles& profiles)
{
    // Sums that claim more profiles than there are belong to other entries.
    const bool summed = profiles.SummedNo <= profiles.ProfileNo;
    double distanceSum = summed ? profiles.DistanceSum : 0.0;
    double percentSum = summed ? profiles.PercentSum : 0.0;
    for (int r = summed ? profiles.SummedNo + 1 : 1; r <= profiles.ProfileNo; ++r) {
        distanceSum = ExtendedAdd(distanceSum, profiles.Distance(r));
        percentSum = ExtendedAdd(percentSum, profiles.Percent(r));
    }
    return {ExtendedMean(distanceSum, profiles.ProfileNo), ExtendedMean(percentSum, profiles.ProfileNo)};
}

void NextProfile(Profiles& profiles)
{
    if (profiles.SummedNo > profiles.ProfileNo) {
        profiles.SummedNo = 0;
        profiles.DistanceSum = 0.0;
        profiles.PercentSum = 0.0;
    }
    for (int r = profiles.SummedNo + 1; r <= profiles.ProfileNo; ++r) {
        profiles.DistanceSum = ExtendedAdd(profiles.DistanceSum, profiles.Distance(r));
        profiles.PercentSum = ExtendedAdd(profiles.PercentSum, profiles.Percent(r));
    }
    profiles.SummedNo = profiles.ProfileNo;
    ++profiles.ProfileNo;
    profiles.ProfileDistance.push_back(0);
    profiles.ProfilePercent.push_back(0.0);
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

} // namespace greedy
