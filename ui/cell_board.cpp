#include "ui/cell_board.h"

#include "logic/messages.h"
#include "ui/cell_button.h"
#include "ui/form_design.h"
#include "ui/window_style.h"

#include <QFontInfo>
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

namespace {

QRect PlaceOnBoard(CellNo k)
{
    const form::BoardDesign& board = form::Board();
    return {board.LeftOf(k), board.TopOf(k), board.cellSize, board.cellSize};
}

} // namespace

QWidget* CellBoard::RowWidget(CellNo k) const { return rows_[static_cast<std::size_t>(RowOf(k) - 1)]; }

CellBoard::CellBoard(QWidget* groupBox, std::function<void(CellNo)> onClick)
{
    const form::BoardDesign& design = form::Board();
    const QFont panelFont = ToQFont(design.panelFont);
    const QFont labelFont = ToQFont(design.labelFont);
    const QString panelName = ToQString(design.panelName);
    const QString buttonName = ToQString(design.buttonName);
    const QString labelName = ToQString(design.labelName);
    labelFixedPitch_ = QFontInfo(labelFont).fixedPitch();

    // The board and each row of cells are containers that draw nothing: the
    // board is repainted as one rectangle when the heights change (see
    // SetButtonText), and a button has the few cells of its row for siblings,
    // which Qt searches at each repaint of it, rather than the whole board.
    const QRect boardPlace = PlaceOnBoard(1).united(PlaceOnBoard(CellCount));
    board_ = new QWidget(groupBox);
    board_->setGeometry(boardPlace);
    for (int row = 1; row <= BoardSide; ++row) {
        auto* line = new QWidget(board_);
        line->setGeometry(PlaceOnBoard(CellAt(row, 1))
                              .united(PlaceOnBoard(CellAt(row, BoardSide)))
                              .translated(-boardPlace.topLeft()));
        rows_[static_cast<std::size_t>(row - 1)] = line;
    }
    // Cell k's place in its row.
    auto placeOf = [](CellNo k) { return PlaceOnBoard(k).translated(-PlaceOnBoard(CellAt(RowOf(k), 1)).topLeft()); };

    for (CellNo k = 1; k <= CellCount; ++k) {
        auto* panel = new QLabel(RowWidget(k));
        panel->setObjectName(panelName + QString::number(k));
        panel->setGeometry(placeOf(k));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
        panel->setAlignment(Qt::AlignCenter);
        panel->setFont(panelFont);
        SetColour(panel, QPalette::WindowText, ToQColor(design.heightColour));
        panel->setProperty(CellTag, k);
        panels_[Index(k)] = panel;
    }

    for (CellNo k = 1; k <= CellCount; ++k) {
        auto* button = new CellButton(k, RowWidget(k));
        button->setObjectName(buttonName + QString::number(k));
        button->setGeometry(placeOf(k));
        button->setAutoDefault(true);
        button->setProperty(CellTag, k);
        QObject::connect(button, &QPushButton::clicked, button, [button, onClick] { onClick(button->Cell()); });
        button->setEnabled(false);
        buttons_[Index(k)] = button;
    }

    // The labels sit in the panel's top-left corner: at the board's own
    // coordinates, as the layout would have it, all but the first would lie
    // outside their panels. Shown only with an uncovered panel.
    for (CellNo k = 1; k <= CellCount; ++k) {
        auto* label = new QLabel(panels_[Index(k)]);
        label->setObjectName(labelName + QString::number(k));
        label->setFont(labelFont);
        SetColour(label, QPalette::WindowText, ToQColor(design.labelColour));
        label->setProperty(CellTag, k);
        label->move(design.labelLeft, design.labelTop);
        label->hide();
        numberLabels_[Index(k)] = label;
        SetNumberLabelText(k, QString::number(k));
    }
    colours_.fill(CellColour::Red);
}

void CellBoard::SetPanelText(CellNo k, const QString& text)
{
    heights_[Index(k)] = text;
    if (buttons_[Index(k)]->isHidden())
        ShowPanelText(k);
}

void CellBoard::SetPanelColour(CellNo k, CellColour colour)
{
    if (colours_[Index(k)] == colour)
        return;
    colours_[Index(k)] = colour;
    const form::BoardDesign& design = form::Board();
    SetColour(panels_[Index(k)], QPalette::WindowText,
              ToQColor(colour == CellColour::Green ? design.startColour : design.heightColour));
}

// A new terrain gives every button its height: the board is repainted as
// one rectangle rather than as 256, which Qt would gather into a region of
// 256 pieces and then walk through for every control it paints.
void CellBoard::SetButtonText(CellNo k, const QString& text)
{
    if (buttons_[Index(k)]->SetHeight(text))
        board_->update();
}

// The button's corners are rounded and show what lies under them: the
// panel's raised frame, as on a board where every panel lies under its
// button. Under a covered cell the panel draws that frame alone, without its
// height and its number, which the button would only draw over; uncovered,
// it shows them, and a screen reader hears which cell it is.
void CellBoard::SetButtonVisible(CellNo k, bool visible)
{
    CellButton* button = buttons_[Index(k)];
    if (button->isHidden() != visible)
        return;
    QLabel* panel = panels_[Index(k)];
    if (visible) {
        button->show();
        panel->setText(QString());
        panel->setAccessibleName(QString());
        numberLabels_[Index(k)]->hide();
    } else {
        ShowPanelText(k);
        numberLabels_[Index(k)]->show();
        ReleaseFocus(button);
        button->hide();
    }
    FillPanelWhileOffered(k);
}

void CellBoard::ShowPanelText(CellNo k)
{
    QLabel* panel = panels_[Index(k)];
    const QString& height = heights_[Index(k)];
    panel->setText(height);
    panel->setAccessibleName(QString::fromStdString(CellName(k, height.toStdString())));
}

// A step withdraws every offered cell and then offers the neighbours of the
// new one, some of which were offered before: the buttons take the state
// the handler leaves them in once it has ended (Flush), so that a cell
// offered before and after the step is not repainted. The focus is given up
// at once, as by any cell withdrawn, even for a moment.
void CellBoard::SetButtonEnabled(CellNo k, bool enabled)
{
    if (!enabled)
        ReleaseFocus(buttons_[Index(k)]);
    offered_[Index(k)] = enabled;
}

void CellBoard::DisableAllButtons()
{
    for (CellNo k = 1; k <= CellCount; ++k)
        SetButtonEnabled(k, false);
}

void CellBoard::Flush()
{
    for (CellNo k = 1; k <= CellCount; ++k) {
        CellButton* button = buttons_[Index(k)];
        const bool offered = offered_[Index(k)];
        if (button->isEnabled() == offered)
            continue;
        button->setEnabled(offered);
        FillPanelWhileOffered(k);
    }
}

// Qt starts a repaint at the nearest control that paints its whole
// rectangle, and a button does not (its corners are rounded): an offered
// cell's panel fills its background, so that the repaints of its button on
// press and release stay in the cell instead of drawing the group box behind
// the board. The fill never shows (the panel's frame and the button's face
// cover it); every other panel is clear, so that the board repainted whole
// has no holes for Qt to cut out.
void CellBoard::FillPanelWhileOffered(CellNo k)
{
    const CellButton* button = buttons_[Index(k)];
    panels_[Index(k)]->setAutoFillBackground(button->isEnabled() && !button->isHidden());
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
