/*
 * Turns the results of walks into percentages, running sums, averages and the texts for them. The
 * sums over closed profiles are kept in Profiles, and an average starts from them and adds only
 * the profiles that came later. A profile is filed under the current ProfileNo, so FileProfile has
 * to run before NextProfile moves that number on.
 */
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

void ProfileSums::Add(Height distanceTerm, double percentTerm)
{
    distance = ExtendedAdd(distance, distanceTerm);
    percent = ExtendedAdd(percent, percentTerm);
}

Averages ProfileSums::MeansOver(int count) const
{
    return {ExtendedMean(distance, count), ExtendedMean(percent, count)};
}

namespace {

// Profiles 1..last added up in order: the kept sums over 1..SummedNo,
// then the profiles after them.
ProfileSums SumsThrough(const Profiles& profiles, int last)
{
    // With SummedNo 2 and last 3, only profile 3 is added here. A last below SummedNo would skip
    // the loop and return sums over too many profiles.
    ProfileSums sums{profiles.DistanceSum, profiles.PercentSum};
    for (int r = profiles.SummedNo + 1; r <= last; ++r)
        sums.Add(profiles.Distance(r), profiles.Percent(r));
    return sums;
}

} // namespace

Averages AveragesOf(const Profiles& profiles) { return AveragesThrough(profiles, profiles.ProfileNo); }

Averages AveragesThrough(const Profiles& profiles, int last) { return SumsThrough(profiles, last).MeansOver(last); }

void NextProfile(Profiles& profiles)
{
    // Taken before ProfileNo moves on, so that the sums include the profile being closed. The
    // entries appended below keep both vectors as long as ProfileNo, which Distance and Percent
    // rely on.
    const ProfileSums sums = SumsThrough(profiles, profiles.ProfileNo);
    profiles.DistanceSum = sums.distance;
    profiles.PercentSum = sums.percent;
    profiles.SummedNo = profiles.ProfileNo;
    ++profiles.ProfileNo;
    profiles.ProfileDistance.push_back(0);
    profiles.ProfilePercent.push_back(0.0);
}

void FileProfile(const Profiles& profiles, Height max, Outputs& out, std::string_view separator)
{
    const int r = profiles.ProfileNo;
    out.SetGridCell(Grid::Profiles, 0, r, IntegerText(r));
    out.SetGridCell(Grid::Profiles, 1, r, IntegerText(max));
    out.SetGridCell(Grid::Profiles, 2, r, FixedPointText(profiles.Percent(r), 2, separator) + " %");
}

AverageTexts AverageTextsOf(const Averages& averages, std::string_view separator)
{
    return {FixedPointText(averages.DistanceAverage, 0, separator),
            FixedPointText(averages.PercentAverage, 2, separator) + "%"};
}

AverageTexts ShowAverages(const Profiles& profiles, Outputs& out, std::string_view separator)
{
    const AverageTexts shown = AverageTextsOf(AveragesOf(profiles), separator);
    out.SetLabel(ResultLabel::AverageDistance, shown.distance);
    out.SetLabel(ResultLabel::AveragePercent, shown.percent);
    return shown;
}

} // namespace greedy
