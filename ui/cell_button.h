#pragma once
// A cell's button. It shows the cell's height and a screen reader names it
// by both, "Feld 137, Höhe 92551".
//
// A new terrain changes every height at once. A push button tells assistive
// tools of every new text, and a screen reader takes a few hundred such
// notices at once for a flood and then drops what comes after them, the
// sentence about the new terrain included. So the height is not the
// button's text: it is handed to the style when the button is drawn, and a
// changed name is told only to a tool that has read the old one. A tool
// that has not reads the new name when it first asks.

#include "logic/types.h"

#include <QPushButton>
#include <QString>

class QStyleOptionButton;

namespace greedy::ui {

class CellButton final : public QPushButton {
    Q_OBJECT
public:
    CellButton(CellNo cell, QWidget* parent);

    CellNo Cell() const { return cell_; }

    // The height shown on the button. Setting it does not repaint the
    // button: whoever sets it repaints what holds the buttons whose heights
    // changed (true: this one's did).
    const QString& Height() const { return height_; }
    [[nodiscard]] bool SetHeight(const QString& height);

    // "Feld k, Höhe h"; counts as read by an assistive tool.
    QString SpokenName() const;

protected:
    void initStyleOption(QStyleOptionButton* option) const override;

private:
    CellNo cell_;
    QString height_;
    mutable bool nameRead_ = false; // since the name last changed
};

} // namespace greedy::ui
