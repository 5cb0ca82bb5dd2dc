// Qt's own texts in German, whatever the system's language (the test runs
// under an English locale).

#include "support/test_window.h"
#include "support/window_controls.h"
#include "ui/translations.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace greedy;
using namespace greedy::testing;

// Checks that Qt's built-in texts come out in German once InstallGermanQtTexts has run, first by
// direct lookup and then in a scroll bar's real context menu. Both slots share one application
// object, and the first needs a text that is still untranslated, so it has to stay ahead of the
// slot that also installs.
class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void qtTextsReadGerman()
    {
        // Without a translation the lookup returns its source text, which proves that the German
        // below comes from the install.
        QCOMPARE(QCoreApplication::translate("QScrollBar", "Scroll here"), QStringLiteral("Scroll here"));
        QVERIFY(greedy::ui::InstallGermanQtTexts(*qApp));
        QCOMPARE(QCoreApplication::translate("QScrollBar", "Scroll here"), QStringLiteral("Hierher scrollen"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }

    // The menu a right click on a scroll bar of the window opens.
    void scrollBarMenuReadsGerman()
    {
        QVERIFY(greedy::ui::InstallGermanQtTexts(*qApp));
        TestWindow window(PeakTerrain());
        QVERIFY(window.Show());
        QScrollBar* bar = Find<QListWidget>(window.form, "ListBox1")->verticalScrollBar();
        QVERIFY(bar->isVisible());

        QStringList texts;
        // The scroll bar runs its menu in a nested event loop inside sendEvent, so the reader is
        // queued beforehand and fires while the menu is open.
        QTimer::singleShot(0, [&texts] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator())
                    texts << action->text();
            }
            // Closing the menu ends its loop and lets sendEvent return.
            menu->close();
        });
        const QPoint at(bar->width() / 2, bar->height() / 2);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &click);

        // value(0) yields an empty string if no menu opened, so the comparison fails without
        // indexing an empty list.
        QCOMPARE(texts.value(0), QStringLiteral("Hierher scrollen"));
        QVERIFY2(texts.contains(QStringLiteral("Anfang")) && texts.contains(QStringLiteral("Ende")),
                 qPrintable(texts.join(QStringLiteral(" / "))));
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
