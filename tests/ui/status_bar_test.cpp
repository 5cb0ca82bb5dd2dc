// StatusBar1: eleven sunken panels edge to edge, the first ten of fixed
// widths, the last one reaching the size grip. They stay where they are when
// the bar's font or style changes, both of which make QStatusBar lay out its
// own widgets anew, and on a narrow window they are cut off at the bar's
// end, not squeezed over each other.

#include "support/test_window.h"
#include "support/window_controls.h"

#include <QSizeGrip>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <optional>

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
        QVERIFY(window_.emplace(PeakTerrain()).Show());
        bar_ = Find<QStatusBar>(window_->form, "StatusBar1");
    }
    void cleanup() { window_.reset(); }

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
            QCOMPARE(Find<QLabel>(*bar_, QStringLiteral("StatusPanel%1").arg(i))->frameShadow(), QFrame::Sunken);
        }
        QCOMPARE(places[10].left(), 740);
        // The last panel reaches the size grip.
        const QSizeGrip* grip = bar_->findChild<QSizeGrip*>();
        QVERIFY(grip != nullptr && grip->isVisible());
        QCOMPARE(places[10].right() + 1, bar_->width() - grip->width());
    }

    // The last panel stretches with the window.
    void lastPanelStretches()
    {
        const QLabel* last = Find<QLabel>(*bar_, QStringLiteral("StatusPanel10"));
        const int before = last->width();
        window_->form.resize(window_->form.width() + 150, window_->form.height());
        QTRY_COMPARE(last->width(), before + 150);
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
            QVERIFY(DeliverQueuedEvents());
            bar_->setSizeGripEnabled(true);
        }
        // The bar has laid itself out anew.
        QVERIFY(DeliverQueuedEvents());
        QCOMPARE(PanelPlaces(bar_), before);
        QCOMPARE(bar_->height(), 19);
    }

    void narrowWindow()
    {
        window_->form.resize(600, 600);
        QTRY_COMPARE(window_->form.width(), 600);
        QVERIFY(DeliverQueuedEvents());
        const QList<QRect> places = PanelPlaces(bar_);
        int left = 0;
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(places[i].left(), left);
            QCOMPARE(places[i].width(), Widths[i]);
            left += Widths[i];
        }
    }

private:
    std::optional<TestWindow> window_;
    QStatusBar* bar_ = nullptr;
};

QTEST_MAIN(StatusBarTest)
#include "status_bar_test.moc"
