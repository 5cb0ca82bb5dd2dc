#include "ui/form_design.h"

#include "ui/list_box.h"
#include "ui/window_style.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace greedy::ui {

namespace {

std::vector<ControlDesign> MakeDesign()
{
    const QString times = QStringLiteral("Times New Roman");
    const QString courier = QStringLiteral("Courier New");
    const QFont timesHeading = PixelFont(times, 21, true, true);
    const QFont timesSmall = PixelFont(times, 13, true, true);
    const QFont courierLarge = PixelFont(courier, 21, true, true);
    using K = ControlKind;

    // clang-format off
    return {
        {.name = "Panel1", .kind = K::Frame, .parent = "Form1Content", .rect = {0, 8, 1345, 785}},
        {.name = "GroupBox1", .kind = K::GroupBox, .parent = "Panel1", .rect = {328, 24, 745, 753},
         .caption = "Kartenansicht"},
        {.name = "GroupBox2", .kind = K::GroupBox, .parent = "Panel1", .rect = {8, 64, 313, 713},
         .caption = "Steuerung und Auswertung"},
        {.name = "Label1", .kind = K::Label, .parent = "GroupBox2", .rect = {144, 672, 0, 0},
         .caption = "noch nicht gestartet"},
        {.name = "Label2", .kind = K::Label, .parent = "GroupBox2", .rect = {160, 480, 0, 0},
         .caption = "???", .look = TextLook{.font = timesHeading, .colour = Green}},
        {.name = "Label3", .kind = K::Label, .parent = "GroupBox2", .rect = {240, 480, 0, 0},
         .caption = "???", .look = TextLook{.font = timesHeading, .colour = Green}},
        {.name = "BitBtn1", .kind = K::BitBtn, .parent = "GroupBox2", .rect = {8, 144, 297, 25},
         .caption = "S&chließen", .accessibleName = "Schließen", .tabPosition = 1, .glyph = Glyph::Close},
        {.name = "BitBtn2", .kind = K::BitBtn, .parent = "GroupBox2", .rect = {8, 80, 297, 25},
         .caption = "neues Geländeprofil", .accessibleName = "neues Geländeprofil", .tabPosition = 2,
         .glyph = Glyph::Retry},
        {.name = "StaticText1", .kind = K::StaticText, .parent = "GroupBox2", .rect = {8, 672, 111, 17},
         .caption = "Startposition festlegen:"},
        {.name = "StaticText2", .kind = K::StaticText, .parent = "GroupBox2", .rect = {16, 32, 80, 20},
         .caption = "Erstelldatum:", .look = TextLook{.font = timesSmall, .colour = Green}},
        {.name = "StaticText3", .kind = K::StaticText, .parent = "GroupBox2", .rect = {16, 56, 78, 20},
         .caption = "Arbeitsstand:", .look = TextLook{.font = timesSmall, .colour = Red}},
        {.name = "StaticText4", .kind = K::StaticText, .parent = "GroupBox2", .rect = {112, 32, 66, 20},
         .caption = "01.02.2026", .look = TextLook{.font = timesSmall, .colour = Green}},
        {.name = "StaticText5", .kind = K::StaticText, .parent = "GroupBox2", .rect = {112, 56, 59, 20},
         .caption = "3.03.2026", .look = TextLook{.font = timesSmall, .colour = Red}},
        {.name = "StringGrid1", .kind = K::StringGrid, .parent = "GroupBox2", .rect = {8, 184, 145, 473},
         .look = TextLook{.font = PixelFont(courier, 19, true), .colour = Red}, .accessibleName = "Tabelle der Werte",
         .tabPosition = 3,
         .grid = GridDesign{.columns = 2, .rows = 257, .growth = GridModel::Growth::Fixed,
                            .fixed = ActiveCaption, .columnWidth = 64, .headers = {"Platz", "Wert"}}},
        {.name = "ListBox1", .kind = K::ListBox, .parent = "GroupBox2", .rect = {160, 208, 137, 241},
         .accessibleName = "Elementeliste", .tabPosition = 4},
        {.name = "ListBox2", .kind = K::ListBox, .parent = "GroupBox2", .rect = {160, 536, 145, 41},
         .accessibleName = "Plätze des größten Elements", .tabPosition = 5},
        {.name = "StaticText7", .kind = K::StaticText, .parent = "GroupBox2", .rect = {160, 464, 145, 17},
         .caption = "größtes und kleinstes Element"},
        {.name = "StaticText8", .kind = K::StaticText, .parent = "GroupBox2", .rect = {160, 184, 66, 17},
         .caption = "Elementeliste"},
        {.name = "StaticText9", .kind = K::StaticText, .parent = "GroupBox2", .rect = {160, 512, 138, 17},
         .caption = "Plätze des größten Elements"},
        {.name = "BitBtn3", .kind = K::BitBtn, .parent = "GroupBox2", .rect = {8, 112, 297, 25},
         .caption = "Startposition wählen", .accessibleName = "Startposition wählen", .tabPosition = 6,
         .glyph = Glyph::Ok, .defaultButton = true},
        {.name = "StaticText10", .kind = K::StaticText, .parent = "GroupBox2", .rect = {160, 592, 144, 17},
         .caption = "Plätze des kleinsten Elements"},
        {.name = "ListBox3", .kind = K::ListBox, .parent = "GroupBox2", .rect = {160, 616, 145, 41},
         .accessibleName = "Plätze des kleinsten Elements", .tabPosition = 7},
        {.name = "StaticText6", .kind = K::StaticText, .parent = "Panel1", .rect = {72, 24, 179, 28},
         .caption = "Greedy Algorithmus", .look = TextLook{.font = timesHeading, .colour = Maroon}},
        {.name = "GroupBox3", .kind = K::GroupBox, .parent = "Panel1", .rect = {1080, 24, 257, 753},
         .caption = "Tracking"},
        {.name = "Label4", .kind = K::Label, .parent = "GroupBox3", .rect = {16, 48, 0, 0},
         .caption = "?", .look = TextLook{.font = courierLarge, .colour = Red},
         .accessibleName = "Abstand zum Maximalwert"},
        {.name = "Label5", .kind = K::Label, .parent = "GroupBox3", .rect = {104, 48, 0, 0},
         .caption = "?", .look = TextLook{.font = courierLarge, .colour = Red},
         .accessibleName = "Abstand zum Maximalwert in Prozent"},
        {.name = "Label6", .kind = K::Label, .parent = "GroupBox3", .rect = {72, 712, 0, 0},
         .caption = "?", .look = TextLook{.font = courierLarge, .colour = Blue},
         .accessibleName = "Durchschnittlicher Abstand zum Maximalwert"},
        {.name = "Label7", .kind = K::Label, .parent = "GroupBox3", .rect = {144, 712, 0, 0},
         .caption = "?", .look = TextLook{.font = courierLarge, .colour = Green},
         .accessibleName = "Durchschnittlicher Abstand in Prozent"},
        {.name = "StringGrid2", .kind = K::StringGrid, .parent = "GroupBox3", .rect = {8, 80, 233, 185},
         .look = TextLook{.font = PixelFont(courier, 15, true, true), .colour = Green}, .accessibleName = "Schrittliste",
         .tabPosition = 8,
         .grid = GridDesign{.columns = 3, .rows = 257, .growth = GridModel::Growth::Fixed,
                            .fixed = GradientActiveCaption, .columnWidth = 70,
                            .headers = {"Platz", "Pos.", "Hight"}, .followsNewRows = true}},
        {.name = "StaticText13", .kind = K::StaticText, .parent = "GroupBox3", .rect = {8, 24, 126, 17},
         .caption = "Abstand zum Maximalwert"},
        {.name = "StringGrid3", .kind = K::StringGrid, .parent = "GroupBox3", .rect = {8, 296, 217, 409},
         .look = TextLook{.font = PixelFont(courier, 13, true, true), .colour = Yellow}, .accessibleName = "Liste der Maximalwerte",
         .tabPosition = 9,
         .grid = GridDesign{.columns = 3, .rows = 100, .growth = GridModel::Growth::GrowOnWrite,
                            .fixed = Desktop, .background = Blue, .columnWidth = 64,
                            .headers = {"Platz", "MAX", "Percent"}, .followsNewRows = true}},
        {.name = "StaticText11", .kind = K::StaticText, .parent = "GroupBox3", .rect = {8, 280, 111, 17},
         .caption = "Liste der Maximalwerte"},
        {.name = "StaticText12", .kind = K::StaticText, .parent = "GroupBox3", .rect = {8, 720, 64, 17},
         .caption = "Durchschnitt"},
    };
    // clang-format on
}

QIcon GlyphIcon(Glyph glyph, const QWidget* parent)
{
    switch (glyph) {
    case Glyph::Close:
        return parent->style()->standardIcon(QStyle::SP_DialogCloseButton, nullptr, parent);
    case Glyph::Retry:
        return RetryGlyph();
    case Glyph::Ok:
        return parent->style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, parent);
    case Glyph::None:
        break;
    }
    return {};
}

