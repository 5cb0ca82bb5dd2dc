#include "soak_checks.h"

#include "support/reference_averages.h"
#include "support/test_window.h"
#include "support/window_controls.h"

#include <QColor>
#include <QPalette>
#include <QtTest>

#include <algorithm>
#include <utility>

namespace greedy::testing {

namespace {

// Fails the running test where `shown` is not `wanted`; `where` names the
// control, worked out only for the message of a failure.
template <typename Where>
bool Shows(const QString& shown, const QString& wanted, Where where)
{
    if (shown == wanted)
        return true;
    QTest::qFail(qPrintable(QStringLiteral("%1 shows \"%2\", expected \"%3\"").arg(where(), shown, wanted)), __FILE__,
                 __LINE__);
    return false;
}

} // namespace

SoakChecks::SoakChecks(QWidget& form, const SoakControls& controls, const SoakExpectation& expected,
                       QString separator, const QStringList& modalTexts)
    : form_(form), c_(controls), expected_(expected), separator_(std::move(separator)), modalTexts_(modalTexts)
{
    for (int n = 0; n <= CellCount; ++n)
        numberTexts_[n] = Number(n);
}

void SoakChecks::CheckFiledRow(int r)
{
    const QAbstractItemModel* model = c_.models[2];
    QStringList row;
    for (int column = 0; column < 3; ++column)
        row << model->index(r - 1, column).data().toString();
    QCOMPARE(row, expected_.FiledRow(r, separator_));
}

void SoakChecks::CheckFiledRows()
{
    for (int r = 1; r <= static_cast<int>(expected_.filed.size()); ++r) {
        CheckFiledRow(r);
        if (QTest::currentTestFailed())
            return;
    }
}

void SoakChecks::CheckState(CellNo reached)
{
    const SoakExpectation& e = expected_;
    QVERIFY2(form_.isVisible(), "the window closed");
    if (!modalTexts_.isEmpty())
        QFAIL(qPrintable(QStringLiteral("a message box appeared: ") + modalTexts_.join('|')));
    // No click still to come that the next event would be blamed for.
    QCOMPARE(ButtonsHeldDown(c_.allButtons), QStringList());

    // The board: visited cells uncovered, exactly the unvisited real
    // neighbours of the last cell offered.
    for (CellNo k = 1; k <= CellCount; ++k) {
        const QPushButton* button = c_.buttons[k];
        if (button->isHidden() != e.visited[k])
            QFAIL(qPrintable(QStringLiteral("cell %1 %2").arg(k).arg(e.visited[k] ? "covered again" : "uncovered")));
        if (button->isEnabled() != e.Offered(k))
            QFAIL(qPrintable(QStringLiteral("cell %1 %2").arg(k).arg(e.Offered(k) ? "not offered" : "offered")));
    }
    if (reached != 0)
        CheckCell(reached);
    CheckCell(StartCell); // green while walked
    if (QTest::currentTestFailed())
        return;

    // The step table's ends: the row of the last cell reached and the first
    // empty one after it.
    QCOMPARE(c_.models[1]->rowCount(), 256);
    const int steps = static_cast<int>(e.path.size());
    if (steps > 0)
        CheckStepRow(steps);
    if (steps < 256)
        CheckStepRow(steps + 1);
    if (QTest::currentTestFailed())
        return;
    shown_.max = c_.labels[2]->text().toLongLong();
    shown_.reached.reset();
    if (e.Started())
        shown_.reached = c_.models[1]->index(steps - 1, 2).data().toString().toLongLong();

    QCOMPARE(c_.startButton->isEnabled(), !e.Started());
    QCOMPARE(c_.labels[1]->text(), e.label1);
    QCOMPARE(c_.labels[2]->text(), e.maxText);
    QCOMPARE(c_.labels[3]->text(), e.minText);
    QCOMPARE(c_.statusMax->text(), e.maxText);
    QCOMPARE(c_.statusMin->text(), e.minText);
    if (e.Started()) {
        const Height reachedHeight = e.heights[e.path.back()];
        QCOMPARE(c_.labels[4]->text(), Number(e.max - reachedHeight));
        QCOMPARE(c_.labels[5]->text(), PercentText(ReferenceAverages::Percent(reachedHeight, e.max), separator_));
    } else {
        QCOMPARE(c_.labels[4]->text(), QStringLiteral("?"));
        QCOMPARE(c_.labels[5]->text(), QStringLiteral("?"));
    }

    // The profiles: one row each (the grid keeps at least its 99 rows), the
    // averages as the test works them out. Older rows are read in turn.
    const int filed = static_cast<int>(e.filed.size());
    QCOMPARE(c_.models[2]->rowCount(), std::max(99, filed));
    if (filed > 0) {
        CheckFiledRow(filed);
        CheckFiledRow(rotatingRow_);
        rotatingRow_ = rotatingRow_ % filed + 1;
    }
    if (filed < c_.models[2]->rowCount())
        QCOMPARE(c_.models[2]->index(filed, 0).data().toString(), QString());
    QCOMPARE(c_.labels[6]->text(), e.averageDistance);
    QCOMPARE(c_.labels[7]->text(), e.averagePercent);
}

// Everything the window shows: the heights handed in on the board, in
// ListBox1 and StringGrid1, the extremes' cells in ListBox2 and ListBox3,
// every cell and every row of the step table.
void SoakChecks::CheckEverything()
{
    CheckState(0);
    if (QTest::currentTestFailed())
        return;
    const SoakExpectation& e = expected_;
    QCOMPARE(c_.lists[0]->count(), CellCount);
    for (CellNo k = 1; k <= CellCount; ++k) {
        CheckCell(k);
        const QString& height = e.heightTexts[k];
        if (!Shows(c_.lists[0]->item(k - 1)->text(), height, [k] { return QStringLiteral("ListBox1 item %1").arg(k); })
            || !Shows(c_.models[0]->index(k - 1, 0).data().toString(), numberTexts_[k],
                      [k] { return QStringLiteral("StringGrid1 row %1, column 0").arg(k); })
            || !Shows(c_.models[0]->index(k - 1, 1).data().toString(), height,
                      [k] { return QStringLiteral("StringGrid1 row %1, column 1").arg(k); })
            || QTest::currentTestFailed())
            return;
    }
    QStringList highest;
    QStringList lowest;
    for (CellNo k = 1; k <= CellCount; ++k) {
        if (e.heights[k] == e.max)
            highest << numberTexts_[k];
        if (e.heights[k] == e.min)
            lowest << numberTexts_[k];
    }
    QCOMPARE(ListItems(c_.lists[1]), highest);
    QCOMPARE(ListItems(c_.lists[2]), lowest);
    for (int row = 1; row <= 256; ++row) {
        CheckStepRow(row);
        if (QTest::currentTestFailed())
            return;
    }
    if (e.Started())
        QCOMPARE(c_.models[1]->index(0, 1).data().toString(), QStringLiteral("120"));
}

// Cell k: its height where it shows, its number, its colour (the start cell
// green while walked).
void SoakChecks::CheckCell(CellNo k)
{
    const SoakExpectation& e = expected_;
    if (!Shows(ShownHeight(*c_.buttons[k], *c_.panels[k]), e.heightTexts[k],
               [k] { return QStringLiteral("cell %1's height").arg(k); })
        || !Shows(c_.numbers[k]->text(), numberTexts_[k], [k] { return QStringLiteral("CellLabel%1").arg(k); }))
        return;
    const QColor colour = k == StartCell && e.visited[k] ? QColor(0, 128, 0) : QColor(255, 0, 0);
    const QColor shown = c_.panels[k]->palette().color(QPalette::WindowText);
    if (shown != colour)
        QFAIL(qPrintable(QStringLiteral("CellPanel%1 is %2, expected %3").arg(k).arg(shown.name(), colour.name())));
}

// The step table's row: filled with the step to the path's cell, or empty
// past the last step.
void SoakChecks::CheckStepRow(int row)
{
    const SoakExpectation& e = expected_;
    const bool filled = row <= static_cast<int>(e.path.size());
    const CellNo k = filled ? e.path[static_cast<std::size_t>(row - 1)] : 0;
    const std::array<QString, 3> wanted = filled ? std::array{numberTexts_[row], numberTexts_[k], e.heightTexts[k]}
                                                 : std::array<QString, 3>{};
    for (int column = 0; column < 3; ++column) {
        if (!Shows(c_.models[1]->index(row - 1, column).data().toString(), wanted[static_cast<std::size_t>(column)],
                   [row, column] { return QStringLiteral("StringGrid2 row %1, column %2").arg(row).arg(column); }))
            return;
    }
}

} // namespace greedy::testing
