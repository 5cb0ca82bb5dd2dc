#pragma once
// What Label6, Label7 and a StringGrid3 row must read after a sequence of
// profiles, worked out from what a test saw. The arithmetic is the
// program's own (PercentOf, AveragesOf): this checks that the right values
// reach the right controls, not the arithmetic, which the arithmetic tests
// check against exact rational results.

#include "logic/number_text.h"
#include "logic/profiles.h"
#include "logic/types.h"

#include <optional>
#include <string>
#include <string_view>

namespace greedy::testing {

class ReferenceAverages {
public:
    // The percentage of a profile whose walk reached `reached`, or of one
    // without a walk (0).
    static double Percent(std::optional<Height> reached, Height max)
    {
        return reached ? PercentOf(*reached, max) : 0.0;
    }

    // Counts one closed profile.
    void File(std::optional<Height> reached, Height max)
    {
        if (filed_ > 0)
            NextProfile(profiles_);
        ++filed_;
        profiles_.Distance(profiles_.ProfileNo) = reached ? max - *reached : 0;
        profiles_.Percent(profiles_.ProfileNo) = Percent(reached, max);
    }

    std::string DistanceText(std::string_view separator) const
    {
        return FixedPointText(AveragesOf(profiles_).DistanceAverage, 0, separator);
    }
    std::string PercentText(std::string_view separator) const
    {
        return FixedPointText(AveragesOf(profiles_).PercentAverage, 2, separator) + "%";
    }

private:
    Profiles profiles_;
    int filed_ = 0;
};

} // namespace greedy::testing
