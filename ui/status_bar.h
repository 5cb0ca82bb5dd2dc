#pragma once
// StatusBar1: eleven sunken panels edge to edge from the bar's left end, the
// first ten of fixed widths, the last one stretching to the size grip.
// QStatusBar lays out the widgets given to it with spacings of its own and
// rebuilds that layout whenever its font or style changes, so the panels sit
// in a container of their own that the bar does not manage.

#include "logic/outputs.h"

#include <array>

class QLabel;
class QStatusBar;
class QWidget;

namespace greedy::ui {

struct StatusBarParts {
    QStatusBar* bar = nullptr;
    std::array<QLabel*, StatusPanelCount> panels{};
};

// Fixed widths of panels 0 to 9; panel 10 begins 740 px from the bar's left edge.
inline constexpr std::array<int, 10> StatusPanelWidths{170, 50, 170, 50, 50, 50, 50, 50, 50, 50};
inline constexpr int StatusBarHeight = 19;

// Builds StatusBar1 as a child of `window` with its panels StatusPanel0 to
// StatusPanel10 and their first texts.
StatusBarParts MakeStatusBar(QWidget* window);

} // namespace greedy::ui
