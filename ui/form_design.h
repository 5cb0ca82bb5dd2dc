#pragma once
// Builds the window's fixed controls from the design table (form/design.h),
// in the table's order (a later control lies over an earlier one where they
// overlap). The cell board and the status bar are built by code of their
// own, from the same table.

#include "form/design.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <map>
#include <stdexcept>
#include <vector>

class QWidget;

namespace greedy::ui {

QColor ToQColor(const form::Colour& colour);
QFont ToQFont(const form::Font& font);
QRect ToQRect(const form::Rect& rect);
QString ToQString(const std::string& text);

// The controls made from a design, found by what they are for.
class FixedControls {
public:
    template <typename T>
    T* Get(form::Role role) const
    {
        const auto found = byRole_.find(role);
        T* control = found == byRole_.end() ? nullptr : qobject_cast<T*>(found->second);
        if (control == nullptr)
            throw std::logic_error("the design has no control of this role and kind: " + form::ControlFor(role).name);
        return control;
    }

    // The controls with a Tab position, in Tab order.
    std::vector<QWidget*> TabOrder() const;

private:
    friend FixedControls BuildFixedControls(QWidget* content, const std::vector<form::Control>& design);

    std::map<form::Role, QWidget*> byRole_; // roles of one control only
    std::map<int, QWidget*> byTabPosition_;
};

// Makes every control of `design` below `content`, whose object name is the
// parent named by the top-level rows.
FixedControls BuildFixedControls(QWidget* content, const std::vector<form::Control>& design);

} // namespace greedy::ui
