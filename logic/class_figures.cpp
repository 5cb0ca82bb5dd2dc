#include "logic/class_figures.h"

#include "logic/number_text.h"

namespace greedy {

// Added up exactly as the closings added them (profiles.cpp), so that the
// texts are Label6's and Label7's to the last digit: the kept sums first,
// then any filed profile after them.
ClassFigures ClassFiguresOf(const Profiles& profiles, std::string_view separator)
{
    const int filed = profiles.ProfileNo - 1;
    if (filed <= 0)
        return {};
    ProfileSums sums;
    int from = 1;
    if (profiles.SummedNo <= filed) {
        sums = {profiles.DistanceSum, profiles.PercentSum};
        from = profiles.SummedNo + 1;
    }
    for (int r = from; r <= filed; ++r)
        sums.Add(profiles.Distance(r), profiles.Percent(r));
    return {filed, AverageTextsOf(sums.MeansOver(filed), separator)};
}

std::array<std::string, 3> FiledProfileTexts(const Profiles& profiles, int profile, std::string_view separator)
{
    return {IntegerText(profile), IntegerText(profiles.Distance(profile)),
            FixedPointText(profiles.Percent(profile), 2, separator) + " %"};
}

} // namespace greedy
