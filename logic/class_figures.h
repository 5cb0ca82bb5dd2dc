#pragma once
// The class's own figures beside the rule's: the profiles filed so far in
// the lesson's window and their two averages, read from the lesson's state
// and written as its window writes them.

#include "logic/profiles.h"

#include <array>
#include <string>
#include <string_view>

namespace greedy {

struct ClassFigures {
    int filed = 0;
    // Label6 and Label7 as the window shows them after the last filing;
    // empty while nothing is filed.
    AverageTexts averages;
};

// The profiles before the current one, which is still being walked.
ClassFigures ClassFiguresOf(const Profiles& profiles, std::string_view separator);

// Filed profile `profile`: its number, distance and percentage, the
// percentage as the profile grid writes it.
std::array<std::string, 3> FiledProfileTexts(const Profiles& profiles, int profile, std::string_view separator);

} // namespace greedy
