#pragma once
// Sentences the program says to the user besides what its controls show.
// German, like the window; Qt-free, so that every front end says the same.

#include <string>

namespace greedy {

// Asked before the program closes while results would be lost; `profiles`
// is how many profiles' results (at least 1).
std::string CloseQuestion(int profiles);

} // namespace greedy
