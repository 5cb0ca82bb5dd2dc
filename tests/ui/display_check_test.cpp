// When the program may try to open its window: a display named, or a Qt
// platform chosen that needs none; and what it says when Qt gives up on the
// window system after all.

#include "ui/display_check.h"

#include <QtTest>

#include <map>
#include <string>
#include <vector>

using greedy::ui::DisplayChosen;
using greedy::ui::QtMessage;

using Environment = std::map<std::string, std::string>;
// The alias is needed here as well as the declaration: a macro would split std::map<std::string,
// std::string> at its comma into two arguments. Declared this way, the map can be a column of a
// QtTest table and come back through QFETCH.
Q_DECLARE_METATYPE(Environment)
using Messages = std::vector<QtMessage>;
// Lets a whole sequence of messages be one value in the noWindow table, so a row can also say in
// which order Qt wrote them.
Q_DECLARE_METATYPE(Messages)

namespace {

// Qt's messages as Qt writes them while it starts its window system.
QtMessage CannotConnect(const std::string& display)
{
    // The category matters as much as the words: the row "display words from elsewhere" has the
    // same sentence under "default", and there it must not count. An empty `display` leaves the
    // text ending in "display ", which stands for DISPLAY not being set.
    return {"qt.qpa.xcb", "could not connect to display " + display};
}
QtMessage NotLoaded(const std::string& platform)
{
    // "Even though it was found" sets this apart from NotFound: the platform exists but did not
    // start, so the expected line says it cannot be started, not that it is missing.
    return {"qt.qpa.plugin", "Could not load the Qt platform plugin \"" + platform + "\" in \"\" even though it was found."};
}
QtMessage NotFound(const std::string& platform)
{
    return {"qt.qpa.plugin", "Could not find the Qt platform plugin \"" + platform + "\" in \"\""};
}
// Expected lines take the platform list from here, without its closing full stop and line break:
// "minimal, offscreen, xcb". The text has several lines, while what the program says must stay on
// one.
const QtMessage GivesUp{"default",
                        "This application failed to start because no Qt platform plugin could be initialized. "
                        "Reinstalling the application may fix this problem.\n\n"
                        "Available platform plugins are: minimal, offscreen, xcb.\n"};
// Noise that can come before the real cause. Rows that begin with it expect the same kind of line
// as they would without it.
const QtMessage NoRuntimeDir{"default", "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-u'"};

const std::string Lead = "Greedy-Algorithmus kann kein Fenster öffnen: ";

} // namespace

// Both table tests work on plain data: decision() hands DisplayChosen a made-up environment and
// noWindow() hands NoWindowText a made-up list of messages. Neither the real environment nor a
// real display has a say in the result.
class DisplayCheckTest : public QObject {
    Q_OBJECT

private slots:
    void decision_data()
    {
        // QFETCH finds a column by its name, so the names given here must stay those of the
        // variables in decision().
        QTest::addColumn<Environment>("environment");
        // Whether -platform NAME or -display NAME was given; the command
        // line's own test holds what counts as given.
        QTest::addColumn<bool>("platformChosen");
        QTest::addColumn<bool>("chosen");

        QTest::newRow("nothing") << Environment{} << false << false;
        QTest::newRow("X display") << Environment{{"DISPLAY", ":0"}} << false << true;
        QTest::newRow("Wayland display") << Environment{{"WAYLAND_DISPLAY", "wayland-0"}} << false << true;
        QTest::newRow("both") << Environment{{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}} << false << true;
        // A variable that is set but empty counts as not set; the same holds for the other two
        // variables in the rows below.
        QTest::newRow("empty DISPLAY") << Environment{{"DISPLAY", ""}} << false << false;
        QTest::newRow("empty WAYLAND_DISPLAY") << Environment{{"WAYLAND_DISPLAY", ""}} << false << false;
        QTest::newRow("QT_QPA_PLATFORM") << Environment{{"QT_QPA_PLATFORM", "offscreen"}} << false << true;
        QTest::newRow("empty QT_QPA_PLATFORM") << Environment{{"QT_QPA_PLATFORM", ""}} << false << false;
        QTest::newRow("-platform") << Environment{} << true << true;
        // The choice on the command line is enough by itself, whatever the environment holds.
        QTest::newRow("-platform, empty DISPLAY") << Environment{{"DISPLAY", ""}} << true << true;
        // Variables that merely hint at a graphical session do not count as a display.
        QTest::newRow("other variables") << Environment{{"XDG_SESSION_TYPE", "x11"}, {"TERM", "xterm"}} << false
                                         << false;
    }

    void decision()
    {
        QFETCH(Environment, environment);
        QFETCH(bool, platformChosen);
        QFETCH(bool, chosen);
        // Keeps "not set" (nullopt) apart from "set but empty" (an empty string), so that
        // DisplayChosen has to treat both as no display. The return type is spelled out because
        // the two returns differ in type and it could not be deduced.
        const auto lookup = [&environment](const char* name) -> std::optional<std::string> {
            const auto found = environment.find(name);
            if (found == environment.end())
                return std::nullopt;
            return found->second;
        };
        QCOMPARE(DisplayChosen(platformChosen, lookup), chosen);
    }

