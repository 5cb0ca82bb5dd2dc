#pragma once
// Colours and fonts of the window. The layout was designed on a desktop
// whose fonts and title-bar colours this platform does not have, so the
// closest available stand-ins are fixed here in one place.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QString>

class QWidget;

namespace greedy::ui {

inline const QColor Red{255, 0, 0};
inline const QColor Green{0, 128, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Maroon{128, 0, 0};
inline const QColor Yellow{255, 255, 0};

// Title-bar and desktop colours have no palette role: the values of the
// classic desktop theme stand in for them.
inline const QColor ActiveCaption{153, 180, 209};
inline const QColor GradientActiveCaption{185, 209, 234};
inline const QColor Desktop{0, 0, 0};

// Character heights are given in pixels, so fonts are sized in pixels and
// look the same whatever the screen's logical DPI.
QFont PixelFont(const QString& family, int pixels, bool bold = false, bool italic = false);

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
