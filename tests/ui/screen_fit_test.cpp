// Where the window goes on screens of the sizes schools have: the designed
// place where it fits, otherwise moved and shrunk onto the screen.

#include "ui/screen_fit.h"

#include <QtTest>

using greedy::ui::DesignedFrame;
using greedy::ui::FitToArea;
using greedy::ui::WindowPlace;

namespace {

const QRect Designed(303, 147, 1350, 827);

// The usable area of a screen of `width` x `height` pixels scaled by `scale`,
// less a panel of `panel` logical pixels along its bottom.
QRect Available(int width, int height, double scale, int panel = 0)
{
    return {0, 0, qRound(width / scale), qRound(height / scale) - panel};
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void place_data()
    {
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("client");

        const QMargins designed = DesignedFrame;
        const QMargins none;
        // Large enough: the designed place, to the pixel.
        QTest::newRow("1920x1080") << designed << Available(1920, 1080, 1) << QPoint(303, 147) << QSize(1350, 827);
        QTest::newRow("1920x1080, 40 px panel")
            << designed << Available(1920, 1080, 1, 40) << QPoint(303, 147) << QSize(1350, 827);
        QTest::newRow("exactly the frame") << designed << QRect(303, 147, 1366, 865) << QPoint(303, 147)
                                           << QSize(1350, 827);
        // One pixel short at either end: moved, not shrunk.
        QTest::newRow("one pixel short on the right") << designed << QRect(0, 0, 1668, 1012) << QPoint(302, 147)
                                                      << QSize(1350, 827);
        QTest::newRow("starts one pixel right of it") << designed << QRect(304, 148, 1366, 865) << QPoint(304, 148)
                                                      << QSize(1350, 827);
        // Too small: as large as the screen allows, as near the designed place as it can be.
        QTest::newRow("1920x1080 at 1.25") << designed << Available(1920, 1080, 1.25) << QPoint(170, 0)
                                           << QSize(1350, 826);
        QTest::newRow("1920x1080 at 1.25, 40 px panel")
            << designed << Available(1920, 1080, 1.25, 40) << QPoint(170, 0) << QSize(1350, 786);
        QTest::newRow("1920x1080 at 1.5") << designed << Available(1920, 1080, 1.5) << QPoint(0, 0)
                                          << QSize(1264, 682);
        QTest::newRow("1366x768") << designed << Available(1366, 768, 1) << QPoint(0, 0) << QSize(1350, 730);
        QTest::newRow("1366x768, 32 px panel")
            << designed << Available(1366, 768, 1, 32) << QPoint(0, 0) << QSize(1350, 698);
        QTest::newRow("1366x768 at 1.25") << designed << Available(1366, 768, 1.25) << QPoint(0, 0)
                                          << QSize(1077, 576);
        QTest::newRow("1280x800") << designed << Available(1280, 800, 1) << QPoint(0, 0) << QSize(1264, 762);
        QTest::newRow("1280x800 at 1.25") << designed << Available(1280, 800, 1.25) << QPoint(0, 0)
                                          << QSize(1008, 602);
        QTest::newRow("1024x768") << designed << Available(1024, 768, 1) << QPoint(0, 0) << QSize(1008, 730);
        QTest::newRow("1024x768 at 1.5") << designed << Available(1024, 768, 1.5) << QPoint(0, 0)
                                         << QSize(667, 474);
        // A panel on the left or at the top: the area does not start at 0.
        QTest::newRow("1366x768, panel on the left")
            << designed << QRect(48, 0, 1318, 768) << QPoint(48, 0) << QSize(1302, 730);
        QTest::newRow("1366x768, panel at the top")
            << designed << QRect(0, 27, 1366, 741) << QPoint(0, 27) << QSize(1350, 703);
        // A second screen to the right of the first.
        QTest::newRow("second screen 1366x768")
            << designed << QRect(1920, 0, 1366, 768) << QPoint(1920, 0) << QSize(1350, 730);
        // No frame (a bare X server): the whole height is client area.
        QTest::newRow("1366x768, no frame") << none << Available(1366, 768, 1) << QPoint(16, 0) << QSize(1350, 768);
        QTest::newRow("1920x1080, no frame") << none << Available(1920, 1080, 1) << QPoint(303, 147)
                                             << QSize(1350, 827);
        // A frame thicker than the estimate.
        QTest::newRow("1366x768, thick frame")
            << QMargins(10, 40, 10, 10) << Available(1366, 768, 1) << QPoint(0, 0) << QSize(1346, 718);
    }

    void place()
    {
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, position);
        QFETCH(QSize, client);

        const WindowPlace place = FitToArea(Designed, frame, available);
        QCOMPARE(place.position, position);
        QCOMPARE(place.client, client);
        // The whole window, frame included, lies on the screen.
        const QRect outer(place.position, place.client.grownBy(frame));
        QVERIFY(available.contains(outer));
    }

    // A screen smaller than the smallest client area the window allows: the
    // window keeps that size and its top-left corner on the screen.
    void neverBelowTheMinimum()
    {
        const WindowPlace place = FitToArea(Designed, DesignedFrame, QRect(0, 0, 320, 240), QSize(400, 300));
        QCOMPARE(place.client, QSize(400, 300));
        QCOMPARE(place.position, QPoint(0, 0));
    }
};

QTEST_APPLESS_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
