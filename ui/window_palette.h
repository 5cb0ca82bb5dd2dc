#pragma once
// The light palette the window's colours were chosen against. Set on the
// window itself, it keeps red, green, blue and maroon texts readable and
// lists and grids white under a dark desktop theme, and the heights on
// covered, inactive cells dark enough to read on a projector.

#include <QPalette>

namespace greedy::ui {

// Face (240,240,240), black texts, white lists, and (128,128,128) for the
// texts of disabled controls: about 3.5 : 1 against the face.
QPalette DesignedPalette();

} // namespace greedy::ui
