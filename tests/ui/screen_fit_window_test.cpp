// The window on the screen it is started on (configured per run: see
// CMakeLists.txt). EXPECTED_PLACE gives the place it must take, as
// "x,y,width,height" of its frame position and client area; the offscreen
// platform's frame is 2 px on every side.

#include "support/test_window.h"
#include "support/window_controls.h"

#include <QGroupBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QtTest>

using namespace greedy;
using namespace greedy::testing;

namespace {

QRect ExpectedPlace()
{
    const QStringList parts = qEnvironmentVariable("EXPECTED_PLACE").split(QLatin1Char(','));
    if (parts.size() != 4)
        return {};
    return {parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()};
}

// Whether `control` lies wholly inside the scroll area's viewport as it is
// scrolled now.
bool InView(QScrollArea* scroller, QWidget* control)
{
    const QRect rect(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
    return scroller->viewport()->rect().contains(rect);
}

} // namespace

class ScreenFitWindowTest : public QObject {
    Q_OBJECT

private slots:
    void onTheScreen()
    {
        const QRect expected = ExpectedPlace();
        QVERIFY2(expected.isValid(), "EXPECTED_PLACE is not set");

        TestWindow window(PeakTerrain());
        QVERIFY(window.Show());
        // Placed with the estimated frame first, then once more with the
        // measured one, from work queued when the window first appeared.
        QVERIFY(DeliverQueuedEvents());
        const QWidget& form = window.form;
        QCOMPARE(form.size(), expected.size());
        QCOMPARE(form.pos(), expected.topLeft());

        const QRect available = form.screen()->availableGeometry();
        QVERIFY2(available.contains(form.frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 on a screen of %5x%6")
                                .arg(form.frameGeometry().x())
                                .arg(form.frameGeometry().y())
                                .arg(form.frameGeometry().width())
                                .arg(form.frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));

        // StatusBar1 stays at the bottom of the window, across its width.
        const QStatusBar* bar = Find<QStatusBar>(window.form, "StatusBar1");
        QCOMPARE(bar->geometry().bottom(), form.height() - 1);
        QCOMPARE(bar->width(), form.width());

        // Scroll bars appear exactly where the content does not fit.
        auto* scroller = qobject_cast<QScrollArea*>(window.form.centralWidget());
        QVERIFY(scroller != nullptr);
        if (form.size() == QSize(1350, 827)) {
            QVERIFY(!scroller->horizontalScrollBar()->isVisible());
            QVERIFY(!scroller->verticalScrollBar()->isVisible());
        }
        if (form.width() < 1345)
            QVERIFY(scroller->horizontalScrollBar()->isVisible());
        if (form.height() < 812)
            QVERIFY(scroller->verticalScrollBar()->isVisible());

        // Scrolled to either end, the controls at that end are wholly in
        // view, and so are the content's corners.
        QScrollBar* across = scroller->horizontalScrollBar();
        QScrollBar* down = scroller->verticalScrollBar();
        QWidget* content = scroller->widget();
        const auto cornerInView = [&](QPoint corner) {
            return scroller->viewport()->rect().contains(content->mapTo(scroller->viewport(), corner));
        };
        across->setValue(across->minimum());
        down->setValue(down->minimum());
        QVERIFY(cornerInView({0, 0}));
        for (const char* name : {"StaticText2", "StaticText6", "BitBtn2"})
            QVERIFY2(InView(scroller, Find<QWidget>(window.form, name)), name);
        across->setValue(across->maximum());
        down->setValue(down->maximum());
        QVERIFY(cornerInView({content->width() - 1, content->height() - 1}));
        for (const char* name : {"CellButton256", "StaticText12", "Label7"})
            QVERIFY2(InView(scroller, Find<QWidget>(window.form, name)), name);
        across->setValue(across->minimum());
        QVERIFY(cornerInView({0, content->height() - 1}));
        for (const char* name : {"StaticText1", "Label1", "ListBox3"})
            QVERIFY2(InView(scroller, Find<QWidget>(window.form, name)), name);
    }

    // A place the window is given before it is shown is kept, also by the
    // second look at its place after it first appeared.
    void keepsAPlaceGivenBeforeTheShow()
    {
        TestWindow window(PeakTerrain());
        window.form.resize(500, 400);
        window.form.move(10, 20);
        QVERIFY(window.Show());
        QVERIFY(DeliverQueuedEvents());
        QCOMPARE(window.form.size(), QSize(500, 400));
        QCOMPARE(window.form.pos(), QPoint(10, 20));
    }
};

QTEST_MAIN(ScreenFitWindowTest)
#include "screen_fit_window_test.moc"
