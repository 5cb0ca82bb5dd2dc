// What the window shows is what drawing it anew gives. Qt repaints only what
// it was told changed, starting at the nearest control that claims to fill
// its rectangle (the group boxes, the cells' frames once offered, the scroll
// bars), and a new terrain marks the board as one rectangle: a claim that
// does not hold, or a mark that falls short, leaves stale pixels on the
// screen. So after a walk start, each press and release of a cell, new
// terrains and the keyboard focus moving over the board, the pixels of the
// window's backing store must equal those of the whole window drawn anew.
// Run at scale 1 and 2.
//
// And a step repaints only the cells it changes: a cell offered before and
// after it (withdrawn and offered again by the same step) is left alone.

#include "support/test_window.h"
#include "support/window_controls.h"
#include "support/window_pictures.h"

#include <QtTest>

#include <cstdlib>
#include <optional>

using greedy::ui::MainWindow;

using namespace greedy;
using namespace greedy::testing;

namespace {

// Heights that differ from PeakTerrain's in every cell, so that a new terrain
// changes every button.
TerrainHeights Descending()
{
    TerrainHeights heights;
    for (CellNo k = 1; k <= CellCount; ++k)
        heights.push_back(5000 - 7 * k);
    return heights;
}

class PaintCount final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
    int count = 0;
};

} // namespace

class RepaintTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(window_.emplace(std::vector{PeakTerrain(), Descending()}).ShowActive());
        QCOMPARE(StaleAfter("shown"), QString());
    }
    void cleanup() { window_.reset(); }

    void walksAndNewTerrains()
    {
        MainWindow& form = window_->form;
        for (int round = 1; round <= 3; ++round) {
            // The last walk goes on until the step table has scrolled a few
            // rows (its scroll bar moves at every step then); the others
            // stop while all their rows are in sight. (A table scrolled down
            // and emptied by a new terrain scrolls back up at the next walk
            // start, and Qt's table view leaves the crossings of its grid
            // lines in the rows it scrolls over white there: a flaw of the
            // view, not of the repaints tested here.)
            const int steps = round == 3 ? 10 : 5;
            QTest::mouseClick(Find<QPushButton>(form, "BitBtn3"), Qt::LeftButton);
            QCOMPARE(StaleAfter("walk started"), QString());
            for (int step = 1; step <= steps; ++step) {
                const std::vector<CellNo> offered = OfferedCells(form);
                if (offered.empty())
                    break;
                // The last offered cell one round, the first the next: the
                // walk goes different ways.
                QPushButton* cell = CellButton(form, round % 2 == 0 ? offered.front() : offered.back());
                QTest::mousePress(cell, Qt::LeftButton);
                QCOMPARE(StaleAfter("cell held down"), QString());
                QTest::mouseRelease(cell, Qt::LeftButton);
                QCOMPARE(StaleAfter("step"), QString());
            }
            if (round < 3) {
                QTest::mouseClick(Find<QPushButton>(form, "BitBtn2"), Qt::LeftButton);
                QCOMPARE(StaleAfter("new terrain"), QString());
            }
        }
    }

    void cellOfferedAgainIsNotRepainted()
    {
        MainWindow& form = window_->form;
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn3"), Qt::LeftButton);
        QCOMPARE(StaleAfter("walk started"), QString());
        const std::vector<CellNo> before = OfferedCells(form);
        QVERIFY(!before.empty());
        const CellNo next = before.front();
        std::vector<CellNo> offeredAgain;
        for (const CellNo k : before) {
            if (k != next && std::abs(RowOf(k) - RowOf(next)) <= 1 && std::abs(ColumnOf(k) - ColumnOf(next)) <= 1)
                offeredAgain.push_back(k);
        }
        QVERIFY(!offeredAgain.empty());

        PaintCount paints;
        for (const CellNo k : offeredAgain) {
            CellButton(form, k)->installEventFilter(&paints);
            Find<QLabel>(form, QStringLiteral("CellPanel%1").arg(k))->installEventFilter(&paints);
        }
        QTest::mouseClick(CellButton(form, next), Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Counted before StaleAfter, which draws the whole window anew.
        const int repainted = paints.count;
        QCOMPARE(StaleAfter("step"), QString());
        for (const CellNo k : offeredAgain)
            QVERIFY2(CellButton(form, k)->isEnabled(), qPrintable(QStringLiteral("cell %1").arg(k)));
        QCOMPARE(repainted, 0);
    }

    // The keyboard focus frame moves from cell to cell and leaves with the
    // step; a withdrawn cell that held it is drawn without it.
    void keyboardOverTheBoard()
    {
        MainWindow& form = window_->form;
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn3"), Qt::LeftButton);
        for (int tab = 1; tab <= 3; ++tab) {
            QTest::keyClick(&form, Qt::Key_Tab);
            QCOMPARE(StaleAfter("tabbed"), QString());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(StaleAfter("stepped by the keyboard"), QString());
        QTest::keyClick(&form, Qt::Key_Tab);
        QCOMPARE(StaleAfter("tabbed after the step"), QString());
    }

private:
    // Empty once Qt has done what the last action asked of it (some views
    // lay themselves out a moment later) and the backing store holds the
    // window as drawn anew; else where the two still differ.
    QString StaleAfter(const char* action)
    {
        QString difference;
        const bool alike = QTest::qWaitFor([&] {
            difference = Difference(Shown(window_->form), DrawnAnew(window_->form));
            return difference.isEmpty();
        });
        return alike ? QString() : QString::fromLatin1(action) + QStringLiteral(": ") + difference;
    }

    std::optional<TestWindow> window_;
};

QTEST_MAIN(RepaintTest)
#include "repaint_test.moc"
