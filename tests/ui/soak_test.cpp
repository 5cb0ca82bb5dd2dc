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

#include "soak_checks.h"
#include "soak_controls.h"
#include "soak_events.h"
#include "soak_expectation.h"
#include "support/settings.h"
#include "support/test_window.h"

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

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomSession();

private:
    void TakeEffect(const Action& expected, const QString& what);

    std::mt19937_64 random_;
    std::unique_ptr<SoakHeights> heights_;
    std::unique_ptr<MainWindow> form_;
    QString separator_;
    SoakExpectation expected_;
    std::unique_ptr<SoakControls> controls_;
    std::unique_ptr<SoakEvents> events_;
    std::unique_ptr<SoakChecks> checks_;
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
        expected_.File(checks_->ShownReached(), checks_->ShownMax(), separator_);
        expected_.NewTerrain(heights_->Latest());
        terrainsSeen_ = heights_->Count();
        // Every profile keeps its row: all of them are read again whenever
        // their number doubles (CheckState reads the newest and one in turn
        // after every event), so that a long run reads each row a few times
        // rather than once per later profile.
        const int filed = static_cast<int>(expected_.filed.size());
        if ((filed & (filed - 1)) == 0) {
            checks_->CheckFiledRows();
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
    checks_ = std::make_unique<SoakChecks>(*form_, *controls_, expected_, separator_, modalTexts_);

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
    expected_.NewTerrain(heights_->Latest());
    terrainsSeen_ = 1;
    checks_->CheckEverything();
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
                checks_->CheckEverything();
            else
                checks_->CheckState(expected.kind == Action::Start  ? StartCell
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
    checks_->CheckFiledRows();
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
