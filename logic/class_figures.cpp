#include "logic/class_figures.h"

#include "logic/number_text.h"

namespace greedy {

// Added up as the closings added them, so that the texts are Label6's and
// Label7's to the last digit.
ClassFigures ClassFiguresOf(const Profiles& profiles, std::string_view separator)
{
    const int filed = profiles.ProfileNo - 1;
    if (filed <= 0)
        return {};
    return {filed, AverageTextsOf(AveragesThrough(profiles, filed), separator)};
}

std::array<std::string, 3> FiledProfileTexts(const Profiles& profiles, int profile, std::string_view separator)
{
    return {IntegerText(profile), IntegerText(profiles.Distance(profile)),
            FixedPointText(profiles.Percent(profile), 2, separator) + " %"};
}

} // namespace greedy
