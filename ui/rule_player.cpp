/*
 * Plays the greedy rule's moves from menu entries and their shortcuts, singly or on a timer,
 * through a callback that returns false when no move was made. RunToEnd makes the first move and
 * Tick the later ones. During a run an event filter on the whole application intercepts keys and
 * clicks, and it stays until StopBy brings the state back to Idle.
 */
#include "ui/rule_player.h"

#include "form/design.h"
#include "ui/form_design.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include <utility>

namespace greedy::ui {

RulePlayer::RulePlayer(QWidget* window, std::function<bool()> move, std::function<void()> openExperiment)
    : QObject(window), move_(std::move(move)), openExperiment_(std::move(openExperiment)), menu_(new QMenu(window))
{
    const form::ContextMenuDesign& design = form::ContextMenu();
    menu_->setObjectName(ToQString(design.name));
    for (const form::MenuEntry& entry : design.entries) {
        QAction* action = menu_->addAction(ToQString(entry.text));
        action->setShortcut(QKeySequence::fromString(ToQString(entry.key)));
        window->addAction(action);
        switch (entry.command) {
        case form::MenuCommand::RuleStep:
            connect(action, &QAction::triggered, this, &RulePlayer::Step);
            break;
        case form::MenuCommand::RuleToEnd:
            connect(action, &QAction::triggered, this, &RulePlayer::RunToEnd);
            break;
        case form::MenuCommand::Experiment:
            connect(action, &QAction::triggered, this, [this] { openExperiment_(); });
            break;
        }
    }
    timer_.setInterval(design.ruleInterval);
    connect(&timer_, &QTimer::timeout, this, &RulePlayer::Tick);
}

void RulePlayer::ShowMenu(const QPoint& globalPosition) { menu_->popup(globalPosition); }

void RulePlayer::Step() { move_(); }

// The first move at once, the others on the timer.
void RulePlayer::RunToEnd()
{
    // The state is tested first, so a second request during a run makes no extra move. If the
    // first move fails, neither filter nor timer starts.
    if (state_ != State::Idle || !move_())
        return;
    state_ = State::Running;
    QCoreApplication::instance()->installEventFilter(this);
    timer_.start();
}

void RulePlayer::Tick()
{
    if (!move_())
        StopBy(State::Idle);
}

void RulePlayer::StopBy(State next)
{
    timer_.stop();
    state_ = next;
    // Swallowing keeps the filter in place, because the release of the key or button that stopped
    // the run is still to come.
    if (next == State::Idle)
        QCoreApplication::instance()->removeEventFilter(this);
}

// While the rule runs, the first key or click stops it and does nothing
// else: not a shortcut, not a press of the focused button, not a step. Its
// release ends the swallowing.
bool RulePlayer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (state_ == State::Running)
            StopBy(State::Swallowing);
        // Accepting a ShortcutOverride keeps Qt from firing the shortcut; the key then arrives as
        // a KeyPress, which is swallowed here as well.
        event->accept();
        return true;
    case QEvent::KeyRelease:
        // A held key can send repeated releases; ending on one of them would let its next repeated
        // press through.
        if (static_cast<QKeyEvent*>(event)->isAutoRepeat())
            return true;
        [[fallthrough]];
    case QEvent::MouseButtonRelease:
        // A release during Running, such as that of the key that started the run, is swallowed
        // without stopping it.
        if (state_ == State::Swallowing)
            StopBy(State::Idle);
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace greedy::ui
