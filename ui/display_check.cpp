#include "ui/display_check.h"

#include <QtGlobal>

#include <cstdlib>

namespace greedy::ui {

namespace {

bool Set(const EnvironmentLookup& environment, const char* name)
{
    const std::optional<std::string> value = environment(name);
    return value && !value->empty();
}

} // namespace

bool DisplayChosen(bool platformChosen, const EnvironmentLookup& environment)
{
    return platformChosen || Set(environment, "DISPLAY") || Set(environment, "WAYLAND_DISPLAY")
        || Set(environment, "QT_QPA_PLATFORM");
}

std::string NoDisplayText()
{
    return "Greedy-Algorithmus kann kein Fenster öffnen: Es ist keine Anzeige eingestellt "
           "(weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).";
}

std::optional<std::string> MissingDisplayMessage(bool platformChosen)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    const auto environment = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr)
            return std::nullopt;
        return std::string(value);
    };
    if (!DisplayChosen(platformChosen, environment))
        return NoDisplayText();
#else
    (void)platformChosen;
#endif
    return std::nullopt;
}

} // namespace greedy::ui
