#pragma once
// Started without a display, QApplication aborts with a message about
// reinstalling Qt. The program looks first and says what is missing.

#include <functional>
#include <optional>
#include <string>

namespace greedy::ui {

// Reads an environment variable; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// Whether a window can be tried: a display is named by DISPLAY or
// WAYLAND_DISPLAY, or a platform is chosen on the command line
// (`platformChosen`, as the command line's reading found) or by
// QT_QPA_PLATFORM. Empty values count as unset.
bool DisplayChosen(bool platformChosen, const EnvironmentLookup& environment);

// The one line (without line end) to print when no display can be tried on
// this system, or nullopt when the program can go on. Only systems that find
// their display through those variables ask for one.
std::optional<std::string> MissingDisplayMessage(bool platformChosen);

// The line itself.
std::string NoDisplayText();

} // namespace greedy::ui
