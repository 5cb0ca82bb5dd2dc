#include "ui/cell_board.h"

#include "ui/window_style.h"

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <stdexcept>
#include <string>

namespace greedy::ui {

namespace {

const char* const CellTag = "tag";

} // namespace

std::size_t CellBoard::Index(CellNo k)
{
    if (!IsCell(k))
        throw std::out_of_range("cell " + std::to_string(k) + " is not on the board");
    return static_cast<std::size_t>(k - 1);
}

int CellBoard::LeftOf(CellNo k) { return CellPitch * ColumnOf(k) - 35; }

int CellBoard::TopOf(CellNo k) { return 20 + CellPitch * (RowOf(k) - 1); }

QWidget* CellBoard::RowWidget(CellNo k) const { return rows_[static_cast<std::size_t>(RowOf(k) - 1)]; }

CellBoard::CellBoard(QWidget* groupBox, std::function<void(CellNo)> onClick) : groupBox_(groupBox)
{
    const QFont panelFont = PixelFont(QStringLiteral("Courier New"), 13, true);
    const QFont labelFont = PixelFont(QStringLiteral("Courier New"), 9, true);
    labelFixedPitch_ = QFontInfo(labelFont).fixedPitch();

    // Qt searches a control's siblings at each repaint of it (for those that
    // cover it), and a new terrain repaints every button: the cells of a row
    // share a container of their own, drawing nothing, so that a button has
    // the few cells of its row for siblings rather than the whole board.
    for (int row = 1; row <= BoardSide; ++row) {
        auto* line = new QWidget(groupBox);
        const CellNo first = CellAt(row, 1);
        line->setGeometry(LeftOf(first), TopOf(first), LeftOf(CellAt(row, BoardSide)) + CellSize - LeftOf(first),
                          CellSize);
        rows_[static_cast<std::size_t>(row - 1)] = line;
    }
    // Cell k's place in its row.
    auto placeOf = [](CellNo k) { return QRect(LeftOf(k) - LeftOf(1), 0, CellSize, CellSize); };

    for (CellNo k = 1; k <= CellCount; ++k) {
        auto* frame = new QFrame(RowWidget(k));
        frame->setGeometry(placeOf(k));
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(1);
        frames_[Index(k)] = frame;
    }

    for (CellNo k = 1; k <= CellCount; ++k) {
        auto* panel = new QLabel(RowWidget(k));
        panel->setObjectName(QStringLiteral("CellPanel%1").arg(k));
        panel->setGeometry(placeOf(k));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
        panel->setAlignment(Qt::AlignCenter);
        panel->setFont(panelFont);
        SetColour(panel, QPalette::WindowText, Red);
        panel->setProperty(CellTag, k);
        // Its button covers it until a walk uncovers the cell (SetButtonVisible).
        panel->hide();
        panels_[Index(k)] = panel;
    }

    for (CellNo k = 1; k <= CellCount; ++k) {
        auto* button = new QPushButton(RowWidget(k));
        button->setObjectName(QStringLiteral("CellButton%1").arg(k));
        button->setGeometry(placeOf(k));
        button->setAutoDefault(true);
        button->setProperty(CellTag, k);
        button->setAccessibleName(QStringLiteral("Feld %1").arg(k));
        namePrefixes_[Index(k)] = QStringLiteral("Feld %1, Höhe ").arg(k);
        QObject::connect(button, &QPushButton::clicked, button,
                         [button, onClick] { onClick(button->property(CellTag).toInt()); });
        button->setEnabled(false);
        buttons_[Index(k)] = button;
    }

    // The labels sit in the panel's top-left corner: at the board's own
    // coordinates, as the layout would have it, all but the first would lie
    // outside their 40 x 40 panels.
    for (CellNo k = 1; k <= CellCount; ++k) {
        auto* label = new QLabel(panels_[Index(k)]);
        label->setObjectName(QStringLiteral("CellLabel%1").arg(k));
        label->setFont(labelFont);
        SetColour(label, QPalette::WindowText, Red);
        label->setProperty(CellTag, k);
        label->move(2, 1);
        numberLabels_[Index(k)] = label;
        SetNumberLabelText(k, QString::number(k));
    }
    colours_.fill(CellColour::Red);
}

void CellBoard::SetPanelText(CellNo k, const QString& text) { panels_[Index(k)]->setText(text); }

void CellBoard::SetPanelColour(CellNo k, CellColour colour)
{
    if (colours_[Index(k)] == colour)
        return;
    colours_[Index(k)] = colour;
    SetColour(panels_[Index(k)], QPalette::WindowText, colour == CellColour::Green ? Green : Red);
}

// The button shows the height, so a screen reader hears it with the cell.
void CellBoard::SetButtonText(CellNo k, const QString& text)
{
    QPushButton* button = buttons_[Index(k)];
    if (button->text() == text)
        return;
    MarkBoardForRepaint();
    button->setText(text);
    button->setAccessibleName(namePrefixes_[Index(k)] + text);
}

// A new terrain changes every button. Qt gathers the places to repaint and
// to put on screen in regions; adding 256 separate cell rectangles to them
// cost more than painting the cells. Marked whole first, the board is one
// rectangle that every cell's lies inside, which Qt adds at no cost. Only the
// board is marked: the group box's frame and title around it stay as they
// are. Once per handler: the mark is cleared after the handler has returned.
//
// A filled frame is a hole in that rectangle (Qt leaves out what an opaque
// control covers), and hundreds of holes cost as much as hundreds of cells:
// the frames stop filling first (see SetButtonEnabled).
void CellBoard::MarkBoardForRepaint()
{
    if (boardMarked_)
        return;
    boardMarked_ = true;
    for (QFrame* frame : frames_) {
        if (frame->autoFillBackground())
            frame->setAutoFillBackground(false);
    }
    const QPoint bottomRight(LeftOf(CellCount) + CellSize - 1, TopOf(CellCount) + CellSize - 1);
    groupBox_->update(QRect(QPoint(LeftOf(1), TopOf(1)), bottomRight));
    QMetaObject::invokeMethod(groupBox_, [this] { boardMarked_ = false; }, Qt::QueuedConnection);
}

// The panel is shown exactly while its button is hidden: drawing the panel,
// its height and its number only for the button to draw over them made every
// new terrain repaint the board twice. The button's corners are rounded,
// though, and show what lies under them: the frame, drawn as the panel draws
// its own, stands in for the panel under a covered cell and is hidden with
// the button.
void CellBoard::SetButtonVisible(CellNo k, bool visible)
{
    QPushButton* button = buttons_[Index(k)];
    if (button->isHidden() != visible)
        return;
    QFrame* frame = frames_[Index(k)];
    QLabel* panel = panels_[Index(k)];
    if (visible) {
        frame->show();
        button->show();
        panel->hide();
    } else {
        panel->show();
        ReleaseFocus(button);
        button->hide();
        frame->hide();
    }
}

// An offered cell's frame fills its background. Qt starts a repaint at the
// nearest control that paints its whole rectangle; a button does not (its
// corners are rounded), so each repaint of an offered button (on press, on
// release, when it is offered or withdrawn) would start at the group box
// behind the board, the dearest control of the window to draw, and cover
// every cell that changed in one step. With the frame filled, it starts at
// the frame and stays inside the cell. The fill itself never shows: the
// frame draws its lines over it and the button's face covers the rest (in
// the styles the tests draw the board with, see button_look_test). It stays
// when the cell is withdrawn, so that a step's repaints stay inside their
// cells, until the whole board is repainted (MarkBoardForRepaint).
void CellBoard::SetButtonEnabled(CellNo k, bool enabled)
{
    QPushButton* button = buttons_[Index(k)];
    if (button->isEnabled() == enabled)
        return;
    if (enabled) {
        frames_[Index(k)]->setAutoFillBackground(true);
    } else {
        ReleaseFocus(button);
    }
    button->setEnabled(enabled);
}

void CellBoard::DisableAllButtons()
{
    for (QPushButton* button : buttons_) {
        if (button->isEnabled()) {
            ReleaseFocus(button);
            button->setEnabled(false);
        }
    }
}

// Qt hands the focus of a control that is hidden or disabled on to the next
// one in the Tab order, past the disabled cells: that is "Schließen", and a
// second Space after a step would end the lesson. Given up first, the focus
// stays with the window and no control holds it; Tab then starts again from
// the first offered cell. The window's own record counts too: an inactive
// window would give the focus back to the hidden button when activated.
void CellBoard::ReleaseFocus(QPushButton* button)
{
    if (button->window()->focusWidget() == button)
        button->clearFocus();
}

// All number labels share one font and show 1 to 256. Measuring each text
// lays it out anew (a sixth of the board's start-up); in a fixed-pitch font
// texts of the same length have the same size, so each length is measured
// once, by the first label that shows it.
void CellBoard::SetNumberLabelText(CellNo k, const QString& text)
{
    QLabel* label = numberLabels_[Index(k)];
    if (label->text() == text)
        return;
    label->setText(text);
    const auto length = static_cast<std::size_t>(text.size());
    if (!labelFixedPitch_ || length >= labelSizes_.size()) {
        label->adjustSize();
        return;
    }
    QSize& size = labelSizes_[length];
    if (size.isValid()) {
        label->resize(size);
    } else {
        label->adjustSize();
        size = label->size();
    }
}

} // namespace greedy::ui
