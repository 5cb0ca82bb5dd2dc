// The window on a screen scaled by two (run with QT_SCALE_FACTOR=2): drawn
// at twice the size from pictures with enough pixels, never blown up.

#include "support/scripted_heights.h"
#include "support/window_controls.h"
#include "ui/main_window.h"

#include <QIcon>
#include <QtTest>

using greedy::ui::MainWindow;

using namespace greedy;
using namespace greedy::testing;

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void drawnAtTwiceTheSize()
    {
        ScriptedHeights heights({PeakTerrain()});
        MainWindow form(heights);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.devicePixelRatio(), 2.0);

        const QImage picture = form.grab().toImage();
        QCOMPARE(picture.size(), form.size() * 2);

        // Each glyph is drawn from at least 36 x 36 pixels of its own.
        for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn3"}) {
            const QPushButton* button = Find<QPushButton>(form, name);
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                const QPixmap glyph = button->icon().pixmap(button->iconSize(), 2.0, mode);
                QVERIFY2(glyph.width() >= 36 && glyph.height() >= 36,
                         qPrintable(QStringLiteral("%1: %2 x %3 pixels")
                                        .arg(QString::fromLatin1(name))
                                        .arg(glyph.width())
                                        .arg(glyph.height())));
            }
        }
        // The window icon is drawn at the screen's pixel density.
        QCOMPARE(form.windowIcon().pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    }
};

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
