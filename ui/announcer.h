#pragma once
// What a screen reader is to say when something changes, without a change
// the eye can see and without taking the focus.
//
// Qt 6.4 has no announcement of its own. A screen reader speaks an object of
// the role "notification" when it appears, so the announcer is such an
// object, drawing nothing, that appears anew with each sentence. With Qt 6.8
// or later, Qt's own announcement event carries the sentence instead.

#include <QString>
#include <QWidget>

namespace greedy::ui {

class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // Says `text` once, politely (after what is being said now).
    void Say(const QString& text);

    // The sentence said last.
    const QString& Text() const { return text_; }

private:
    QString text_;
};

} // namespace greedy::ui
