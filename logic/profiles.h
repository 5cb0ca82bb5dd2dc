#pragma once
// Terrain profiles: one terrain with the walk made on it. Each profile keeps
// the distance and percentage of the cell its walk reached last.

#include "logic/types.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace greedy {

class Outputs;

struct Profiles {
    int ProfileNo = 1; // the current profile, counted from 1; only grows

    // Entry r - 1 belongs to profile r. The current profile's entry exists
    // from the start and stays 0 / 0.0 if no walk is made on it.
    std::vector<Height> ProfileDistance{0};
    std::vector<double> ProfilePercent{0.0};

    Height& Distance(int profile) { return ProfileDistance[static_cast<std::size_t>(profile - 1)]; }
    double& Percent(int profile) { return ProfilePercent[static_cast<std::size_t>(profile - 1)]; }
    Height Distance(int profile) const { return ProfileDistance[static_cast<std::size_t>(profile - 1)]; }
    double Percent(int profile) const { return ProfilePercent[static_cast<std::size_t>(profile - 1)]; }

    // Sums over profiles 1..SummedNo, added up as AveragesOf adds them, so
    // that a close costs the same after many profiles as after one. Only
    // closed profiles go in: the current profile's entry changes with every
    // step of its walk. NextProfile keeps them; a Profiles filled in by hand
    // leaves them at 0 and AveragesOf adds up from profile 1.
    int SummedNo = 0;
    double DistanceSum = 0.0;
    double PercentSum = 0.0;
};

// reached / max * 100 with both integers in extended precision, the
// quotient and the product each rounded to a 64-bit mantissa, the result to
// a double. A terrain of zeros (max 0) puts every cell at its maximum: 100.
double PercentOf(Height reached, Height max);

struct Averages {
    double DistanceAverage = 0.0;
    double PercentAverage = 0.0;
};

// Sums of distances and percentages, each addition made in extended
// precision and rounded back to a double, in profile order, so the texts do
// not depend on how the sums are held. The profiles' running sums and the
// experiment's (logic/experiment.h) are added up by this alone.
struct ProfileSums {
    double distance = 0.0;
    double percent = 0.0;

    void Add(Height distanceTerm, double percentTerm);
    // The means over `count` profiles, as Label6 and Label7 show them.
    Averages MeansOver(int count) const;

    bool operator==(const ProfileSums&) const = default;
};

// Means over profiles 1..ProfileNo, the current one included. Each addition
// is made in extended precision and rounded back to a double, in profile
// order, so the texts do not depend on how the sums are held. Starts from
// the running sums and adds the profiles after SummedNo.
Averages AveragesOf(const Profiles& profiles);
// The same over profiles 1..last, from SummedNo on (last >= SummedNo).
Averages AveragesThrough(const Profiles& profiles, int last);

// Files the current profile in row ProfileNo of the profile grid: its number, the
// terrain's maximum `max` and its percentage.
void FileProfile(const Profiles& profiles, Height max, Outputs& out, std::string_view separator);

// The texts of Label6 and Label7 for the averages.
struct AverageTexts {
    std::string distance;
    std::string percent;
};
AverageTexts AverageTextsOf(const Averages& averages, std::string_view separator);

// Shows AveragesOf(profiles) in the two average labels; returns the texts.
AverageTexts ShowAverages(const Profiles& profiles, Outputs& out, std::string_view separator);

// Adds the current profile, now closed, to the running sums and opens the
// next one with its entries at 0 / 0.0.
void NextProfile(Profiles& profiles);

} // namespace greedy
