/*
 * Words the one line that explains why no window can be opened, before Qt starts or after it has
 * given up. MissingDisplayMessage feeds the process environment to DisplayChosen and returns a
 * text only where nothing there or on the command line names a display or window system.
 * NoWindowText instead searches messages Qt has already written, gathers the causes it recognises
 * in one pass and then reports the most telling one.
 */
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

constexpr std::string_view NoWindow = "Greedy-Algorithmus kann kein Fenster öffnen: ";

std::string Quoted(std::string_view text) { return "„" + std::string(text) + "“"; }

// What Qt writes while it loads its platform plugin: only the wording tells
// the causes apart.
constexpr std::string_view XcbCategory = "qt.qpa.xcb";
constexpr std::string_view PluginCategory = "qt.qpa.plugin";
constexpr std::string_view NoConnection = "could not connect to display";
// The leads end with the opening quote, so NameAfter's result starts at the name itself. They must
// match Qt's wording to the letter; a message worded otherwise is passed over.
constexpr std::string_view NotLoaded = "Could not load the Qt platform plugin \"";
constexpr std::string_view NotFound = "Could not find the Qt platform plugin \"";
constexpr std::string_view Available = "Available platform plugins are: ";

// What follows `lead` up to the next double quote, when `text` starts so.
std::optional<std::string_view> NameAfter(std::string_view text, std::string_view lead)
{
    if (!text.starts_with(lead))
        return std::nullopt;
    text.remove_prefix(lead.size());
    // With the lead NotFound, a text going on with abc" in "" gives abc. A name without its
    // closing quote counts as no match.
    const std::size_t end = text.find('"');
    if (end == std::string_view::npos)
        return std::nullopt;
    return text.substr(0, end);
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos)
        return {};
    // For two blanks, ":1", a blank and a line end, first is 2 and the last kept place is 3, so 3
    // - 2 + 1 = 2 characters remain. The second search can't fail, as a character to keep was
    // found above.
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

} // namespace

bool DisplayChosen(bool platformChosen, const EnvironmentLookup& environment)
{
    return platformChosen || Set(environment, "DISPLAY") || Set(environment, "WAYLAND_DISPLAY")
        || Set(environment, "QT_QPA_PLATFORM");
}

std::string NoDisplayText()
{
    return std::string(NoWindow) + "Es ist keine Anzeige eingestellt (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).";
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

std::string NoWindowText(std::span<const QtMessage> seen, std::string_view platformStarting)
{
    // These are views into the messages in `seen`; what is returned is built as a new string. Of
    // each cause the first message counts, while a later list of available plugins replaces an
    // earlier one.
    std::optional<std::string_view> unreachableDisplay;
    std::optional<std::string_view> notLoaded;
    std::optional<std::string_view> notFound;
    std::string_view available;
    for (const QtMessage& message : seen) {
        const std::string_view text = message.text;
        if (message.category == XcbCategory && text.starts_with(NoConnection) && !unreachableDisplay)
            unreachableDisplay = Trimmed(text.substr(NoConnection.size()));
        if (message.category == PluginCategory) {
            if (!notLoaded)
                notLoaded = NameAfter(text, NotLoaded);
            if (!notFound)
                notFound = NameAfter(text, NotFound);
        }
        // Looked for anywhere in the text and in any category, since the list may follow other
        // sentences. Its line is cut at the line end, then trimmed, then loses its full stop: "a,
        // b." becomes "a, b", ready for the brackets below.
        if (const std::size_t at = text.find(Available); at != std::string_view::npos) {
            available = text.substr(at + Available.size());
            available = Trimmed(available.substr(0, available.find('\n')));
            if (available.ends_with('.'))
                available.remove_suffix(1);
        }
    }

    // The display first: Qt says it could not load the X11 plugin as well,
    // but the plugin is fine.
    if (unreachableDisplay) {
        // Qt puts the display's name after the fixed words, so nothing left after trimming means
        // it had no name to try.
        if (unreachableDisplay->empty())
            return std::string(NoWindow) + "Es ist keine X-Anzeige eingestellt (DISPLAY ist nicht gesetzt).";
        return std::string(NoWindow) + "Die Anzeige " + Quoted(*unreachableDisplay) + " ist nicht erreichbar.";
    }
    // A window system that is there but fails tells more than one that is
    // not there at all, when Qt was given several to try.
    if (notLoaded)
        return std::string(NoWindow) + "Das Fenstersystem " + Quoted(*notLoaded) + " lässt sich nicht starten.";
    if (!platformStarting.empty())
        return std::string(NoWindow) + "Das Fenstersystem " + Quoted(platformStarting) + " lässt sich nicht starten.";
    if (notFound) {
        std::string line = std::string(NoWindow) + "Das Fenstersystem " + Quoted(*notFound) + " ist nicht vorhanden";
        if (!available.empty())
            line += " (vorhanden sind: " + std::string(available) + ")";
        return line + ".";
    }
    return std::string(NoWindow) + "Qt kann kein Fenstersystem starten.";
}

} // namespace greedy::ui
