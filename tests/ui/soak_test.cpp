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

#include "soak_expectation.h"
#include "support/reference_averages.h"
#include "support/settings.h"
#include "support/test_window.h"
#include "support/window_controls.h"

#include "logic/number_text.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QListWidget>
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
#include <set>
#include <stdexcept>
#include <string>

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

// What an event should do, judged from its receiver before it is sent.
struct Action {
    enum Kind { None, Start, Step, NewTerrain } kind = None;
    CellNo cell = 0;

    bool operator==(const Action&) const = default;
};

QString Describe(const Action& action)
{
    switch (action.kind) {
    case Action::None: return QStringLiteral("nothing");
    case Action::Start: return QStringLiteral("start");
    case Action::Step: return QStringLiteral("step to %1").arg(action.cell);
    case Action::NewTerrain: return QStringLiteral("new profile");
    }
    return {};
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomSession();

private:
    void Bind();
    bool IsCellButton(const QWidget* widget, CellNo* k = nullptr) const;
    Action ExpectFromClick(QWidget* target) const;
    Action ExpectFromKey(QWidget* focus, Qt::Key key) const;
    void SendRandomEvent(Action& expected, QString& what);
    void TakeEffect(const Action& expected, const QString& what);
    // What any event may change, and the cell `reached` (0: none).
    void CheckState(CellNo reached);
    void CheckEverything();
    void CheckCell(CellNo k);
    void CheckStepRow(int row);
    void CheckFiledRow(int r);

    std::mt19937_64 random_;
    std::unique_ptr<SoakHeights> heights_;
    std::unique_ptr<MainWindow> form_;
    QString separator_;
    SoakExpectation expected_;
    // Read from the window after the last event (and checked there): the
    // maximum and the height of the cell reached last, none before a walk.
    struct {
        Height max = 0;
        std::optional<Height> reached;
    } shown_;
    std::size_t terrainsSeen_ = 0;
    int closeWeight_ = 4;
    int rotatingRow_ = 1;
    long event_ = 0;
    std::array<long, 4> actions_{}; // by Action::Kind
    std::size_t longestWalk_ = 0;
    std::deque<QString> recent_;
    QStringList modalTexts_;
    std::array<QString, CellCount + 1> numberTexts_; // 0..256, made once

    QList<QAbstractButton*> allButtons_;
    std::array<ui::CellButton*, CellCount + 1> buttons_{};
    std::array<QLabel*, CellCount + 1> panels_{};
    std::array<QLabel*, CellCount + 1> numbers_{};
    QPushButton* closeButton_ = nullptr;
    QPushButton* newTerrainButton_ = nullptr;
    QPushButton* startButton_ = nullptr;
    std::array<QLabel*, 8> labels_{}; // Label1..Label7 at their numbers
    QLabel* statusMax_ = nullptr;
    QLabel* statusMin_ = nullptr;
    std::array<QListWidget*, 3> lists_{};
    std::array<QTableView*, 3> grids_{};
    std::array<const QAbstractItemModel*, 3> models_{};
};

void SoakTest::Bind()
{
    MainWindow& form = *form_;
    for (CellNo k = 1; k <= CellCount; ++k) {
        buttons_[k] = Find<ui::CellButton>(form, QStringLiteral("CellButton%1").arg(k));
        panels_[k] = Find<QLabel>(form, QStringLiteral("CellPanel%1").arg(k));
        numbers_[k] = Find<QLabel>(form, QStringLiteral("CellLabel%1").arg(k));
    }
    allButtons_ = form.findChildren<QAbstractButton*>();
    closeButton_ = Find<QPushButton>(form, "BitBtn1");
    newTerrainButton_ = Find<QPushButton>(form, "BitBtn2");
    startButton_ = Find<QPushButton>(form, "BitBtn3");
    for (int i = 1; i <= 7; ++i)
        labels_[i] = Find<QLabel>(form, QStringLiteral("Label%1").arg(i));
    statusMax_ = Find<QLabel>(form, "StatusPanel1");
    statusMin_ = Find<QLabel>(form, "StatusPanel3");
    for (int i = 0; i < 3; ++i) {
        lists_[i] = Find<QListWidget>(form, QStringLiteral("ListBox%1").arg(i + 1));
        grids_[i] = Find<QTableView>(form, QStringLiteral("StringGrid%1").arg(i + 1));
        models_[i] = grids_[i]->model();
    }
}

