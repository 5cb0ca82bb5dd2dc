// The program's window on a real X server: it maps with its title, a mouse
// click on "Startposition wählen" starts a walk, a step leaves the focus with
// no control, and closing with results asks first.

#include "support/close_question.h"
#include "support/test_window.h"
#include "support/window_controls.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtTest>

using greedy::ui::MainWindow;

using namespace greedy;
using namespace greedy::testing;

class WindowSmokeTest : public QObject {
    Q_OBJECT

private slots:
    void mapsAndStartsAWalk()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));

        RandomHeights heights(RandomHeights::ClockSeed()); // as the program draws them
        MainWindow form(heights);
        QVERIFY(ShowExposed(form));
        QCOMPARE(form.windowHandle()->title(), QStringLiteral("Greedy-Algorithmus"));

        QPushButton* start = Find<QPushButton>(form, "BitBtn3");
        QCOMPARE(start->text(), QStringLiteral("Startposition wählen"));
        QVERIFY(start->isEnabled());
        QCOMPARE(GridText(form, "StringGrid2", 1, 1), QString());

        QTest::mouseClick(start, Qt::LeftButton);
        QTRY_VERIFY(!start->isEnabled());
        QCOMPARE(GridRow(form, "StringGrid2", 1),
                 (QStringList{"1", "120", ShownHeight(form, 120)}));
        QVERIFY(CellButton(form, 120)->isHidden());
        QCOMPARE(OfferedCells(form).size(), std::size_t{8});

        QVERIFY(ShowActive(form));
        QTest::mouseClick(CellButton(form, OfferedCells(form).front()), Qt::LeftButton);
        QCOMPARE(GridText(form, "StringGrid2", 0, 2), QStringLiteral("2"));
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(form.windowHandle(), Qt::Key_Space);
        QCOMPARE(ButtonsHeldDown(form), QStringList()); // no click still to come
        QVERIFY(form.isVisible());
        QCOMPARE(GridText(form, "StringGrid2", 0, 3), QString());

        const QuestionAnswerer answerer(QuestionAnswerer::Click(QStringLiteral("Schließen")));
        form.windowHandle()->close();
        QTRY_VERIFY(answerer.Seen().asked);
        QTRY_VERIFY(!form.isVisible());
    }
};

QTEST_MAIN(WindowSmokeTest)
#include "window_smoke_test.moc"
