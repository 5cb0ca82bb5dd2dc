/*
 * Builds one QPalette from the form's colour table in two passes: a common colour for each role in
 * all three groups, then overrides for the Disabled group.
 */
#include "ui/window_palette.h"

#include "ui/form_design.h"

#include <QColor>

namespace greedy::ui {

// Returns the palette by value and applies it to nothing itself; the caller decides which widgets
// or application get it.
QPalette DesignedPalette()
{
    const form::Palette& c = form::Colours;
    // Every role in every group is set, so that nothing of the desktop's
    // palette shows through.
    QPalette palette;
    // Inactive gets the same colours as Active, so a selection looks the same when the window
    // loses the focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, ToQColor(c.face));
        palette.setColor(group, QPalette::WindowText, ToQColor(c.text));
        palette.setColor(group, QPalette::Base, ToQColor(c.base));
        palette.setColor(group, QPalette::AlternateBase, ToQColor(c.alternateBase));
        palette.setColor(group, QPalette::ToolTipBase, ToQColor(c.toolTipBase));
        palette.setColor(group, QPalette::ToolTipText, ToQColor(c.text));
        palette.setColor(group, QPalette::PlaceholderText, ToQColor(c.disabledText));
        palette.setColor(group, QPalette::Text, ToQColor(c.text));
        // Shares `face` with Window, so changing that one colour alters both roles.
        palette.setColor(group, QPalette::Button, ToQColor(c.face));
        palette.setColor(group, QPalette::ButtonText, ToQColor(c.text));
        palette.setColor(group, QPalette::BrightText, ToQColor(c.base));
        palette.setColor(group, QPalette::Light, ToQColor(c.light));
        palette.setColor(group, QPalette::Midlight, ToQColor(c.midlight));
        palette.setColor(group, QPalette::Mid, ToQColor(c.mid));
        palette.setColor(group, QPalette::Dark, ToQColor(c.dark));
        palette.setColor(group, QPalette::Shadow, ToQColor(c.shadow));
        palette.setColor(group, QPalette::Highlight, ToQColor(c.highlight));
        palette.setColor(group, QPalette::HighlightedText, ToQColor(c.highlightedText));
        palette.setColor(group, QPalette::Link, ToQColor(c.link));
        palette.setColor(group, QPalette::LinkVisited, ToQColor(c.linkVisited));
    }
    // Must follow the loop, which would otherwise overwrite these: disabled Text is first `text`
    // and ends as `disabledText`, while Active and Inactive keep `text`. PlaceholderText already
    // has `disabledText` in each group.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, ToQColor(c.disabledText));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, ToQColor(c.disabledHighlight));
    // Selected text is drawn with this role instead of Text, so it needs its own disabled colour.
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, ToQColor(c.disabledText));
    return palette;
}

} // namespace greedy::ui
