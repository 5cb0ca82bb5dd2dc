// When the program may try to open its window: a display named, or a Qt
// platform chosen that needs none.

#include "ui/display_check.h"

#include <QtTest>

#include <map>
#include <string>
#include <vector>

using greedy::ui::DisplayChosen;

using Environment = std::map<std::string, std::string>;
Q_DECLARE_METATYPE(Environment)
Q_DECLARE_METATYPE(std::vector<std::string>)

class DisplayCheckTest : public QObject {
    Q_OBJECT

private slots:
    void decision_data()
    {
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<std::vector<std::string>>("arguments");
        QTest::addColumn<bool>("chosen");

        using Args = std::vector<std::string>;
        QTest::newRow("nothing") << Environment{} << Args{} << false;
        QTest::newRow("X display") << Environment{{"DISPLAY", ":0"}} << Args{} << true;
        QTest::newRow("Wayland display") << Environment{{"WAYLAND_DISPLAY", "wayland-0"}} << Args{} << true;
        QTest::newRow("both") << Environment{{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}} << Args{} << true;
        QTest::newRow("empty DISPLAY") << Environment{{"DISPLAY", ""}} << Args{} << false;
        QTest::newRow("empty WAYLAND_DISPLAY") << Environment{{"WAYLAND_DISPLAY", ""}} << Args{} << false;
        QTest::newRow("QT_QPA_PLATFORM") << Environment{{"QT_QPA_PLATFORM", "offscreen"}} << Args{} << true;
        QTest::newRow("empty QT_QPA_PLATFORM") << Environment{{"QT_QPA_PLATFORM", ""}} << Args{} << false;
        QTest::newRow("-platform") << Environment{} << Args{"-platform", "offscreen"} << true;
        QTest::newRow("--platform") << Environment{} << Args{"--platform", "vnc"} << true;
        QTest::newRow("-platform among others") << Environment{} << Args{"--seed", "4", "-platform", "xcb"} << true;
        QTest::newRow("-platform without a name") << Environment{} << Args{"-platform"} << false;
        QTest::newRow("-platform with an empty name") << Environment{} << Args{"-platform", ""} << false;
        QTest::newRow("platform as a value") << Environment{} << Args{"--seed", "-platform"} << false;
        QTest::newRow("other variables") << Environment{{"XDG_SESSION_TYPE", "x11"}, {"TERM", "xterm"}} << Args{}
                                         << false;
    }

    void decision()
    {
        QFETCH(Environment, environment);
        QFETCH(std::vector<std::string>, arguments);
        QFETCH(bool, chosen);

        std::vector<const char*> argv{"greedy-algorithmus"};
        for (const std::string& argument : arguments)
            argv.push_back(argument.c_str());
        argv.push_back(nullptr);
        const auto lookup = [&environment](const char* name) -> std::optional<std::string> {
            const auto found = environment.find(name);
            if (found == environment.end())
                return std::nullopt;
            return found->second;
        };
        QCOMPARE(DisplayChosen(static_cast<int>(argv.size()) - 1, argv.data(), lookup), chosen);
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