bool SoakTest::IsCellButton(const QWidget* widget, CellNo* k) const
{
    const auto* button = qobject_cast<const QPushButton*>(widget);
    if (button == nullptr || !button->objectName().startsWith(QStringLiteral("CellButton")))
        return false;
    if (k != nullptr)
        *k = button->objectName().mid(10).toInt();
    return true;
}

Action SoakTest::ExpectFromClick(QWidget* target) const
{
    CellNo k = 0;
    if (IsCellButton(target, &k))
        return expected_.Offered(k) ? Action{Action::Step, k} : Action{};
    if (target == newTerrainButton_)
        return {Action::NewTerrain};
    if (target == startButton_)
        return expected_.Started() ? Action{} : Action{Action::Start};
    return {};
}

Action SoakTest::ExpectFromKey(QWidget* focus, Qt::Key key) const
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter || key == Qt::Key_Space) {
        if (qobject_cast<QPushButton*>(focus) != nullptr)
            return ExpectFromClick(focus);
    }
    const bool listOrGrid = std::find(lists_.begin(), lists_.end(), focus) != lists_.end()
        || std::find(grids_.begin(), grids_.end(), focus) != grids_.end();
    if (enter && listOrGrid && !expected_.Started())
        return {Action::Start};
    return {};
}

void SoakTest::SendRandomEvent(Action& expected, QString& what)
{
    MainWindow& form = *form_;
    auto chance = [this](int percent) { return std::uniform_int_distribution<int>(0, 99)(random_) < percent; };
    auto pointIn = [this, &form](QWidget* widget) {
        const QRect area = widget->rect();
        const QPoint local(std::uniform_int_distribution<int>(0, area.width() - 1)(random_),
                           std::uniform_int_distribution<int>(0, area.height() - 1)(random_));
        return widget->mapTo(&form, local);
    };

    const int kind = std::uniform_int_distribution<int>(0, 99)(random_);
    if (kind < 70) {
        // A click: somewhere on the window, or aimed at the controls that act.
        QPoint point;
        const int aim = std::uniform_int_distribution<int>(0, 99)(random_);
        std::vector<QPushButton*> offered;
        for (CellNo k = 1; k <= CellCount; ++k) {
            if (buttons_[k]->isVisible() && buttons_[k]->isEnabled())
                offered.push_back(buttons_[k]);
        }
        if (aim < 55) {
            if (!offered.empty())
                point = pointIn(offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(random_)]);
            else // no walk yet, or stuck: BitBtn3 starts one, a disabled one does nothing
                point = pointIn(chance(30) ? startButton_ : buttons_[std::uniform_int_distribution<int>(1, CellCount)(random_)]);
        } else if (aim < 55 + (offered.empty() && expected_.Started() ? 12 : closeWeight_)) {
            point = pointIn(newTerrainButton_);
        } else if (aim < 70) {
            point = pointIn(startButton_);
        } else if (aim < 78) {
            point = pointIn(buttons_[std::uniform_int_distribution<int>(1, CellCount)(random_)]);
        } else {
            point = pointIn(&form);
        }
        QWidget* target = form.childAt(point);
        if (target == nullptr)
            target = &form;
        // Never a click on the close button.
        if (target == closeButton_ || closeButton_->isAncestorOf(target)) {
            what = QStringLiteral("(no click on BitBtn1)");
            return;
        }
        expected = ExpectFromClick(target);
        what = QStringLiteral("click %1 at %2,%3").arg(target->objectName(), Number(point.x()), Number(point.y()));
        if (target->objectName().isEmpty())
            what += QStringLiteral(" (%1 in %2)").arg(QString::fromLatin1(target->metaObject()->className()),
                                                      target->parentWidget() ? target->parentWidget()->objectName()
                                                                             : QString());
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&form, point));
        return;
    }

    // A key, to the focused control. Enter and Space there would press
    // BitBtn1 and C presses it from buttons and grids, so those are left out.
    static constexpr std::array keys{Qt::Key_Tab,  Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
                                     Qt::Key_Space, Qt::Key_Escape, Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,
                                     Qt::Key_Down,  Qt::Key_C};
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        focus = &form;
    const Qt::Key key = keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random_)];
    const bool presses = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    const bool onList = std::find(lists_.begin(), lists_.end(), focus) != lists_.end();
    if ((presses && focus == closeButton_) || (key == Qt::Key_C && !onList)) {
        what = QStringLiteral("(key left out on %1)").arg(focus->objectName());
        return;
    }
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (key == Qt::Key_Backtab)
        modifiers = Qt::ShiftModifier;
    else if (key == Qt::Key_Enter)
        modifiers = Qt::KeypadModifier;
    else if (key == Qt::Key_C && chance(50))
        modifiers = Qt::ShiftModifier;
    expected = ExpectFromKey(focus, key);
    what = QStringLiteral("key %1 (mod %2) to %3")
               .arg(QKeySequence(key).toString(), Number(modifiers.toInt()),
                    focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                                  : focus->objectName());
    QTest::keyClick(focus, key, modifiers);
}

