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

// Builds StatusBar1 as a child of `window` with its panels StatusPanel0 to
// StatusPanel10 and their first texts.
StatusBarParts MakeStatusBar(QWidget* window);

} // namespace greedy::ui
