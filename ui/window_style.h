#pragma once
// The window's font, its glyphs and icon, and colours set on one widget.
// The colours and fonts themselves are in the design table (form/design.h).

#include "form/design.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QString>

class QWidget;

namespace greedy::ui {

// The window's own font (form::WindowFont), sans serif where none of its
// families is at hand.
QFont WindowFont();

// A bitmap button's glyph, its SVG file (data/glyphs, built in as a Qt
// resource) drawn by Qt's SVG icon engine at whatever size and pixel density
// is asked for, greyed by QIcon itself for a disabled button; null for
// form::Glyph::None.
QIcon GlyphIcon(form::Glyph glyph);

// The icon in `file`, read when it is first drawn or measured rather than
// now. A window icon that the platform does not draw at start-up (offscreen
// never does) would be read and parsed for nothing; where the platform
// draws it (X11 does when the window is shown), that is when it is read.
QIcon IconWhenDrawn(const QString& file);

// Sets the colour `role` of `widget` in every colour group, so that a
// disabled or inactive widget keeps it.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

} // namespace greedy::ui
