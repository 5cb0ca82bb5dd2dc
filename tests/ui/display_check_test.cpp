// When the program may try to open its window: a display named, or a Qt
// platform chosen that needs none.

#include "ui/display_check.h"

#include <QtTest>

#include <map>
#include <string>

using greedy::ui::DisplayChosen;

using Environment = std::map<std::string, std::string>;
Q_DECLARE_METATYPE(Environment)

class DisplayCheckTest : public QObject {
    Q_OBJECT

private slots:
    void decision_data()
    {
        QTest::addColumn<Environment>("environment");
        // Whether -platform NAME was given; the command line's own test
        // holds what counts as given.
        QTest::addColumn<bool>("platformChosen");
        QTest::addColumn<bool>("chosen");

        QTest::newRow("nothing") << Environment{} << false << false;
        QTest::newRow("X display") << Environment{{"DISPLAY", ":0"}} << false << true;
        QTest::newRow("Wayland display") << Environment{{"WAYLAND_DISPLAY", "wayland-0"}} << false << true;
        QTest::newRow("both") << Environment{{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}} << false << true;
        QTest::newRow("empty DISPLAY") << Environment{{"DISPLAY", ""}} << false << false;
        QTest::newRow("empty WAYLAND_DISPLAY") << Environment{{"WAYLAND_DISPLAY", ""}} << false << false;
        QTest::newRow("QT_QPA_PLATFORM") << Environment{{"QT_QPA_PLATFORM", "offscreen"}} << false << true;
        QTest::newRow("empty QT_QPA_PLATFORM") << Environment{{"QT_QPA_PLATFORM", ""}} << false << false;
        QTest::newRow("-platform") << Environment{} << true << true;
        QTest::newRow("-platform, empty DISPLAY") << Environment{{"DISPLAY", ""}} << true << true;
        QTest::newRow("other variables") << Environment{{"XDG_SESSION_TYPE", "x11"}, {"TERM", "xterm"}} << false
                                         << false;
    }

    void decision()
    {
        QFETCH(Environment, environment);
        QFETCH(bool, platformChosen);
        QFETCH(bool, chosen);
        const auto lookup = [&environment](const char* name) -> std::optional<std::string> {
            const auto found = environment.find(name);
            if (found == environment.end())
                return std::nullopt;
            return found->second;
        };
        QCOMPARE(DisplayChosen(platformChosen, lookup), chosen);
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

QTEST_APPLESS_MAIN(DisplayCheckTest)
#include "display_check_test.moc"
