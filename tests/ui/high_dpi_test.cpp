// The window on a screen scaled by two (run with QT_SCALE_FACTOR=2): the
// bitmap buttons' glyphs are drawn from pictures of twice their size, not
// blown up from the small ones, enabled and greyed alike. (That the window
// shows what drawing it anew gives at this scale is repaint_test's part.)

#include "form/design.h"
#include "support/test_window.h"
#include "support/window_controls.h"
#include "support/window_pictures.h"

#include <QIcon>
#include <QtTest>

using namespace greedy;
using namespace greedy::testing;

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void glyphsAtTwiceTheSize_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        for (const form::Control& row : form::Controls()) {
            if (row.kind == form::Kind::BitBtn)
                QTest::newRow(row.caption.c_str()) << QString::fromStdString(row.name) << GlyphPath(row.glyph);
        }
    }

    void glyphsAtTwiceTheSize()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);

        TestWindow window(PeakTerrain());
        QVERIFY(window.Show());
        QCOMPARE(window.form.devicePixelRatio(), 2.0);

        QPushButton* control = Find<QPushButton>(window.form, button);
        const QIcon glyph(file);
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
