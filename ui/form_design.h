#pragma once
// Builds the window's fixed controls from the design table (ui/form_table.h),
// in the table's order (a later control lies over an earlier one where they
// overlap). The cell board and the status bar are built by code of their
// own, from the same table.

#include "ui/form_table.h"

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

// The controls made from a design, found by name.
class FixedControls {
public:
    template <typename T>
    T* Get(const QString& name) const
    {
        const auto found = byName_.find(name);
        T* control = found == byName_.end() ? nullptr : qobject_cast<T*>(found->second);
        if (control == nullptr)
            throw std::logic_error("the design has no such control: " + name.toStdString());
        return control;
    }

    // The controls with a Tab position, in Tab order.
    std::vector<QWidget*> TabOrder() const;

private:
    friend FixedControls BuildFixedControls(QWidget* content, const std::vector<form::Control>& design);

    std::map<QString, QWidget*> byName_;
    std::map<int, QWidget*> byTabPosition_;
};

// Makes every control of `design` below `content`, whose object name is the
// parent named by the top-level rows.
FixedControls BuildFixedControls(QWidget* content, const std::vector<form::Control>& design);

} // namespace greedy::ui
