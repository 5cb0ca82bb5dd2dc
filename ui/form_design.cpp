#include "ui/form_design.h"

#include "ui/list_box.h"
#include "ui/string_grid.h"
#include "ui/window_style.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace greedy::ui {

namespace {

QWidget* Make(const form::Control& row, QWidget* parent)
{
    const QRect rect = ToQRect(row.rect);
    const QString caption = ToQString(row.caption);
    switch (row.kind) {
    case form::Kind::Panel: {
        auto* frame = new QFrame(parent);
        frame->setGeometry(rect);
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(1);
        return frame;
    }
    case form::Kind::GroupBox: {
        auto* box = new QGroupBox(caption, parent);
        box->setGeometry(rect);
        // What lies behind a box is the window's plain background, in the
        // palette the box shares: filled with it, the box looks the same, and
        // a repaint inside it starts at the box instead of at the window and
        // the panel around it.
        box->setAutoFillBackground(true);
        return box;
    }
    case form::Kind::Label:
    case form::Kind::StaticText: {
        auto* label = new QLabel(caption, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->move(rect.topLeft());
        return label;
    }
    case form::Kind::BitBtn: {
        auto* button = new QPushButton(GlyphIcon(row.glyph), caption, parent);
        button->setGeometry(rect);
        button->setIconSize(QSize(18, 18));
        button->setAutoDefault(true);
        button->setDefault(row.defaultButton);
        return button;
    }
    case form::Kind::ListBox: {
        auto* list = new ListBox(ToQString(row.name), row.itemHeight, parent);
        list->setGeometry(rect);
        return list;
    }
    case form::Kind::StringGrid: {
        auto* grid = new StringGrid(ToQString(row.name), row.grid.value(), ToQFont(row.font.value()),
                                    ToQColor(row.colour.value()), parent);
        grid->setGeometry(rect);
        return grid;
    }
    }
    throw std::logic_error("unknown control kind");
}

// The grid carries its look itself; every other control takes font and
// text colour here.
void ApplyLook(const form::Control& row, QWidget* control)
{
    if (row.kind != form::Kind::StringGrid) {
        if (row.font)
            control->setFont(ToQFont(*row.font));
        if (row.colour)
            SetColour(control, QPalette::WindowText, ToQColor(*row.colour));
    }
    if (row.kind == form::Kind::Label) {
        control->adjustSize();
    } else if (row.kind == form::Kind::StaticText) {
        // The designed size, or more where this platform's stand-in fonts are
        // a few pixels wider than the designed ones: no caption is cut off.
        control->resize(ToQRect(row.rect).size().expandedTo(control->sizeHint()));
    }
}

} // namespace

QColor ToQColor(const form::Colour& colour) { return QColor(colour.red, colour.green, colour.blue); }

// The design's family first; Qt takes the first it has, as a browser does.
QFont ToQFont(const form::Font& font)
{
    QStringList families;
    for (const std::string& family : font.families)
        families << ToQString(family);
    QFont made(families.first());
    made.setFamilies(families);
    made.setPixelSize(font.pixels);
    made.setBold(font.bold);
    made.setItalic(font.italic);
    return made;
}

QRect ToQRect(const form::Rect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

std::vector<QWidget*> FixedControls::TabOrder() const
{
    std::vector<QWidget*> order;
    for (const auto& [position, control] : byTabPosition_)
        order.push_back(control);
    return order;
}

FixedControls BuildFixedControls(QWidget* content, const std::vector<form::Control>& design)
{
    FixedControls made;
    // Parents are named in the table by their design names.
    std::map<std::string, QWidget*> byName{{content->objectName().toStdString(), content}};
    for (const form::Control& row : design) {
        const auto parent = byName.find(row.parent);
        if (parent == byName.end())
            throw std::logic_error("the parent of " + row.name + " is not made before it");
        QWidget* control = Make(row, parent->second);
        control->setObjectName(ToQString(row.name));
        ApplyLook(row, control);
        if (!row.accessibleName.empty())
            control->setAccessibleName(ToQString(row.accessibleName));
        if (row.tabPosition > 0)
            made.byTabPosition_[row.tabPosition] = control;
        byName[row.name] = control;
        if (row.role != form::Role::Frame && row.role != form::Role::Caption)
            made.byRole_[row.role] = control;
    }
    return made;
}

} // namespace greedy::ui
