// The greedy rule played from the window's context menu and keys: F5's
// steps are a student's clicks on the same cells, seen and heard alike; F6
// runs to the end and any key or click stops it.

#include "form/design.h"
#include "support/spoken.h"
#include "support/test_window.h"
#include "support/window_controls.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QtTest>

#include <map>
#include <optional>

using namespace greedy;
using namespace greedy::testing;

namespace {

// Along row 8 from the start cell to the right edge: eight steps.
TerrainHeights Ramp()
{
    return With(0, {{120, 1}, {121, 2}, {122, 3}, {123, 4}, {124, 5}, {125, 6}, {126, 7}, {127, 8}, {128, 9}});
}

// Equally high neighbours: the rule takes the lowest number.
TerrainHeights Ties() { return With(7, {{120, 10}, {121, 50}, {119, 50}, {103, 50}, {86, 60}}); }

void Press(QWidget& form, Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &form, key);
}

int RowsFilled(QWidget& form)
{
    int rows = 0;
    while (rows < greedy::StepRows && !GridText(form, "StringGrid2", 1, rows + 1).isEmpty())
        ++rows;
    return rows;
}

// What a user sees and hears of a walk.
struct Seen {
    QList<QStringList> steps;
    QStringList labels;
    std::vector<CellNo> offered;
    QStringList said;

    bool operator==(const Seen&) const = default;
};

Seen SeenIn(QWidget& form, SpeechListener& listener)
{
    Seen seen;
    for (int row = 1; row <= RowsFilled(form); ++row)
        seen.steps << GridRow(form, "StringGrid2", row);
    for (const char* label : {"Label1", "Label4", "Label5", "Label6", "Label7"})
        seen.labels << LabelText(form, label);
    for (int row = 1; row <= 3; ++row)
        seen.labels << GridRow(form, "StringGrid3", row);
    seen.offered = OfferedCells(form);
    seen.said = listener.Take();
    return seen;
}

} // namespace

class RuleMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(window_.emplace(std::vector{Ramp(), Ties(), PeakTerrain()}).ShowActive()); }
    void cleanup() { window_.reset(); }

    // F5 until the rule stops, on three terrains; then clicks on the same
    // cells in a fresh window on the same terrains.
    void f5StepsAreClicksOnTheSameCells()
    {
        SpeechListener listener;
        listener.Take();
        std::vector<std::vector<CellNo>> walks;
        std::vector<Seen> byRule;
        for (int terrain = 0; terrain < 3; ++terrain) {
            MainWindow& form = window_->form;
            for (int press = 0, rows = -1; rows != RowsFilled(form); ++press) {
                QVERIFY2(press < 20, "the rule does not stop");
                rows = RowsFilled(form);
                Press(form, Qt::Key_F5);
            }
            std::vector<CellNo> walk;
            for (int row = 1; row <= RowsFilled(form); ++row)
                walk.push_back(GridText(form, "StringGrid2", 1, row).toInt());
            walks.push_back(walk);
            byRule.push_back(SeenIn(form, listener));
            QTest::mouseClick(Find<QPushButton>(form, "BitBtn2"), Qt::LeftButton);
        }
        QCOMPARE(walks[0], (std::vector<CellNo>{120, 121, 122, 123, 124, 125, 126, 127, 128}));
        QCOMPARE(walks[1], (std::vector<CellNo>{120, 103, 86}));
        QCOMPARE(walks[2], std::vector<CellNo>{120});

        cleanup();
        init();
        listener.Take();
        for (int terrain = 0; terrain < 3; ++terrain) {
            MainWindow& form = window_->form;
            QTest::mouseClick(Find<QPushButton>(form, "BitBtn3"), Qt::LeftButton);
            for (std::size_t i = 1; i < walks[terrain].size(); ++i)
                QTest::mouseClick(CellButton(form, walks[terrain][i]), Qt::LeftButton);
            const Seen byClicks = SeenIn(form, listener);
            QCOMPARE(byClicks.steps, byRule[terrain].steps);
            QCOMPARE(byClicks.labels, byRule[terrain].labels);
            QCOMPARE(byClicks.offered, byRule[terrain].offered);
            QCOMPARE(byClicks.said, byRule[terrain].said);
            QTest::mouseClick(Find<QPushButton>(form, "BitBtn2"), Qt::LeftButton);
        }
    }

    void f6RunsToTheEnd()
    {
        MainWindow& form = window_->form;
        Press(form, Qt::Key_F6);
        QCOMPARE(RowsFilled(form), 1); // the start at once
        QTRY_COMPARE_WITH_TIMEOUT(RowsFilled(form), 9, 9000);
        QTest::qWait(700);
        QCOMPARE(RowsFilled(form), 9);
        // The run has ended: keys act as ever.
        Press(form, Qt::Key_F5);
        QCOMPARE(RowsFilled(form), 9);
    }

    // The stopping key or click does nothing else: no step, no button.
    void aKeyOrAClickStopsTheRun()
    {
        MainWindow& form = window_->form;
        Press(form, Qt::Key_F6);
        QTRY_COMPARE_WITH_TIMEOUT(RowsFilled(form), 3, 3000);
        Press(form, Qt::Key_F5);
        const int stoppedAt = RowsFilled(form);
        QTest::qWait(1200);
        QCOMPARE(RowsFilled(form), stoppedAt);

        Press(form, Qt::Key_F6);
        QTRY_COMPARE_WITH_TIMEOUT(RowsFilled(form), stoppedAt + 2, 3000);
        const CellNo next = 120 + RowsFilled(form); // the ramp's next cell
        QTest::mouseClick(CellButton(form, next), Qt::LeftButton);
        QTest::qWait(1200);
        QCOMPARE(RowsFilled(form), stoppedAt + 2);
        QVERIFY(!CellButton(form, next)->isHidden());
        // The next click is a step again.
        QTest::mouseClick(CellButton(form, next), Qt::LeftButton);
        QCOMPARE(RowsFilled(form), stoppedAt + 3);
    }

    // Right click, the menu key or Shift+F10, on a covered cell (a disabled
    // button), on a label or on the window: the menu with the design's
    // entries and keys.
    void theMenuHoldsTheRuleEntries()
    {
        MainWindow& form = window_->form;
        auto* menu = form.findChild<QMenu*>(QString::fromStdString(form::ContextMenu().name));
        QVERIFY(menu != nullptr);
        for (QWidget* target : {static_cast<QWidget*>(CellButton(form, 77)), Find<QWidget>(form, "Label4"),
                                static_cast<QWidget*>(&form)}) {
            QContextMenuEvent asked(QContextMenuEvent::Keyboard, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(target, &asked);
            QTRY_VERIFY2(menu->isVisible(), qPrintable(target->objectName()));
            menu->hide();
        }
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), static_cast<qsizetype>(form::ContextMenu().entries.size()));
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const form::MenuEntry& entry = form::ContextMenu().entries[static_cast<std::size_t>(i)];
            QCOMPARE(actions[i]->text(), QString::fromStdString(entry.text));
            QCOMPARE(actions[i]->shortcut(), QKeySequence::fromString(QString::fromStdString(entry.key)));
        }
        actions[0]->trigger();
        QCOMPARE(RowsFilled(form), 1);
    }

private:
    using MainWindow = greedy::ui::MainWindow;
    std::optional<TestWindow> window_;
};

QTEST_MAIN(RuleMenuTest)
#include "rule_menu_test.moc"
