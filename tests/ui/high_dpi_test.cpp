// The window on a screen scaled by two (run with QT_SCALE_FACTOR=2): the
// bitmap buttons' glyphs are drawn from pictures of twice their size, not
// blown up from the small ones, enabled and greyed alike. (That the window
// shows what drawing it anew gives at this scale is repaint_test's part.)

#include "support/scripted_heights.h"
#include "support/window_controls.h"
#include "support/window_pictures.h"
#include "ui/main_window.h"
#include "ui/window_style.h"

#include <QIcon>
#include <QtTest>

using greedy::ui::MainWindow;

using namespace greedy;
using namespace greedy::testing;

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void glyphsAtTwiceTheSize_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("stock"); // a QStyle::StandardPixmap, or -1 for the retry glyph
        QTest::newRow("Schließen") << "BitBtn1" << int(QStyle::SP_DialogCloseButton);
        QTest::newRow("neues Geländeprofil") << "BitBtn2" << -1;
        QTest::newRow("Startposition wählen") << "BitBtn3" << int(QStyle::SP_DialogOkButton);
    }

    void glyphsAtTwiceTheSize()
    {
        QFETCH(QString, button);
        QFETCH(int, stock);

        ScriptedHeights heights({PeakTerrain()});
        MainWindow form(heights);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.devicePixelRatio(), 2.0);

        QPushButton* control = Find<QPushButton>(form, button);
        const QIcon glyph = stock >= 0
            ? control->style()->standardIcon(QStyle::StandardPixmap(stock), nullptr, control)
            : greedy::ui::RetryGlyph();
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            control->setEnabled(mode == QIcon::Normal);
            const QImage sharp = glyph.pixmap(control->iconSize(), 2.0, mode).toImage();
            QCOMPARE(sharp.size(), control->iconSize() * 2);
            QVERIFY2(ShowsGlyph(control, sharp), mode == QIcon::Normal ? "enabled" : "disabled");
            // The small picture blown up is something else.
            const QImage small = glyph.pixmap(control->iconSize(), 1.0, mode).toImage();
            const QImage blownUp = small.scaled(small.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QVERIFY(!ShowsGlyph(control, blownUp));
        }
    }
};

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
