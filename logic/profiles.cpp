#include "logic/profiles.h"

#include "logic/extended.h"
#include "logic/number_text.h"
#include "logic/terrain.h"
#include "logic/walk.h"

namespace greedy {

namespace {

constexpr int StepRows = 256;

} // namespace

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
    NextProfile(profiles);
}

} // namespace greedy