QWidget* Make(const ControlDesign& row, QWidget* parent)
{
    switch (row.kind) {
    case ControlKind::Frame: {
        auto* frame = new QFrame(parent);
        frame->setGeometry(row.rect);
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(1);
        return frame;
    }
    case ControlKind::GroupBox: {
        auto* box = new QGroupBox(row.caption, parent);
        box->setGeometry(row.rect);
        // What lies behind a box is the window's plain background, in the
        // palette the box shares: filled with it, the box looks the same, and
        // a repaint inside it starts at the box instead of at the window and
        // the panel around it.
        box->setAutoFillBackground(true);
        return box;
    }
    case ControlKind::Label:
    case ControlKind::StaticText: {
        auto* label = new QLabel(row.caption, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->move(row.rect.topLeft());
        return label;
    }
    case ControlKind::BitBtn: {
        auto* button = new QPushButton(GlyphIcon(row.glyph, parent), row.caption, parent);
        button->setGeometry(row.rect);
        button->setIconSize(QSize(18, 18));
        button->setAutoDefault(true);
        button->setDefault(row.defaultButton);
        return button;
    }
    case ControlKind::ListBox: {
        auto* list = new ListBox(row.name, parent);
        list->setGeometry(row.rect);
        return list;
    }
    case ControlKind::StringGrid: {
        const GridDesign& shape = row.grid.value();
        const TextLook& look = row.look.value();
        auto* grid = new StringGrid(row.name, shape.columns, shape.rows, shape.growth,
                                    {.font = look.font, .text = look.colour, .fixed = shape.fixed,
                                     .background = shape.background, .columnWidth = shape.columnWidth},
                                    parent);
        grid->setGeometry(row.rect);
        grid->SetFollowsNewRows(shape.followsNewRows);
        for (int column = 0; column < shape.headers.size(); ++column)
            grid->Model().SetCell(column, 0, shape.headers[column]);
        return grid;
    }
    }
    throw std::logic_error("unknown control kind");
}

// The grid carries its look itself; every other control takes font and
// text colour here.
void ApplyLook(const ControlDesign& row, QWidget* control)
{
    if (row.look && row.kind != ControlKind::StringGrid) {
        control->setFont(row.look->font);
        SetColour(control, QPalette::WindowText, row.look->colour);
    }
    if (row.kind == ControlKind::Label) {
        control->adjustSize();
    } else if (row.kind == ControlKind::StaticText) {
        // The designed size, or more where this platform's stand-in fonts are
        // a few pixels wider than the designed ones: no caption is cut off.
        control->resize(row.rect.size().expandedTo(control->sizeHint()));
    }
}

} // namespace

const std::vector<ControlDesign>& FixedControlDesign()
{
    static const std::vector<ControlDesign> design = MakeDesign();
    return design;
}

std::vector<QWidget*> FixedControls::TabOrder() const
{
    std::vector<QWidget*> order;
    for (const auto& [position, control] : byTabPosition_)
        order.push_back(control);
    return order;
}

FixedControls BuildFixedControls(QWidget* content, const std::vector<ControlDesign>& design)
{
    FixedControls made;
    made.byName_[content->objectName()] = content;
    for (const ControlDesign& row : design) {
        const auto parent = made.byName_.find(row.parent);
        if (parent == made.byName_.end())
            throw std::logic_error("the parent of " + row.name.toStdString() + " is not made before it");
        QWidget* control = Make(row, parent->second);
        control->setObjectName(row.name);
        ApplyLook(row, control);
        if (!row.accessibleName.isEmpty())
            control->setAccessibleName(row.accessibleName);
        if (row.tabPosition > 0)
            made.byTabPosition_[row.tabPosition] = control;
        made.byName_[row.name] = control;
    }
    return made;
}

} // namespace greedy::ui
