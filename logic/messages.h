#pragma once
// Sentences the program says to the user besides what its controls show.
// German, like the window; Qt-free, so that every front end says the same.

#include "logic/types.h"

#include <string>
#include <string_view>

namespace greedy {

// What a screen reader says when something changes, once, politely. The
// numbers are the texts the window shows for them.

// The walk has begun on `cell`; `offered` cells can be chosen next.
std::string WalkStartedSpeech(CellNo cell, std::string_view height, int offered);

// A step to `cell` with its distance and percentage as the window shows
// them; with no cell left to choose, the walk's end is said too.
std::string StepSpeech(CellNo cell, std::string_view height, std::string_view distance, std::string_view percent,
                       int offered);

// A new terrain after `filed` profiles, with the two averages as shown.
std::string NewTerrainSpeech(int filed, std::string_view averageDistance, std::string_view averagePercent);

// Asked before the program closes while results would be lost; `profiles`
// is how many profiles' results (at least 1).
std::string CloseQuestion(int profiles);

} // namespace greedy
