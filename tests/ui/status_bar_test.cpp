// StatusBar1 keeps its panels where they are when its font or its style
// changes, both of which make QStatusBar lay out its own widgets anew.

#include "support/scripted_heights.h"
#include "support/window_controls.h"
#include "ui/main_window.h"

#include <QSizeGrip>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

using greedy::ui::MainWindow;

using namespace greedy;
using namespace greedy::testing;

namespace {

constexpr int Widths[] = {170, 50, 170, 50, 50, 50, 50, 50, 50, 50};

// Each panel's rectangle in the bar's coordinates.
QList<QRect> PanelPlaces(QStatusBar* bar)
{
    QList<QRect> places;
    for (int i = 0; i < 11; ++i) {
        const QLabel* panel = bar->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i));
        places << (panel != nullptr ? QRect(panel->mapTo(bar, QPoint(0, 0)), panel->size()) : QRect());
    }
    return places;
}

} // namespace

class StatusBarTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        heights_ = std::make_unique<ScriptedHeights>(std::vector<std::vector<Height>>{PeakTerrain()});
        form_ = std::make_unique<MainWindow>(*heights_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        bar_ = Find<QStatusBar>(*form_, "StatusBar1");
    }
    void cleanup()
    {
        form_.reset();
        heights_.reset();
    }

    void panelsEdgeToEdge()
    {
        QCOMPARE(bar_->height(), 19);
        const QList<QRect> places = PanelPlaces(bar_);
        int left = 0;
        for (int i = 0; i < 11; ++i) {
            QCOMPARE(places[i].left(), left);
            QCOMPARE(places[i].top(), 1);
            QCOMPARE(places[i].height(), 16);
            if (i < 10)
                QCOMPARE(places[i].width(), Widths[i]);
            left += places[i].width();
        }
        QCOMPARE(places[10].left(), 740);
        // The last panel reaches the size grip.
        const QSizeGrip* grip = bar_->findChild<QSizeGrip*>();
        QVERIFY(grip != nullptr && grip->isVisible());
        QCOMPARE(places[10].right() + 1, bar_->width() - grip->width());
    }

    void changes_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("larger font") << "font 20";
        QTest::newRow("smaller font") << "font 8";
        QTest::newRow("Windows style") << "style Windows";
        QTest::newRow("Fusion style") << "style Fusion";
        QTest::newRow("size grip off and on") << "grip";
    }

    void changes()
    {
        QFETCH(QString, change);
        const QList<QRect> before = PanelPlaces(bar_);
        if (change.startsWith(QStringLiteral("font"))) {
            QFont font = bar_->font();
            font.setPixelSize(change.section(QLatin1Char(' '), 1).toInt());
            bar_->setFont(font);
        } else if (change.startsWith(QStringLiteral("style"))) {
            QStyle* style = QStyleFactory::create(change.section(QLatin1Char(' '), 1));
            QVERIFY(style != nullptr);
            style->setParent(bar_);
            bar_->setStyle(style);
        } else {
            bar_->setSizeGripEnabled(false);
            QApplication::processEvents();
            bar_->setSizeGripEnabled(true);
        }
        // Let the bar lay itself out anew.
        QTest::qWait(50);
        QApplication::processEvents();
        QCOMPARE(PanelPlaces(bar_), before);
        QCOMPARE(bar_->height(), 19);
    }

    // On a window narrower than the fixed panels they are cut off at the
    // bar's end, not squeezed over each other.
    void narrowWindow()
    {
        form_->resize(600, 600);
        QTRY_COMPARE(form_->width(), 600);
        QApplication::processEvents();
        const QList<QRect> places = PanelPlaces(bar_);
        int left = 0;
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(places[i].left(), left);
            QCOMPARE(places[i].width(), Widths[i]);
            left += Widths[i];
        }
    }

private:
    std::unique_ptr<ScriptedHeights> heights_;
    std::unique_ptr<MainWindow> form_;
    QStatusBar* bar_ = nullptr;
};

QTEST_MAIN(StatusBarTest)
#include "status_bar_test.moc"
