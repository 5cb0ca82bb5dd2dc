/*
 * Turns random draws into one mouse click or key press on the real window, paired with the action
 * its receiver should cause. SendRandom picks SendClick or SendKey; each settles the receiver
 * first, gives up where the close button could be pressed, judges through ExpectFromClick or
 * ExpectFromKey, and only then sends. The expectation is only read here: SoakTest::TakeEffect
 * moves it along afterwards, so the judgement concerns the board as it was before the event.
 */
#include "soak_events.h"

#include <QApplication>
#include <QKeySequence>
#include <QtTest>

#include <array>
#include <vector>

namespace greedy::testing {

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

std::optional<SentEvent> SoakEvents::SendRandom()
{
    return Uniform(0, 99) < 70 ? SendClick() : SendKey();
}

void SoakEvents::DrawCloseWeight()
{
    // The weight is the percentage of clicks aimed at the new terrain button unless a walk is
    // stuck. The first profile uses the header's initial 4, as TakeEffect calls this only after a
    // new terrain.
    static constexpr std::array weights{1, 3, 12};
    closeWeight_ = weights[Uniform<std::size_t>(0, weights.size() - 1)];
}

QPoint SoakEvents::PointIn(QWidget* widget)
{
    const QRect area = widget->rect();
    // Both bounds are inclusive, hence the - 1. The widget needs a width and height of at least 1,
    // or the range would be empty.
    const QPoint local(Uniform(0, area.width() - 1), Uniform(0, area.height() - 1));
    return widget->mapTo(&form_, local);
}

// Somewhere on the window, or aimed at the controls that act.
std::optional<SentEvent> SoakEvents::SendClick()
{
    const SoakControls& c = controls_;
    QPoint point;
    const int aim = Uniform(0, 99);
    std::vector<QPushButton*> offered;
    // Read from the widgets, not the expectation: a button the window enables by mistake gets
    // clicked too, and TakeEffect then reports a step that was not expected.
    for (CellNo k = 1; k <= CellCount; ++k) {
        if (c.buttons[k]->isVisible() && c.buttons[k]->isEnabled())
            offered.push_back(c.buttons[k]);
    }
    // Of 100 draws, 55 go to the offered cells, 15 are split between new terrain and start, 8 go
    // to any cell and 22 anywhere on the window. With closeWeight_ 3, draws 55 to 57 aim at new
    // terrain and 58 to 69 at start; a stuck walk raises the 3 to 12, so that it ends soon.
    if (aim < 55) {
        if (!offered.empty())
            point = PointIn(offered[Uniform<std::size_t>(0, offered.size() - 1)]);
        else // no walk yet, or stuck: BitBtn3 starts one, a disabled one does nothing
            point = PointIn(Chance(30) ? c.startButton : AnyCell());
    } else if (aim < 55 + (offered.empty() && expected_.Started() ? 12 : closeWeight_)) {
        point = PointIn(c.newTerrainButton);
    } else if (aim < 70) {
        point = PointIn(c.startButton);
    } else if (aim < 78) {
        point = PointIn(AnyCell());
    } else {
        point = PointIn(&form_);
    }
    // The visible child found at the point gets the click, which need not be the widget aimed at.
    QWidget* target = form_.childAt(point);
    if (target == nullptr)
        target = &form_;
    // Never a click on the close button.
    if (target == c.closeButton || c.closeButton->isAncestorOf(target))
        return std::nullopt;
    SentEvent event{ExpectFromClick(target), QStringLiteral("click %1 at %2,%3")
                                                 .arg(target->objectName(), Number(point.x()), Number(point.y()))};
    if (target->objectName().isEmpty())
        event.what += QStringLiteral(" (%1 in %2)").arg(QString::fromLatin1(target->metaObject()->className()),
                                                        target->parentWidget() ? target->parentWidget()->objectName()
                                                                               : QString());
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&form_, point));
    return event;
}

// A key, to the focused control. Enter and Space there would press BitBtn1
// and C presses it from buttons and grids, so those are left out.
std::optional<SentEvent> SoakEvents::SendKey()
{
    static constexpr std::array keys{Qt::Key_Tab,  Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
                                     Qt::Key_Space, Qt::Key_Escape, Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,
                                     Qt::Key_Down,  Qt::Key_C};
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        focus = &form_;
    // Tab is listed twice, so it comes up in 2 of 12 draws.
    const Qt::Key key = keys[Uniform<std::size_t>(0, keys.size() - 1)];
    const bool presses = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if ((presses && focus == controls_.closeButton) || (key == Qt::Key_C && !controls_.IsList(focus)))
        return std::nullopt;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (key == Qt::Key_Backtab)
        modifiers = Qt::ShiftModifier;
    else if (key == Qt::Key_Enter)
        modifiers = Qt::KeypadModifier;
    else if (key == Qt::Key_C && Chance(50))
        modifiers = Qt::ShiftModifier;
    SentEvent event{ExpectFromKey(focus, key),
                          QStringLiteral("key %1 (mod %2) to %3")
                              .arg(QKeySequence(key).toString(), Number(modifiers.toInt()),
                                   focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                                                 : focus->objectName())};
    QTest::keyClick(focus, key, modifiers);
    return event;
}

Action SoakEvents::ExpectFromClick(QWidget* target) const
{
    CellNo k = 0;
    // A cell that is not an unvisited neighbour of the last one should do nothing.
    if (IsCellButton(target, &k))
        return expected_.Offered(k) ? Action{Action::Step, k} : Action{};
    if (target == controls_.newTerrainButton)
        return {Action::NewTerrain};
    if (target == controls_.startButton)
        return expected_.Started() ? Action{} : Action{Action::Start};
    return {};
}

Action SoakEvents::ExpectFromKey(QWidget* focus, Qt::Key key) const
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter || key == Qt::Key_Space) {
        if (qobject_cast<QPushButton*>(focus) != nullptr)
            return ExpectFromClick(focus);
    }
    // Enter on a list or grid should start a walk, as BitBtn3 does; Space there should not, nor
    // should Enter once a walk runs.
    if (enter && (controls_.IsList(focus) || controls_.IsGrid(focus)) && !expected_.Started())
        return {Action::Start};
    return {};
}

} // namespace greedy::testing
