// Keyboard use of the window: focus at start, the Tab order, and the keys
// that press buttons. Real key events go to the focused control.

#include "support/close_question.h"
#include "support/test_window.h"
#include "support/window_controls.h"

#include <QApplication>
#include <QtTest>

#include <optional>

using greedy::ui::MainWindow;

using namespace greedy;
using namespace greedy::testing;

namespace {

// What a key press did to the window.
enum class Effect { Nothing, Closed, WalkStarted, ProfileFiled, SteppedTo104 };

} // namespace

Q_DECLARE_METATYPE(Effect)

class WindowKeysTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(window_.emplace(PeakTerrain()).ShowActive()); }
    void cleanup() { window_.reset(); }

    void focusStartsOnCloseButton() { QCOMPARE(QApplication::focusWidget(), Find<QWidget>(Form(), "BitBtn1")); }

    void tabOrder_data()
    {
        QTest::addColumn<bool>("walking");
        QTest::addColumn<QStringList>("order");
        // Cell buttons only while enabled and visible, BitBtn3 only while enabled.
        QTest::newRow("not started") << false
                                     << QStringList{"BitBtn1", "BitBtn2", "StringGrid1", "ListBox1", "ListBox2",
                                                    "BitBtn3", "ListBox3", "StringGrid2", "StringGrid3"};
        QTest::newRow("walking") << true
                                 << QStringList{"CellButton103", "CellButton104", "CellButton105", "CellButton119",
                                                "CellButton121", "CellButton135", "CellButton136", "CellButton137",
                                                "BitBtn1", "BitBtn2", "StringGrid1", "ListBox1", "ListBox2",
                                                "ListBox3", "StringGrid2", "StringGrid3"};
    }

    void tabOrder()
    {
        QFETCH(bool, walking);
        QFETCH(QStringList, order);
        if (walking)
            Find<QPushButton>(Form(), "BitBtn3")->click();
        Find<QWidget>(Form(), order.first())->setFocus();

        // Twice round, so that the wrap from the last control to the first counts.
        for (int i = 1; i <= 2 * order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i % order.size()]);
        }
        for (int i = 2 * order.size() - 1; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i % order.size()]);
        }
    }

    void keys_data()
    {
        QTest::addColumn<bool>("walking");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<Effect>("effect");

        const int none = Qt::NoModifier;
        const int keypad = Qt::KeypadModifier;
        const int alt = Qt::AltModifier;
        auto row = [](const char* name, bool walking, const char* focus, int key, int modifiers, Effect effect) {
            QTest::newRow(name) << walking << QString::fromLatin1(focus) << key << modifiers << effect;
        };

        // The focused button is pressed by Enter, keypad Enter and Space.
        row("Return on BitBtn1", false, "BitBtn1", Qt::Key_Return, none, Effect::Closed);
        row("Space on BitBtn1", false, "BitBtn1", Qt::Key_Space, none, Effect::Closed);
        row("Return on BitBtn2", false, "BitBtn2", Qt::Key_Return, none, Effect::ProfileFiled);
        row("Space on BitBtn2", false, "BitBtn2", Qt::Key_Space, none, Effect::ProfileFiled);
        row("keypad Enter on BitBtn3", false, "BitBtn3", Qt::Key_Enter, keypad, Effect::WalkStarted);
        row("Space on BitBtn3", false, "BitBtn3", Qt::Key_Space, none, Effect::WalkStarted);
        row("Return on an offered cell", true, "CellButton104", Qt::Key_Return, none, Effect::SteppedTo104);
        row("Space on an offered cell", true, "CellButton104", Qt::Key_Space, none, Effect::SteppedTo104);

        // Enter on a list or grid presses BitBtn3, but only while it is enabled.
        row("Return on ListBox1", false, "ListBox1", Qt::Key_Return, none, Effect::WalkStarted);
        row("keypad Enter on ListBox3", false, "ListBox3", Qt::Key_Enter, keypad, Effect::WalkStarted);
        row("Return on StringGrid1", false, "StringGrid1", Qt::Key_Return, none, Effect::WalkStarted);
        row("Return on StringGrid3", false, "StringGrid3", Qt::Key_Return, none, Effect::WalkStarted);
        row("Return on ListBox2 while walking", true, "ListBox2", Qt::Key_Return, none, Effect::Nothing);
        row("Return on StringGrid2 while walking", true, "StringGrid2", Qt::Key_Return, none, Effect::Nothing);

        // Alt+C from anywhere, C alone on a button or a grid, presses BitBtn1.
        row("Alt+C on ListBox1", false, "ListBox1", Qt::Key_C, alt, Effect::Closed);
        row("Alt+C on BitBtn3", false, "BitBtn3", Qt::Key_C, alt, Effect::Closed);
        row("Alt+C on StringGrid2", false, "StringGrid2", Qt::Key_C, alt, Effect::Closed);
        row("C on BitBtn2", false, "BitBtn2", Qt::Key_C, none, Effect::Closed);
        row("C on a cell button", true, "CellButton104", Qt::Key_C, none, Effect::Closed);
        row("C on StringGrid1", false, "StringGrid1", Qt::Key_C, none, Effect::Closed);
        row("C on ListBox1", false, "ListBox1", Qt::Key_C, none, Effect::Nothing);

        // No button is a cancel button.
        row("Esc on BitBtn1", false, "BitBtn1", Qt::Key_Escape, none, Effect::Nothing);
        row("Esc on ListBox1", false, "ListBox1", Qt::Key_Escape, none, Effect::Nothing);
    }

    void keys()
    {
        QFETCH(bool, walking);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(Effect, effect);

        MainWindow& form = Form();
        if (walking)
            Find<QPushButton>(form, "BitBtn3")->click();
        Find<QWidget>(form, focus)->setFocus();
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        const QStringList stepRow2Before = GridRow(form, "StringGrid2", 2);

        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key),
                        static_cast<Qt::KeyboardModifiers>(modifiers));

        // Alt+C goes through the mnemonic, which clicks after a short animation.
        if (effect == Effect::Closed) {
            QTRY_VERIFY(!form.isVisible());
            return;
        }
        // Nothing held down: no animated click is still to come (see
        // ButtonsHeldDown), so what the window shows now is the key's whole effect.
        QCOMPARE(ButtonsHeldDown(form), QStringList());
        QVERIFY(form.isVisible());
        const bool walkStarted = effect == Effect::WalkStarted || (walking && effect != Effect::ProfileFiled);
        QCOMPARE(Find<QPushButton>(form, "BitBtn3")->isEnabled(), !walkStarted);
        QCOMPARE(GridText(form, "StringGrid2", 1, 1), walkStarted ? QStringLiteral("120") : QString());
        QCOMPARE(GridText(form, "StringGrid3", 0, 1), effect == Effect::ProfileFiled ? QStringLiteral("1") : QString());
        if (effect == Effect::SteppedTo104)
            QCOMPARE(GridRow(form, "StringGrid2", 2), (QStringList{"2", "104", "19303"}));
        else
            QCOMPARE(GridRow(form, "StringGrid2", 2), stepRow2Before);
    }


    // A step hides the cell button that had the focus. The focus goes to no
    // other control, so that a second Space or an Enter press nothing (the
    // next control in the Tab order would be "Schließen"), and Tab starts
    // again from the first offered cell.
    void focusAfterAStep_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focusAfter"); // empty: no control
        for (const bool mouse : {false, true}) {
            const char* how = mouse ? "mouse step" : "keyboard step";
            QTest::addRow("%s, then Space", how) << mouse << int(Qt::Key_Space) << int(Qt::NoModifier) << QString();
            QTest::addRow("%s, then Return", how) << mouse << int(Qt::Key_Return) << int(Qt::NoModifier) << QString();
            QTest::addRow("%s, then keypad Enter", how)
                << mouse << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QString();
            QTest::addRow("%s, then Tab", how) << mouse << int(Qt::Key_Tab) << int(Qt::NoModifier)
                                               << QStringLiteral("CellButton87");
            QTest::addRow("%s, then Shift+Tab", how)
                << mouse << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << QStringLiteral("StringGrid3");
        }
    }

    void focusAfterAStep()
    {
        QFETCH(bool, byMouse);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focusAfter);
        MainWindow& form = Form();
        QTest::keyClick(Find<QWidget>(form, "BitBtn3"), Qt::Key_Space);
        QPushButton* cell = CellButton(form, 104);
        if (byMouse) {
            QTest::mouseClick(cell, Qt::LeftButton);
        } else {
            cell->setFocus();
            QTest::keyClick(cell, Qt::Key_Space);
        }
        QCOMPARE(GridRow(form, "StringGrid2", 2), (QStringList{"2", "104", "19303"}));
        QVERIFY(cell->isHidden());
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QVERIFY(form.isActiveWindow());

        const QuestionAnswerer answerer(QuestionAnswerer::Key(Qt::Key_Escape));
        QTest::keyClick(form.windowHandle(), static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));

        // The whole effect of the key, no click still to come (see ButtonsHeldDown).
        QCOMPARE(ButtonsHeldDown(form), QStringList());
        QVERIFY(form.isVisible());
        QVERIFY(!answerer.Seen().asked);
        QCOMPARE(GridRow(form, "StringGrid2", 3), (QStringList{"", "", ""}));
        QCOMPARE(GridText(form, "StringGrid3", 0, 1), QString());
        if (focusAfter.isEmpty())
            QCOMPARE(QApplication::focusWidget(), nullptr);
        else
            QCOMPARE(QApplication::focusWidget(), Find<QWidget>(form, focusAfter));
    }

    // Every way of closing asks once where a profile was filed or the walk
    // has left the start cell; only "Schließen" on the question closes.
    void closingAsks_data()
    {
        QTest::addColumn<QString>("before");  // F: file a profile, S: start, 104: step
        QTest::addColumn<QString>("how");     // how the window is closed
        QTest::addColumn<QString>("answer");  // a key name or the button clicked
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("question");
        const QString one = QStringLiteral("Greedy-Algorithmus schließen? Die Ergebnisse von 1 Geländeprofil gehen verloren.");
        const QString three = QStringLiteral("Greedy-Algorithmus schließen? Die Ergebnisse von 3 Geländeprofilen gehen verloren.");
        QTest::newRow("Schließen pressed, Space") << "F" << "BitBtn1" << "Space" << false << one;
        QTest::newRow("Alt+C, Esc") << "F" << "Alt+C" << "Esc" << false << one;
        QTest::newRow("title bar, Return") << "F" << "title bar" << "Return" << false << one;
        QTest::newRow("c on a grid, Schließen") << "F" << "c on StringGrid1" << "Schließen" << true << one;
        QTest::newRow("title bar, Schließen") << "F" << "title bar" << "Schließen" << true << one;
        QTest::newRow("a step, Abbrechen") << "S 104" << "BitBtn1" << "Abbrechen" << false << one;
        QTest::newRow("two filed and a step, Schließen")
            << "F F S 104" << "title bar" << "Schließen" << true << three;
    }

    void closingAsks()
    {
        QFETCH(QString, before);
        QFETCH(QString, how);
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        QFETCH(QString, question);
        MainWindow& form = Form();
        Prepare(before);
        const QStringList filedBefore = GridRow(form, "StringGrid3", 1);
        const QStringList stepsBefore = GridRow(form, "StringGrid2", 2);

        const QuestionAnswerer answerer(answer == "Space"    ? QuestionAnswerer::Key(Qt::Key_Space)
                                        : answer == "Esc"    ? QuestionAnswerer::Key(Qt::Key_Escape)
                                        : answer == "Return" ? QuestionAnswerer::Key(Qt::Key_Return)
                                                             : QuestionAnswerer::Click(answer));
        Close(how);

        QTRY_VERIFY(answerer.Seen().asked);
        QCOMPARE(answerer.Seen().text, question);
        QCOMPARE(answerer.Seen().buttons, (QStringList{"Schließen", "Abbrechen"}));
        QCOMPARE(answerer.Seen().defaultName, QStringLiteral("Abbrechen"));
        QCOMPARE(answerer.Seen().focused, QStringLiteral("Abbrechen"));
        // The question is answered inside the close that asked it, and the
        // test only sees it answered once that close has returned: the
        // window has made its decision.
        QCOMPARE(form.isVisible(), !closes);
        if (!closes) {
            QCOMPARE(GridRow(form, "StringGrid3", 1), filedBefore);
            QCOMPARE(GridRow(form, "StringGrid2", 2), stepsBefore);
        }
    }

    // With nothing to lose the window closes at once, as it always did.
    void closingWithNothingToLose_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("how");
        QTest::newRow("right after start-up, Schließen") << "" << "BitBtn1";
        QTest::newRow("right after start-up, title bar") << "" << "title bar";
        QTest::newRow("a walk without a step, Alt+C") << "S" << "Alt+C";
    }

    void closingWithNothingToLose()
    {
        QFETCH(QString, before);
        QFETCH(QString, how);
        Prepare(before);
        const QuestionAnswerer answerer(QuestionAnswerer::Click(QStringLiteral("Abbrechen")));
        Close(how);
        QTRY_VERIFY(!Form().isVisible());
        QVERIFY(!answerer.Seen().asked);
    }

private:
    // "F" files a profile, "S" starts the walk, a number steps to that cell.
    void Prepare(const QString& actions)
    {
        for (const QString& action : actions.split(' ', Qt::SkipEmptyParts)) {
            if (action == "F")
                Find<QPushButton>(Form(), "BitBtn2")->click();
            else if (action == "S")
                Find<QPushButton>(Form(), "BitBtn3")->click();
            else
                QTest::mouseClick(CellButton(Form(), action.toInt()), Qt::LeftButton);
        }
    }

    void Close(const QString& how)
    {
        if (how == "BitBtn1") {
            QTest::mouseClick(Find<QPushButton>(Form(), "BitBtn1"), Qt::LeftButton);
        } else if (how == "Alt+C") {
            QTest::keyClick(Form().windowHandle(), Qt::Key_C, Qt::AltModifier);
        } else if (how == "title bar") {
            Form().windowHandle()->close();
        } else if (how.startsWith("c on ")) {
            Find<QWidget>(Form(), how.mid(5))->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
        } else {
            QFAIL("no such way of closing");
        }
    }

    MainWindow& Form() { return window_->form; }

    std::optional<TestWindow> window_;
};

QTEST_MAIN(WindowKeysTest)
#include "window_keys_test.moc"
