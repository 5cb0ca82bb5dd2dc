/*
 * Keeps a height apart from the button's text: it is put in only when the style option is filled
 * for drawing, and goes into a name built when an assistive tool asks. The first button made
 * installs a factory that gives Qt the accessible object for such buttons. A name read through
 * that object sets nameRead_, and the next differing height clears the mark and sends one change
 * event.
 */
#include "ui/cell_button.h"

#include "logic/messages.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QStyleOptionButton>

namespace greedy::ui {

namespace {

// What Qt's own push buttons tell assistive tools, with the cell's name.
class CellButtonAccessible final : public QAccessibleWidget {
public:
    explicit CellButtonAccessible(CellButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Button()->SpokenName();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = Button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && Button()->isEnabled())
            Button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    CellButton* Button() const { return static_cast<CellButton*>(widget()); }
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object)
{
    // Qt offers this factory other classes' objects too; nullptr passes those on. The exact class
    // name is what makes the cast here, and the one in Button(), valid.
    if (className == QLatin1String(CellButton::staticMetaObject.className()) && object->isWidgetType())
        return new CellButtonAccessible(static_cast<CellButton*>(object));
    return nullptr;
}

} // namespace

CellButton::CellButton(CellNo cell, QWidget* parent) : QPushButton(parent), cell_(cell)
{
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    (void)installed;
}

bool CellButton::SetHeight(const QString& height)
{
    if (height == height_)
        return false;
    height_ = height;
    if (nameRead_) {
        // Cleared before the event goes out: a tool may ask for the new name while handling it,
        // and SpokenName then sets the mark again. Clearing it afterwards would lose that read,
        // and the next change would go untold.
        nameRead_ = false;
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    return true;
}

QString CellButton::SpokenName() const
{
    nameRead_ = true;
    return QString::fromStdString(CellName(cell_, height_.toStdString()));
}

void CellButton::initStyleOption(QStyleOptionButton* option) const
{
    QPushButton::initStyleOption(option);
    option->text = height_;
}

} // namespace greedy::ui
