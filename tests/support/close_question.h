#pragma once
// The question the window asks before closing where results would be lost:
// seen and answered from inside its own event loop, as a user would.

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace greedy::testing {

// What was seen of the question when it came up.
struct QuestionSeen {
    bool asked = false;
    QString text;
    QStringList buttons;
    QString focused;     // the text of the button that had the focus
    QString defaultName; // the text of the default button
    bool leftOpen = false; // the answer did not take the question away
};

// Answers the next question box that comes up while this object lives, by
// running `answer` on it once it is shown and active. A question that never
// comes leaves `Seen().asked` false.
class QuestionAnswerer final : public QObject {
public:
    using Answer = std::function<void(QMessageBox&)>;

    explicit QuestionAnswerer(Answer answer) : answer_(std::move(answer)) { Watch(); }

    const QuestionSeen& Seen() const { return seen_; }

    // Answers: a key to the focused control, or a click on a button by its text.
    static Answer Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return [key, modifiers](QMessageBox& box) { QTest::keyClick(box.focusWidget(), key, modifiers); };
    }
    static Answer Click(const QString& text)
    {
        return [text](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons()) {
                if (button->text() == text)
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        };
    }

private:
    // Looks every few milliseconds: the question may come at once (a close
    // call) or after a mnemonic's short animation (Alt+C).
    void Watch()
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || seen_.asked)
                return;
            timer_.stop();
            if (!QTest::qWaitForWindowActive(box))
                return;
            seen_.asked = true;
            seen_.text = box->text();
            for (QAbstractButton* button : box->buttons())
                seen_.buttons << button->text();
            if (const auto* focused = qobject_cast<QAbstractButton*>(box->focusWidget()))
                seen_.focused = focused->text();
            if (box->defaultButton() != nullptr)
                seen_.defaultName = box->defaultButton()->text();
            answer_(*box);
            // An answer that leaves the box up is taken back by its escape
            // route, so that the test goes on and sees the window.
            seen_.leftOpen = box != nullptr && box->isVisible();
            if (seen_.leftOpen)
                QTimer::singleShot(0, box, [box] { box->reject(); });
        });
        timer_.start();
    }

    Answer answer_;
    QuestionSeen seen_;
    QTimer timer_;
};

} // namespace greedy::testing
