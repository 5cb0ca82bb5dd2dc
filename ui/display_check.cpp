#include "ui/display_check.h"

#include <QtGlobal>

#include <cstdlib>
#include <string_view>

namespace greedy::ui {

namespace {

bool Set(const EnvironmentLookup& environment, const char* name)
{
    const std::optional<std::string> value = environment(name);
    return value && !value->empty();
}

} // namespace

bool DisplayChosen(int argc, const char* const* argv, const EnvironmentLookup& environment)
{
    if (Set(environment, "DISPLAY") || Set(environment, "WAYLAND_DISPLAY") || Set(environment, "QT_QPA_PLATFORM"))
        return true;
    // Qt takes its options with one dash or two, the value as the next word.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view arg = argv[i];
        if ((arg == "-platform" || arg == "--platform") && !std::string_view(argv[i + 1]).empty())
            return true;
    }
    return false;
}

std::string NoDisplayText()
{
    return "Greedy-Algorithmus kann kein Fenster öffnen: Es ist keine Anzeige eingestellt "
           "(weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).";
}

std::optional<std::string> MissingDisplayMessage(int argc, const char* const* argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    const auto environment = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (value == nullptr)
            return std::nullopt;
        return std::string(value);
    };
    if (!DisplayChosen(argc, argv, environment))
        return NoDisplayText();
#else
    (void)argc;
    (void)argv;
#endif
    return std::nullopt;
}

} // namespace greedy::ui