// Works out from the widgets what the event did, checks that it is what its
// receiver should have done, and moves the expectation along.
void SoakTest::TakeEffect(const Action& expected, const QString& what)
{
    Action seen;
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
            for (int r = 1; r <= filed; ++r) {
                CheckFiledRow(r);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        // Walks of different lengths: some profiles close early, some run
        // until no neighbour is left.
        static constexpr std::array weights{1, 3, 12};
        closeWeight_ = weights[std::uniform_int_distribution<std::size_t>(0, weights.size() - 1)(random_)];
    } else if (!expected_.Started() && !models_[1]->index(0, 1).data().toString().isEmpty()) {
        seen = {Action::Start};
        expected_.Reach(StartCell);
    } else if (expected_.Started() && expected_.path.size() < CellCount) {
        const QString cell = models_[1]->index(static_cast<int>(expected_.path.size()), 1).data().toString();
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
    const QAbstractItemModel* model = models_[2];
    QStringList row;
    for (int column = 0; column < 3; ++column)
        row << model->index(r - 1, column).data().toString();
    QCOMPARE(row, expected_.FiledRow(r, separator_));
}

void SoakTest::CheckState(CellNo reached)
{
    MainWindow& form = *form_;
    const SoakExpectation& e = expected_;
    QVERIFY2(form.isVisible(), "the window closed");
    if (!modalTexts_.isEmpty())
        QFAIL(qPrintable(QStringLiteral("a message box appeared: ") + modalTexts_.join('|')));
    // No click still to come that the next event would be blamed for.
    QCOMPARE(ButtonsHeldDown(allButtons_), QStringList());

    // The board: visited cells uncovered, exactly the unvisited real
    // neighbours of the last cell offered.
    for (CellNo k = 1; k <= CellCount; ++k) {
        const QPushButton* button = buttons_[k];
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
    QCOMPARE(models_[1]->rowCount(), 256);
    const int steps = static_cast<int>(e.path.size());
    if (steps > 0)
        CheckStepRow(steps);
    if (steps < 256)
        CheckStepRow(steps + 1);
    if (QTest::currentTestFailed())
        return;
    shown_.max = labels_[2]->text().toLongLong();
    shown_.reached.reset();
    if (e.Started())
        shown_.reached = models_[1]->index(steps - 1, 2).data().toString().toLongLong();

    QCOMPARE(startButton_->isEnabled(), !e.Started());
    QCOMPARE(labels_[1]->text(), e.label1);
    QCOMPARE(labels_[2]->text(), e.maxText);
    QCOMPARE(labels_[3]->text(), e.minText);
    QCOMPARE(statusMax_->text(), e.maxText);
    QCOMPARE(statusMin_->text(), e.minText);
    if (e.Started()) {
        const Height reachedHeight = e.heights[e.path.back()];
        QCOMPARE(labels_[4]->text(), Number(e.max - reachedHeight));
        QCOMPARE(labels_[5]->text(), PercentText(ReferenceAverages::Percent(reachedHeight, e.max), separator_));
    } else {
        QCOMPARE(labels_[4]->text(), QStringLiteral("?"));
        QCOMPARE(labels_[5]->text(), QStringLiteral("?"));
    }

    // The profiles: one row each (the grid keeps at least its 99 rows), the
    // averages as the test works them out. Older rows are read in turn.
    const int filed = static_cast<int>(e.filed.size());
    QCOMPARE(models_[2]->rowCount(), std::max(99, filed));
    if (filed > 0) {
        CheckFiledRow(filed);
        CheckFiledRow(rotatingRow_);
        rotatingRow_ = rotatingRow_ % filed + 1;
    }
    if (filed < models_[2]->rowCount())
        QCOMPARE(models_[2]->index(filed, 0).data().toString(), QString());
    QCOMPARE(labels_[6]->text(), e.averageDistance);
    QCOMPARE(labels_[7]->text(), e.averagePercent);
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
    QCOMPARE(lists_[0]->count(), CellCount);
    for (CellNo k = 1; k <= CellCount; ++k) {
        CheckCell(k);
        const QString& height = e.heightTexts[k];
        if (!Shows(lists_[0]->item(k - 1)->text(), height, [k] { return QStringLiteral("ListBox1 item %1").arg(k); })
            || !Shows(models_[0]->index(k - 1, 0).data().toString(), numberTexts_[k],
                      [k] { return QStringLiteral("StringGrid1 row %1, column 0").arg(k); })
            || !Shows(models_[0]->index(k - 1, 1).data().toString(), height,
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
    QCOMPARE(ListItems(lists_[1]), highest);
    QCOMPARE(ListItems(lists_[2]), lowest);
    for (int row = 1; row <= 256; ++row) {
        CheckStepRow(row);
        if (QTest::currentTestFailed())
            return;
    }
    if (e.Started())
        QCOMPARE(models_[1]->index(0, 1).data().toString(), QStringLiteral("120"));
}

// Cell k: its height where it shows, its number, its colour (the start cell
// green while walked).
void SoakTest::CheckCell(CellNo k)
{
    const SoakExpectation& e = expected_;
    if (!Shows(ShownHeight(*buttons_[k], *panels_[k]), e.heightTexts[k],
               [k] { return QStringLiteral("cell %1's height").arg(k); })
        || !Shows(numbers_[k]->text(), numberTexts_[k], [k] { return QStringLiteral("CellLabel%1").arg(k); }))
        return;
    const QColor colour = k == StartCell && e.visited[k] ? QColor(0, 128, 0) : QColor(255, 0, 0);
    const QColor shown = panels_[k]->palette().color(QPalette::WindowText);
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
        if (!Shows(models_[1]->index(row - 1, column).data().toString(), wanted[static_cast<std::size_t>(column)],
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
    Bind();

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
        Action expected;
        QString what;
        SendRandomEvent(expected, what);
        if (what.startsWith('(')) {
            ++leftOut; // nothing was sent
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
        recent_.push_back(QStringLiteral("%1: %2").arg(event_).arg(what));
        if (recent_.size() > static_cast<std::size_t>(FullCheckInterval))
            recent_.pop_front();
        TakeEffect(expected, what);
        // The window did what was expected, if anything: a new terrain
        // changed all it shows, a start or a step the cell it reached.
        if (!QTest::currentTestFailed()) {
            if (expected.kind == Action::NewTerrain || sent % FullCheckInterval == 0 || sent == events)
                CheckEverything();
            else
                CheckState(expected.kind == Action::Start ? StartCell : expected.kind == Action::Step ? expected.cell : 0);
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
    for (int r = 1; r <= static_cast<int>(expected_.filed.size()); ++r)
        CheckFiledRow(r);
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
