// The lesson table (tests/lessons/lessons.json) played on the real window:
// real mouse and key events to the focused control, what a screen reader
// is told heard from the accessibility events, the question before closing
// seen and answered inside its own event loop. The page plays the same
// table (web/tests/lessons.test.cjs).

#include "logic/terrain.h"
#include "support/close_question.h"
#include "support/lesson_table.h"
#include "support/spoken.h"
#include "support/test_window.h"
#include "support/window_controls.h"

#include <QApplication>
#include <QtTest>

#include <memory>
#include <optional>

using namespace greedy;
using namespace greedy::testing;

namespace {

// The table's seed, as "--seed" draws it: the terrains one after the
// other. No lesson files more profiles than this.
constexpr int SeededTerrainCount = 8;

// One source runs on through all terrains: the second begins with draw CellCount + 1. Drawing in
// any other order would give the lessons other heights than the seed stands for.
std::vector<TerrainHeights> SeededTerrains(std::uint64_t seed)
{
    RandomHeights source(seed);
    std::vector<TerrainHeights> terrains(SeededTerrainCount);
    for (TerrainHeights& terrain : terrains) {
        for (int k = 0; k < CellCount; ++k)
            terrain.push_back(source.NextHeight());
    }
    return terrains;
}

struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Names must match exactly, case included: "c" is the bare key, "Alt+C" the one with the modifier.
// An unknown name throws, so a lesson cannot pass with a key that was never pressed.
KeyStroke DesktopKey(const QString& name)
{
    // Qt reports Shift+Tab as Key_Backtab and the keypad's Enter as Key_Enter with KeypadModifier,
    // so neither can be written as Key_Tab or Key_Return.
    static const QHash<QString, KeyStroke> keys{
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
        {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Space", {Qt::Key_Space, Qt::NoModifier}},
        {"Return", {Qt::Key_Return, Qt::NoModifier}},
        {"keypad Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
        {"Esc", {Qt::Key_Escape, Qt::NoModifier}},
        {"c", {Qt::Key_C, Qt::NoModifier}},
        {"Alt+C", {Qt::Key_C, Qt::AltModifier}},
        {"F5", {Qt::Key_F5, Qt::NoModifier}},
    };
    const auto found = keys.find(name);
    if (found == keys.end())
        throw std::logic_error("no desktop key for " + name.toStdString());
    return *found;
}

// The step's answer to the question; Esc, the question's escape route,
// where the lesson expects none, so that it goes on to say so.
QuestionAnswerer::Answer AnswerOf(const LessonStep& step)
{
    if (!step.answerClick.isEmpty())
        return QuestionAnswerer::Click(step.answerClick);
    const KeyStroke stroke = DesktopKey(step.answerKey.isEmpty() ? QStringLiteral("Esc") : step.answerKey);
    return QuestionAnswerer::Key(stroke.key, stroke.modifiers);
}

// A null text prints as none without quotes, an empty one as a pair of quotes, so a message tells
// the two apart.
QString Quoted(const QString& text) { return text.isNull() ? QStringLiteral("none") : '"' + text + '"'; }
// The texts 3 and 17 print as ["3", "17"], and an empty list as [], which differs from a list
// holding one empty text.
QString Quoted(const QStringList& texts)
{
    QStringList quoted;
    for (const QString& text : texts)
        quoted << '"' + text + '"';
    return '[' + quoted.join(", ") + ']';
}

// Collects what differs from the lesson, as "what: seen ..., expected ...".
class Differences {
public:
    // Both sides must have the same type, one that Quoted() can print. QString's comparison takes
    // null and empty as equal, so the two differ in the message only, never in the verdict.
    template <typename T>
    void Compare(const QString& what, const T& seen, const T& expected)
    {
        if (seen != expected)
            lines_ << QStringLiteral("%1: %2, expected %3").arg(what, Quoted(seen), Quoted(expected));
    }
    void Add(const QString& line) { lines_ << line; }
    bool Any() const { return !lines_.isEmpty(); }
    QString Text() const { return lines_.join(QStringLiteral("; ")); }

private:
    QStringList lines_;
};

// Turns cell numbers into texts so that Compare() can print them. The order is kept, so 3, 17 and
// 17, 3 count as different.
QStringList CellNames(const QList<int>& cells)
{
    QStringList names;
    for (const int k : cells)
        names << QString::number(k);
    return names;
}

} // namespace

// Qt Test calls initTestCase() before play_data(), so the table is there when each lesson becomes
// a data row. Every row gets a new window and listener from init(). play() hands the steps to
// PlayStep() in turn and stops at the first that differs, since later steps build on the state it
// should have left.
class LessonTableDesktop : public QObject {
    Q_OBJECT

private slots:
    // GREEDY_LESSONS names another table, as for the page's player.
    void initTestCase()
    {
        try {
            table_ = ReadLessonTable(qEnvironmentVariable("GREEDY_LESSONS", QStringLiteral(GREEDY_LESSONS_FILE)));
        } catch (const std::runtime_error& refused) {
            // A failure here makes Qt Test skip the lessons, so a table that cannot be read shows
            // up once, with its reason.
            QFAIL(refused.what());
        }
    }

    void init()
    {
        // Copied into the callable, which the window may call after init() has returned. Texts
        // then follow the table's separator, not the one of the machine.
        const QString separator = table_.decimalSeparator;
        window_.emplace(SeededTerrains(table_.seed), [separator] { return separator; });
        QVERIFY(window_->ShowActive());
        // Made once the window is active and dropped before it in cleanup(), so it listens only
        // while the window stands.
        listener_ = std::make_unique<SpeechListener>();
    }
    void cleanup()
    {
        listener_.reset();
        window_.reset();
    }

    void play_data()
    {
        QTest::addColumn<int>("lesson");
        for (std::size_t i = 0; i < table_.lessons.size(); ++i)
            QTest::newRow(qPrintable(table_.lessons[i].name)) << static_cast<int>(i);
    }

    void play()
    {
        QFETCH(int, lesson);
        const Lesson& played = table_.lessons[static_cast<std::size_t>(lesson)];
        for (std::size_t i = 0; i < played.steps.size(); ++i) {
            const QString failure = PlayStep(played.steps[i]);
            if (!failure.isEmpty()) {
                QFAIL(qPrintable(QStringLiteral("lesson '%1', step %2 of %3 (in the table %4; %5): %6")
                                     .arg(played.name)
                                     .arg(i + 1)
                                     .arg(played.steps.size())
                                     .arg(played.steps[i].origin, played.steps[i].Action(), failure)));
            }
        }
        // Draws() is held against single heights, hence the factor CellCount. A lesson needing a
        // ninth terrain fails here even if its steps matched.
        QVERIFY2(window_->heights.Draws() <= static_cast<long>(SeededTerrainCount) * CellCount,
                 "the lesson drew more terrains than were prepared");
    }

private:
    // Plays `step` and returns what differs from it; empty where nothing does.
    QString PlayStep(const LessonStep& step)
    {
        ui::MainWindow& form = window_->form;
        // setFocus() has no effect on a disabled control, for instance, so the result is read
        // back. Otherwise the step's key would go to another control and the message would point
        // at the wrong cause.
        if (!step.focusOn.isEmpty()) {
            Find<QWidget>(form, step.focusOn)->setFocus();
            if (FocusedName() != step.focusOn)
                return QStringLiteral("the focus stays on %1 instead").arg(Quoted(FocusedName()));
        }
        // A list of focus names repeats the step's action: three names mean three presses, each
        // checked in full and against its own name. Without a list there is one press.
        const int presses = step.focusAfterEach.isEmpty() ? 1 : static_cast<int>(step.focusAfterEach.size());
        for (int press = 0; press < presses; ++press) {
            // Throws away what was said before this press, including what setting the focus above
            // caused, so that Check() hears this press alone.
            listener_->Take();
            // Has to exist before Act(): the question runs its own event loop inside that call,
            // and nothing after it runs until the question is answered.
            const QuestionAnswerer answerer(AnswerOf(step));
            Act(step);
            // Nothing held down: no animated click (Alt+C) is still to come,
            // so what the window shows now is the step's whole effect.
            if (!QTest::qWaitFor([&form] { return ButtonsHeldDown(form).isEmpty(); }, 5000))
                return QStringLiteral("a button stays held down");
            // The offscreen platform has no window manager to hand the
            // activation back to the window once the question is gone.
            if (answerer.Seen().asked && form.isVisible() && !ShowActive(form))
                return QStringLiteral("the window is not active again after the question");
            // Comes after the activation and before the comparison, so that what either the action
            // or the activation left in the queue has taken effect.
            if (!DeliverQueuedEvents())
                return QStringLiteral("the window never settles");

            Differences differences;
            Check(step, answerer.Seen(), differences);
            if (!step.focusAfterEach.isEmpty())
                differences.Compare(QStringLiteral("focus"), FocusedName(), step.focusAfterEach[press]);
            if (differences.Any() && presses == 1)
                return differences.Text();
            if (differences.Any())
                return QStringLiteral("press %1 of %2: %3").arg(press + 1).arg(presses).arg(differences.Text());
        }
        return {};
    }

    // A click takes precedence over a key. A step with neither does nothing, and only the state is
    // checked.
    void Act(const LessonStep& step)
    {
        ui::MainWindow& form = window_->form;
        if (!step.click.isEmpty()) {
            QTest::mouseClick(Find<QWidget>(form, step.click), Qt::LeftButton);
        } else if (!step.key.isEmpty()) {
            const KeyStroke stroke = DesktopKey(step.key);
            // With no control focused the key goes to the window itself, so the step still sends
            // it.
            if (QWidget* focused = QApplication::focusWidget())
                QTest::keyClick(focused, stroke.key, stroke.modifiers);
            else
                QTest::keyClick(form.windowHandle(), stroke.key, stroke.modifiers);
        }
    }

    // Gathers all differences instead of stopping at the first. Question and speech come first
    // because they can be checked even when the step has closed the window; the rest needs it
    // open.
    void Check(const LessonStep& step, const QuestionSeen& seen, Differences& differences)
    {
        ui::MainWindow& form = window_->form;
        // True if just one side has a question. If none was seen, the step must hold one, so its
        // text can be read in the second choice.
        if (step.asked.has_value() != seen.asked) {
            differences.Add(seen.asked ? QStringLiteral("asked \"%1\", expected no question").arg(seen.text)
                                       : QStringLiteral("no question, expected \"%1\"").arg(step.asked->text));
        } else if (step.asked) {
            differences.Compare(QStringLiteral("question"), seen.text, step.asked->text);
            // Buttons and focus are optional in a lesson; what it leaves out is not compared.
            if (step.asked->buttons)
                differences.Compare(QStringLiteral("question's buttons"), seen.buttons, *step.asked->buttons);
            if (step.asked->focus)
                differences.Compare(QStringLiteral("question's focus"), seen.focused, *step.asked->focus);
            if (seen.leftOpen)
                differences.Add(QStringLiteral("the question is still open after the answer"));
        }
        // A step without `said` demands silence, and one with it exactly one announcement: a
        // second one fails the step too.
        differences.Compare(QStringLiteral("said"), listener_->Take(),
                            step.said.isEmpty() ? QStringList() : QStringList{step.said});
        if (form.isVisible() != step.open) {
            differences.Add(step.open ? QStringLiteral("the program has ended")
                                      : QStringLiteral("the program is still open"));
            return;
        }
        // The window is closed as expected, so there are no controls left to compare.
        if (!step.open)
            return;
        // checksFocus tells a lesson that wants no focus from one that says nothing about it. The
        // empty name becomes null so that the message reads none.
        if (step.checksFocus)
            differences.Compare(QStringLiteral("focus"), FocusedName(), step.focus.isEmpty() ? QString() : step.focus);
        for (const ShownProbe& probe : step.shown)
            CheckShown(probe, differences);
        // An empty list is a demand that no cell be offered; only a missing one skips the check.
        if (step.offered) {
            QList<int> offered;
            for (const CellNo k : OfferedCells(form))
                offered << k;
            differences.Compare(QStringLiteral("offered"), CellNames(offered), CellNames(*step.offered));
        }
    }

    void CheckShown(const ShownProbe& probe, Differences& differences)
    {
        ui::MainWindow& form = window_->form;
        switch (probe.what) {
        case ShownProbe::What::Text:
            differences.Compare(probe.Name(), LabelText(form, probe.control), probe.text);
            break;
        case ShownProbe::What::Row:
            differences.Compare(probe.Name(), GridRow(form, probe.control, probe.row), probe.texts);
            break;
        case ShownProbe::What::Items:
            differences.Compare(probe.Name(), ListItems(form, probe.control), probe.texts);
            break;
        case ShownProbe::What::Enabled: {
            const bool enabled = Find<QWidget>(form, probe.control)->isEnabled();
            // Names only the state seen, as the expected one can only be the opposite.
            if (enabled != probe.enabled)
                differences.Add(QStringLiteral("%1: %2").arg(probe.control, enabled ? "enabled" : "disabled"));
            break;
        }
        }
    }

    // The focused control's name; null where no control holds the focus.
    static QString FocusedName()
    {
        const QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr)
            return {};
        // A control without a name is given by its class, so that it is not mistaken for no focus
        // at all.
        return focused->objectName().isEmpty() ? QString::fromLatin1(focused->metaObject()->className())
                                               : focused->objectName();
    }

    LessonTable table_;
    std::optional<TestWindow> window_;
    // Declared after window_, so it is also destroyed before it if cleanup() has not run.
    std::unique_ptr<SpeechListener> listener_;
};

QTEST_MAIN(LessonTableDesktop)
#include "lesson_table_desktop.moc"
