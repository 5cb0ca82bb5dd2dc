#pragma once
// The window's font, its glyphs and icon, and colours set on one widget.
// The colours and fonts themselves are in the design table (form/design.h).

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

// The retry glyph of "neues Geländeprofil": two arrows chasing each other
// round a circle, drawn for whatever pixel size is asked for. The stock
// picture stops at 32 px and turns soft when a scaled screen wants 36.
QIcon RetryGlyph();

// The icon in `file`, read when it is first drawn or measured rather than
// now. An SVG file is read by Qt's SVG icon plugin, which a window icon that
// the platform does not draw at start-up (offscreen never does) would load
// and run for nothing; where the platform draws it (X11 does when the window
// is shown), that is when it is read.
QIcon IconWhenDrawn(const QString& file);

// Sets the colour `role` of `widget` in every colour group, so that a
// disabled or inactive widget keeps it.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

} // namespace greedy::ui
