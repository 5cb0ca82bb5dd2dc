#pragma once
// Started without a display, QApplication aborts with a message about
// reinstalling Qt. The program looks first and says what is missing; what
// only Qt can find out (a display with no server behind it, a window system
// that is not there) it learns from Qt's own messages, and says it in German.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace greedy::ui {

// Reads an environment variable; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// Whether a window can be tried: a display is named by DISPLAY or
// WAYLAND_DISPLAY, or a window system or display is chosen on the command
// line (`platformChosen`, as the command line's reading found) or a window
// system by QT_QPA_PLATFORM. Empty values count as unset.
bool DisplayChosen(bool platformChosen, const EnvironmentLookup& environment);

// The one line (without line end) to print when no display can be tried on
// this system, or nullopt when the program can go on. Only systems that find
// their display through those variables ask for one.
std::optional<std::string> MissingDisplayMessage(bool platformChosen);

// The line itself.
std::string NoDisplayText();

// One message of Qt's, as its message handler got it.
struct QtMessage {
    std::string category;
    std::string text;
};

// The one line (without line end) to print when Qt gives up on the window
// system: `seen` are Qt's messages up to and including the last one, and
// `platformStarting` the window system Qt was starting then, if any.
std::string NoWindowText(std::span<const QtMessage> seen, std::string_view platformStarting);

} // namespace greedy::ui
