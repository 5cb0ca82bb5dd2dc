// The window moved between a screen at scale 1 and one at scale 2 looks as
// a window started on the screen it is moved to. The offscreen platform is
// given both screens side by side (screens/1920x1080_beside_scaled.json);
// Qt scales the second by two, as it would an X11 or Windows screen, from
// its logical DPI of 192. (The file's "dpr" key, a scale the platform
// itself would apply, does not reach the offscreen window's backing store
// in this Qt, so it cannot stand for such a screen here.)

#include "support/test_window.h"
#include "support/window_controls.h"
#include "support/window_pictures.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using namespace greedy;
using namespace greedy::testing;

namespace {

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// A window of its own heights, to be shown at `place`.
struct Window : TestWindow {
    explicit Window(const QPoint& place) : TestWindow(std::vector{PeakTerrain(), FlatTerrain()}) { form.move(place); }

    // A walk start and two steps, the same in every window.
    void Walk()
    {
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn3"), Qt::LeftButton);
        for (const CellNo k : {104, 88})
            QTest::mouseClick(CellButton(form, k), Qt::LeftButton);
    }
};

} // namespace

class ScreenMoveTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(ScreenNamed("plain") && ScreenNamed("scaled"),
                 "run on QT_QPA_PLATFORM=offscreen:configfile=screens/1920x1080_beside_scaled.json");
        QCOMPARE(ScreenNamed("plain")->devicePixelRatio(), 1.0);
        QCOMPARE(ScreenNamed("scaled")->devicePixelRatio(), 2.0);
    }

    void movedLooksAsStartedThere_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("scale 1 to 2") << "plain" << "scaled";
        QTest::newRow("scale 2 to 1") << "scaled" << "plain";
    }

    void movedLooksAsStartedThere()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        const QPoint offset(100, 60);
        const QPoint fromPlace = ScreenNamed(from)->geometry().topLeft() + offset;
        const QPoint toPlace = ScreenNamed(to)->geometry().topLeft() + offset;

        // Painted whole, then in parts by a walk, on the first screen.
        Window moved(fromPlace);
        QVERIFY(moved.Show());
        QCOMPARE(moved.form.screen()->name(), from);
        moved.Walk();
        QTRY_COMPARE(Difference(Shown(moved.form), DrawnAnew(moved.form)), QString());

        moved.form.move(toPlace);
        QTRY_COMPARE(moved.form.screen()->name(), to);
        QTRY_COMPARE(moved.form.devicePixelRatio(), ScreenNamed(to)->devicePixelRatio());

        Window started(toPlace);
        QVERIFY(started.Show());
        QCOMPARE(started.form.screen()->name(), to);
        started.Walk();

        QTRY_COMPARE(Difference(Shown(moved.form), DrawnAnew(started.form)), QString());
        QCOMPARE(Difference(DrawnAnew(moved.form), DrawnAnew(started.form)), QString());

        // And further repaints on the new screen.
        for (QWidget* form : {static_cast<QWidget*>(&moved.form), static_cast<QWidget*>(&started.form)})
            QTest::mouseClick(CellButton(*form, 72), Qt::LeftButton);
        QTRY_COMPARE(Difference(Shown(moved.form), DrawnAnew(started.form)), QString());
        QTRY_COMPARE(Difference(Shown(started.form), DrawnAnew(started.form)), QString());
    }
};

QTEST_MAIN(ScreenMoveTest)
#include "screen_move_test.moc"
