// A long random session with the real window: mouse clicks where hit-testing
// decides the receiver, and keys sent to whatever has the focus. The visible
// state is compared with what the test itself worked out from the terrains it
// handed in and the events it saw take effect: after every event whatever an
// event can change (the board's buttons, the labels, the ends of the tables)
// and the cell it reached, and all of it, cell by cell and row by row, after
// every new terrain, every FullCheckInterval events and at the end.
//
// The seed is printed first; SOAK_SEED=<seed> replays a run, SOAK_EVENTS=<n>
// changes its length.

#include "soak_controls.h"
#include "soak_events.h"
#include "soak_expectation.h"
#include "support/reference_averages.h"
#include "support/settings.h"
#include "support/test_window.h"
#include "support/window_controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>

using greedy::ui::MainWindow;

#ifndef SOAK_EVENTS
#define SOAK_EVENTS 20000
#endif

using namespace greedy;
using namespace greedy::testing;

namespace {

// Reading every height, list item and table row costs far more than the
// event itself, most of all under the sanitizers; what an event did not
// reach is read at this interval, and the log of a failure names every event
// since the last such reading.
constexpr long FullCheckInterval = 16;

// Both refuse a value they cannot use (std::invalid_argument).
std::uint64_t SeedFromEnvironment()
{
    return SeedSetting("SOAK_SEED", RandomHeights::ClockSeed());
}

long EventsFromEnvironment() { return CountSetting("SOAK_EVENTS", SOAK_EVENTS); }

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

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomSession();

private:
    void TakeEffect(const Action& expected, const QString& what);
    // What any event may change, and the cell `reached` (0: none).
    void CheckState(CellNo reached);
    void CheckEverything();
    void CheckCell(CellNo k);
    void CheckStepRow(int row);
    void CheckFiledRow(int r);
    void CheckFiledRows();

    std::mt19937_64 random_;
    std::unique_ptr<SoakHeights> heights_;
    std::unique_ptr<MainWindow> form_;
    QString separator_;
    SoakExpectation expected_;
    std::unique_ptr<SoakControls> controls_;
    std::unique_ptr<SoakEvents> events_;
    // Read from the window after the last event (and checked there): the
    // maximum and the height of the cell reached last, none before a walk.
    struct {
        Height max = 0;
        std::optional<Height> reached;
    } shown_;
    int rotatingRow_ = 1;
    std::array<QString, CellCount + 1> numberTexts_; // 0..256, made once
    std::size_t terrainsSeen_ = 0;
    long event_ = 0;
    std::array<long, 4> actions_{}; // by Action::Kind
    std::size_t longestWalk_ = 0;
    std::deque<QString> recent_;
    QStringList modalTexts_;
};

// Works out from the widgets what the event did, checks that it is what its
// receiver should have done, and moves the expectation along.
void SoakTest::TakeEffect(const Action& expected, const QString& what)
{
    Action seen;
    const QAbstractItemModel* steps = controls_->models[1];
    const bool newTerrain = heights_->Count() != terrainsSeen_;
    if (newTerrain) {
        QCOMPARE(heights_->Count(), terrainsSeen_ + 1);
        seen = {Action::NewTerrain};
        expected_.File(shown_.reached, shown_.max, separator_);
        expected_.NewTerrain(heights_->Latest());
        terrainsSeen_ = heights_->Count();
        // Every profile keeps its row: all of them are read again whenever
        // their number doubles (CheckState reads the newest and one in turn
        // after every event), so that a long run reads each row a few times
        // rather than once per later profile.
        const int filed = static_cast<int>(expected_.filed.size());
        if ((filed & (filed - 1)) == 0) {
            CheckFiledRows();
            if (QTest::currentTestFailed())
                return;
        }
        events_->DrawCloseWeight();
    } else if (!expected_.Started() && !steps->index(0, 1).data().toString().isEmpty()) {
        seen = {Action::Start};
        expected_.Reach(StartCell);
    } else if (expected_.Started() && expected_.path.size() < CellCount) {
        const QString cell = steps->index(static_cast<int>(expected_.path.size()), 1).data().toString();
        if (!cell.isEmpty()) {
            const CellNo k = cell.toInt();
            seen = {Action::Step, k};
            QVERIFY2(expected_.Offered(k), qPrintable(QStringLiteral("stepped to %1, which was not offered").arg(k)));
            expected_.Reach(k);
            expected_.label1 = Number(k);
        }
    }
    ++actions_[seen.kind];
    longestWalk_ = std::max(longestWalk_, expected_.path.size());
    QVERIFY2(seen == expected,
             qPrintable(QStringLiteral("%1: expected %2, the window did %3").arg(what, Describe(expected), Describe(seen))));
}

void SoakTest::CheckFiledRow(int r)
{
    const QAbstractItemModel* model = controls_->models[2];
    QStringList row;
    for (int column = 0; column < 3; ++column)
        row << model->index(r - 1, column).data().toString();
    QCOMPARE(row, expected_.FiledRow(r, separator_));
}

