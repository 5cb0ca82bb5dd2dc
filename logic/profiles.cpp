#include "logic/profiles.h"

#include "logic/number_text.h"
#include "logic/terrain.h"
#include "logic/walk.h"

#include <limits>

namespace greedy {

// The texts are defined by x87 extended arithmetic; refuse to build where
// long double is anything else rather than show different numbers.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended type (64-bit mantissa)");

namespace {

constexpr int StepRows = 256;

} // namespace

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

void CloseProfile(Profiles& profiles, Walk& walk, Terrain& terrain, HeightSource& source,
                  Outputs& out, std::string_view separator)
{
    const int r = profiles.ProfileNo;
    out.SetGridCell(StringGrid::StringGrid3, 0, r, IntegerText(r));
    out.SetGridCell(StringGrid::StringGrid3, 1, r, IntegerText(terrain.MaxHeight));
    out.SetGridCell(StringGrid::StringGrid3, 2, r, FixedPointText(profiles.Percent(r), 2, separator) + " %");

    for (int row = 1; row <= StepRows; ++row) {
        for (int column = 0; column < 3; ++column)
            out.SetGridCell(StringGrid::StringGrid2, column, row, "");
    }
    out.SetStartEnabled(true);
    out.EmptyList(ListBox::ListBox1);
    out.EmptyList(ListBox::ListBox2);
    out.EmptyList(ListBox::ListBox3);

    GenerateTerrain(terrain, source, out);
    ShowExtremes(terrain, out);
    out.SetLabel(Label::Label4, "?");
    out.SetLabel(Label::Label5, "?");

    const Averages averages = AveragesOf(profiles);
    out.SetLabel(Label::Label6, FixedPointText(averages.DistanceAverage, 0, separator));
    out.SetLabel(Label::Label7, FixedPointText(averages.PercentAverage, 2, separator) + "%");

    ResetWalk(walk);
    ++profiles.ProfileNo;
    profiles.ProfileDistance.push_back(0);
    profiles.ProfilePercent.push_back(0.0);
}

} // namespace greedy
