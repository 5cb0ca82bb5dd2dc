// Closing the window the way only a desktop closes it: by the window
// manager (the title bar's close button, Alt+F4). The keys and buttons that
// close, the question and its answers on both front ends are lessons of
// tests/lessons/lessons.json.

#include "support/close_question.h"
#include "support/test_window.h"
#include "support/window_controls.h"

#include <QtTest>

#include <optional>

using greedy::ui::MainWindow;

using namespace greedy;
using namespace greedy::testing;

class WindowCloseTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(window_.emplace(PeakTerrain()).ShowActive()); }
    void cleanup() { window_.reset(); }

    // The window manager's close asks as "Schließen" does where results
    // would be lost; "Abbrechen" is the question's default button too.
    void titleBarAsks_data()
    {
        QTest::addColumn<QString>("before"); // F: file a profile, S: start, 104: step
        QTest::addColumn<QString>("answer"); // a key name or the button clicked
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("question");
        const QString one = QStringLiteral("Greedy-Algorithmus schließen? Die Ergebnisse von 1 Geländeprofil gehen verloren.");
        const QString three = QStringLiteral("Greedy-Algorithmus schließen? Die Ergebnisse von 3 Geländeprofilen gehen verloren.");
        QTest::newRow("a filed profile, Return") << "F" << "Return" << false << one;
        QTest::newRow("a filed profile, Schließen") << "F" << "Schließen" << true << one;
        QTest::newRow("two filed and a step, Schließen") << "F F S 104" << "Schließen" << true << three;
    }

    void titleBarAsks()
    {
        QFETCH(QString, before);
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        QFETCH(QString, question);
        MainWindow& form = Form();
        Prepare(before);
        const QStringList filedBefore = GridRow(form, "StringGrid3", 1);

        const QuestionAnswerer answerer(answer == "Return" ? QuestionAnswerer::Key(Qt::Key_Return)
                                                           : QuestionAnswerer::Click(answer));
        form.windowHandle()->close();

        QTRY_VERIFY(answerer.Seen().asked);
        QCOMPARE(answerer.Seen().text, question);
        QCOMPARE(answerer.Seen().buttons, (QStringList{"Schließen", "Abbrechen"}));
        QCOMPARE(answerer.Seen().defaultName, QStringLiteral("Abbrechen"));
        QCOMPARE(answerer.Seen().focused, QStringLiteral("Abbrechen"));
        // The question is answered inside the close that asked it, and the
        // test only sees it answered once that close has returned: the
        // window has made its decision.
        QCOMPARE(form.isVisible(), !closes);
        if (!closes)
            QCOMPARE(GridRow(form, "StringGrid3", 1), filedBefore);
    }

    // With nothing to lose the window closes at once, as it always did.
    void titleBarRightAfterStartUp()
    {
        const QuestionAnswerer answerer(QuestionAnswerer::Click(QStringLiteral("Abbrechen")));
        Form().windowHandle()->close();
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

    MainWindow& Form() { return window_->form; }

    std::optional<TestWindow> window_;
};

QTEST_MAIN(WindowCloseTest)
#include "window_close_test.moc"