void SoakTest::CheckFiledRows()
{
    for (int r = 1; r <= static_cast<int>(expected_.filed.size()); ++r) {
        CheckFiledRow(r);
        if (QTest::currentTestFailed())
            return;
    }
}

void SoakTest::CheckState(CellNo reached)
{
    const SoakExpectation& e = expected_;
    QVERIFY2(form_->isVisible(), "the window closed");
    if (!modalTexts_.isEmpty())
        QFAIL(qPrintable(QStringLiteral("a message box appeared: ") + modalTexts_.join('|')));
    // No click still to come that the next event would be blamed for.
    QCOMPARE(ButtonsHeldDown(controls_->allButtons), QStringList());

    // The board: visited cells uncovered, exactly the unvisited real
    // neighbours of the last cell offered.
    for (CellNo k = 1; k <= CellCount; ++k) {
        const QPushButton* button = controls_->buttons[k];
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
    QCOMPARE(controls_->models[1]->rowCount(), 256);
    const int steps = static_cast<int>(e.path.size());
    if (steps > 0)
        CheckStepRow(steps);
    if (steps < 256)
        CheckStepRow(steps + 1);
    if (QTest::currentTestFailed())
        return;
    shown_.max = controls_->labels[2]->text().toLongLong();
    shown_.reached.reset();
    if (e.Started())
        shown_.reached = controls_->models[1]->index(steps - 1, 2).data().toString().toLongLong();

    QCOMPARE(controls_->startButton->isEnabled(), !e.Started());
    QCOMPARE(controls_->labels[1]->text(), e.label1);
    QCOMPARE(controls_->labels[2]->text(), e.maxText);
    QCOMPARE(controls_->labels[3]->text(), e.minText);
    QCOMPARE(controls_->statusMax->text(), e.maxText);
    QCOMPARE(controls_->statusMin->text(), e.minText);
    if (e.Started()) {
        const Height reachedHeight = e.heights[e.path.back()];
        QCOMPARE(controls_->labels[4]->text(), Number(e.max - reachedHeight));
        QCOMPARE(controls_->labels[5]->text(), PercentText(ReferenceAverages::Percent(reachedHeight, e.max), separator_));
    } else {
        QCOMPARE(controls_->labels[4]->text(), QStringLiteral("?"));
        QCOMPARE(controls_->labels[5]->text(), QStringLiteral("?"));
    }

    // The profiles: one row each (the grid keeps at least its 99 rows), the
    // averages as the test works them out. Older rows are read in turn.
    const int filed = static_cast<int>(e.filed.size());
    QCOMPARE(controls_->models[2]->rowCount(), std::max(99, filed));
    if (filed > 0) {
        CheckFiledRow(filed);
        CheckFiledRow(rotatingRow_);
        rotatingRow_ = rotatingRow_ % filed + 1;
    }
    if (filed < controls_->models[2]->rowCount())
        QCOMPARE(controls_->models[2]->index(filed, 0).data().toString(), QString());
    QCOMPARE(controls_->labels[6]->text(), e.averageDistance);
    QCOMPARE(controls_->labels[7]->text(), e.averagePercent);
}

// Everything the window shows: the heights handed in on the board, in
// ListBox1 and StringGrid1, the extremes' cells in ListBox2 and ListBox3,
// every cell and every row of the step table.
void SoakTest::CheckEverything()
{
    CheckState(0);
    if (QTest::currentTestFailed())
        return;
    const SoakExpectation& e = expected_;
    QCOMPARE(controls_->lists[0]->count(), CellCount);
    for (CellNo k = 1; k <= CellCount; ++k) {
        CheckCell(k);
        const QString& height = e.heightTexts[k];
        if (!Shows(controls_->lists[0]->item(k - 1)->text(), height, [k] { return QStringLiteral("ListBox1 item %1").arg(k); })
            || !Shows(controls_->models[0]->index(k - 1, 0).data().toString(), numberTexts_[k],
                      [k] { return QStringLiteral("StringGrid1 row %1, column 0").arg(k); })
            || !Shows(controls_->models[0]->index(k - 1, 1).data().toString(), height,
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
    QCOMPARE(ListItems(controls_->lists[1]), highest);
    QCOMPARE(ListItems(controls_->lists[2]), lowest);
    for (int row = 1; row <= 256; ++row) {
        CheckStepRow(row);
        if (QTest::currentTestFailed())
            return;
    }
    if (e.Started())
        QCOMPARE(controls_->models[1]->index(0, 1).data().toString(), QStringLiteral("120"));
}

// Cell k: its height where it shows, its number, its colour (the start cell
// green while walked).
void SoakTest::CheckCell(CellNo k)
{
    const SoakExpectation& e = expected_;
    if (!Shows(ShownHeight(*controls_->buttons[k], *controls_->panels[k]), e.heightTexts[k],
               [k] { return QStringLiteral("cell %1's height").arg(k); })
        || !Shows(controls_->numbers[k]->text(), numberTexts_[k], [k] { return QStringLiteral("CellLabel%1").arg(k); }))
        return;
    const QColor colour = k == StartCell && e.visited[k] ? QColor(0, 128, 0) : QColor(255, 0, 0);
    const QColor shown = controls_->panels[k]->palette().color(QPalette::WindowText);
    if (shown != colour)
        QFAIL(qPrintable(QStringLiteral("CellPanel%1 is %2, expected %3").arg(k).arg(shown.name(), colour.name())));
}

// The step table's row: filled with the step to the path's cell, or empty
// past the last step.
void SoakTest::CheckStepRow(int row)
{
    const SoakExpectation& e = expected_;
    const bool filled = row <= static_cast<int>(e.path.size());
    const CellNo k = filled ? e.path[static_cast<std::size_t>(row - 1)] : 0;
    const std::array<QString, 3> wanted = filled ? std::array{numberTexts_[row], numberTexts_[k], e.heightTexts[k]}
                                                 : std::array<QString, 3>{};
    for (int column = 0; column < 3; ++column) {
        if (!Shows(controls_->models[1]->index(row - 1, column).data().toString(), wanted[static_cast<std::size_t>(column)],
                   [row, column] { return QStringLiteral("StringGrid2 row %1, column %2").arg(row).arg(column); }))
            return;
    }
}

void SoakTest::randomSession()
{
    std::uint64_t seed = 0;
    long events = 0;
    try {
        seed = SeedFromEnvironment();
        events = EventsFromEnvironment();
    } catch (const std::invalid_argument& refused) {
        QFAIL(refused.what());
    }
    qInfo("soak seed: %llu (SOAK_SEED=%llu replays this run), %ld events", static_cast<unsigned long long>(seed),
          static_cast<unsigned long long>(seed), events);
    random_.seed(seed);
    heights_ = std::make_unique<SoakHeights>(random_());
    separator_ = random_() % 2 == 0 ? QStringLiteral(".") : QStringLiteral(",");
    form_ = std::make_unique<MainWindow>(*heights_, [this] { return separator_; });
    QVERIFY(ShowActive(*form_));
    controls_ = std::make_unique<SoakControls>(*form_);
    events_ = std::make_unique<SoakEvents>(random_, *form_, *controls_, expected_);

    // A message box from a failing handler would wait for a click: note it
    // and close it, so that the test reports it instead of hanging.
    QTimer modalWatch;
    connect(&modalWatch, &QTimer::timeout, this, [this] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            modalTexts_ << (box != nullptr ? box->text() : modal->objectName());
            modal->close();
        }
    });
    modalWatch.start(50);

    QCOMPARE(heights_->Count(), std::size_t{1});
    for (int n = 0; n <= CellCount; ++n)
        numberTexts_[n] = Number(n);
    expected_.NewTerrain(heights_->Latest());
    terrainsSeen_ = 1;
    CheckEverything();
    QVERIFY(!QTest::currentTestFailed());

    QElapsedTimer clock;
    clock.start();
    long sent = 0;
    long leftOut = 0;
    for (event_ = 1; sent < events; ++event_) {
        const std::optional<SentEvent> event = events_->SendRandom();
        if (!event) {
            ++leftOut;
            continue;
        }
        ++sent;
        QCoreApplication::processEvents();
        // QTest hands its events to notify() directly, outside any event
        // loop, so what the handlers leave to deleteLater (Qt's layouts
        // start and drop an animation whenever the window lays itself out)
        // would wait for a loop that never comes, and the queue every later
        // event passes through would grow with the run. A running program's
        // loop deletes them here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        recent_.push_back(QStringLiteral("%1: %2").arg(event_).arg(event->what));
        if (recent_.size() > static_cast<std::size_t>(FullCheckInterval))
            recent_.pop_front();
        const Action& expected = event->expected;
        TakeEffect(expected, event->what);
        // The window did what was expected, if anything: a new terrain
        // changed all it shows, a start or a step the cell it reached.
        if (!QTest::currentTestFailed()) {
            if (expected.kind == Action::NewTerrain || sent % FullCheckInterval == 0 || sent == events)
                CheckEverything();
            else
                CheckState(expected.kind == Action::Start  ? StartCell
                                    : expected.kind == Action::Step ? expected.cell
                                                                    : 0);
        }
        if (QTest::currentTestFailed()) {
            qWarning("soak seed %llu failed at event %ld; the last events were:",
                     static_cast<unsigned long long>(seed), event_);
            for (const QString& line : recent_)
                qWarning("  %s", qPrintable(line));
            return;
        }
    }
    qInfo("%ld events sent (%ld drawn and left out) in %lld ms: %ld walks started, %ld steps (longest walk %zu "
          "cells), %ld profiles closed, %ld events without effect",
          sent, leftOut, static_cast<long long>(clock.elapsed()), actions_[Action::Start], actions_[Action::Step],
          longestWalk_, actions_[Action::NewTerrain], actions_[Action::None]);
    CheckFiledRows();
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
