#pragma once
// A raised panel that holds other controls. A plain QFrame draws nothing but
// its frame, yet it is asked to paint whenever anything inside it is
// repainted, and drawing the frame, clipped away or not, costs as much as
// painting a small control. A repaint that does not reach the frame is left
// to the controls inside.

#include <QFrame>

namespace greedy::ui {

class Frame final : public QFrame {
public:
    explicit Frame(QWidget* parent) : QFrame(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace greedy::ui