    void noWindow_data()
    {
        QTest::addColumn<Messages>("seen");
        // QGuiApplication::platformName() when Qt gave up.
        QTest::addColumn<QString>("platformStarting");
        QTest::addColumn<QString>("line");

        // Three messages, one cause: ":97" is taken from the first, and neither the plugin that
        // did not load nor Qt's closing text shows in the line.
        QTest::newRow("display without a server")
            << Messages{CannotConnect(":97"), NotLoaded("xcb"), GivesUp} << QString()
            << QString::fromStdString(Lead + "Die Anzeige „:97“ ist nicht erreichbar.");
        QTest::newRow("remote display")
            << Messages{NoRuntimeDir, CannotConnect("schule-7:0.1"), NotLoaded("xcb"), GivesUp} << QString()
            << QString::fromStdString(Lead + "Die Anzeige „schule-7:0.1“ ist nicht erreichbar.");
        // -platform xcb with DISPLAY unset gets past the program's own check.
        QTest::newRow("X11 chosen, no display")
            << Messages{CannotConnect(""), NotLoaded("xcb"), GivesUp} << QString()
            << QString::fromStdString(Lead + "Es ist keine X-Anzeige eingestellt (DISPLAY ist nicht gesetzt).");
        QTest::newRow("window system not there")
            << Messages{NotFound("nosuch"), GivesUp} << QString()
            << QString::fromStdString(
                   Lead + "Das Fenstersystem „nosuch“ ist nicht vorhanden (vorhanden sind: minimal, offscreen, xcb).");
        // Qt names what there is only when there is something.
        QTest::newRow("no window systems at all")
            << Messages{NotFound("xcb"),
                        {"default", "This application failed to start because no Qt platform plugin could be "
                                    "initialized. Reinstalling the application may fix this problem.\n"}}
            << QString() << QString::fromStdString(Lead + "Das Fenstersystem „xcb“ ist nicht vorhanden.");
        // NotLoaded without a failed connection before it: now the platform itself is named, where
        // the rows above named the display.
        QTest::newRow("window system there but failing")
            << Messages{NotLoaded("wayland"), GivesUp} << QString()
            << QString::fromStdString(Lead + "Das Fenstersystem „wayland“ lässt sich nicht starten.");
        // QT_QPA_PLATFORM="nosuch;xcb": the second is there, its display not.
        QTest::newRow("several tried, display without a server")
            << Messages{NotFound("nosuch"), CannotConnect(":97"), NotLoaded("xcb"), GivesUp} << QString()
            << QString::fromStdString(Lead + "Die Anzeige „:97“ ist nicht erreichbar.");
        // The platform that is there but fails is named, not the missing one, although the missing
        // one was reported first.
        QTest::newRow("several tried, one failing")
            << Messages{NotFound("nosuch"), NotLoaded("wayland"), GivesUp} << QString()
            << QString::fromStdString(Lead + "Das Fenstersystem „wayland“ lässt sich nicht starten.");
        // A plugin that loads and then gives up in words of its own.
        QTest::newRow("plugin's own fatal message")
            << Messages{NoRuntimeDir, {"default", "Could not find DRM device!"}} << QStringLiteral("eglfs")
            << QString::fromStdString(Lead + "Das Fenstersystem „eglfs“ lässt sich nicht starten.");
        // No message is recognised and no platform name is known, so the general sentence is left.
        QTest::newRow("nothing to go by")
            << Messages{{"default", "EGL error"}} << QString()
            << QString::fromStdString(Lead + "Qt kann kein Fenstersystem starten.");
        // The same words in another category are someone else's.
        QTest::newRow("display words from elsewhere")
            << Messages{{"default", "could not connect to display :5"}, NotFound("nosuch"), GivesUp} << QString()
            << QString::fromStdString(
                   Lead + "Das Fenstersystem „nosuch“ ist nicht vorhanden (vorhanden sind: minimal, offscreen, xcb).");
    }

    void noWindow()
    {
        QFETCH(Messages, seen);
        QFETCH(QString, platformStarting);
        QFETCH(QString, line);
        // Compares the whole line, so a changed quotation mark or full stop in the German text
        // fails here too.
        QCOMPARE(QString::fromStdString(greedy::ui::NoWindowText(seen, platformStarting.toStdString())), line);
    }

    // One line, in German, naming what is missing.
    void message()
    {
        const std::string text = greedy::ui::NoDisplayText();
        QVERIFY(text.find('\n') == std::string::npos);
        const QString line = QString::fromStdString(text);
        QVERIFY(line.contains(QStringLiteral("keine Anzeige")));
        QVERIFY(line.contains(QStringLiteral("DISPLAY")) && line.contains(QStringLiteral("WAYLAND_DISPLAY")));
    }
};

// Runs the tests without creating an application object, so they need no window system themselves.
QTEST_APPLESS_MAIN(DisplayCheckTest)
#include "display_check_test.moc"
