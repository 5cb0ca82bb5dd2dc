#pragma once
// The window's context menu and keys for the greedy rule (form::ContextMenu):
// one move, or a move every half second until the rule stops or any key or
// click stops it. The moves themselves are the window's: a callback makes
// one through the same handler as a click, so the rule's steps look and
// sound exactly like a student's.

#include <QObject>
#include <QTimer>

#include <functional>

class QMenu;
class QPoint;
class QWidget;

namespace greedy::ui {

class RulePlayer final : public QObject {
    Q_OBJECT
public:
    // `move` makes the rule's next move and says whether there was one;
    // `openExperiment` opens the experiment window. The menu's keys are
    // added to `window`, so they work with the menu closed.
    RulePlayer(QWidget* window, std::function<bool()> move, std::function<void()> openExperiment);

    void ShowMenu(const QPoint& globalPosition);
    bool Running() const { return state_ == State::Running; }
    QMenu* Menu() const { return menu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State {
        Idle,
        Running,
        // Stopped by a key or click, whose press and release go nowhere else.
        Swallowing,
    };

    void Step();
    void RunToEnd();
    void Tick();
    void StopBy(State next);

    std::function<bool()> move_;
    std::function<void()> openExperiment_;
    QMenu* menu_;
    QTimer timer_;
    State state_ = State::Idle;
};

} // namespace greedy::ui
