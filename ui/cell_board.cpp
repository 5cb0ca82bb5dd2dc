#include "ui/cell_board.h"

#include "ui/glyph_button.h"
#include "ui/window_style.h"

#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace greedy::ui {

namespace {

const char* const CellTag = "tag";

// A cell's button. Its panel is hidden while the button covers it, but the
// button's rounded corners let a few pixels of the panel's raised frame show
// through; the button draws that frame itself, as the panel would, so the
// covered cell looks exactly as before at a fraction of the cost.
//
// All panels share one frame. The style draws it once into a picture with a
// clear inside; where the picture is made of opaque runs only, those are
// kept as solid rectangles (filling them gives the same pixels as drawing
// the frame, and is far cheaper than blending the picture), else the picture
// is laid down as it is.
//
// The buttons of the board share their bevels too: there are only a few
// (enabled, disabled, pressed, with the focus), and the style would work
// out each one's colours, name and look it up in its own cache for every
// cell it paints. In the style that lays a button down as a picture of its
// bevel and then its text, the bevel is drawn once per look into a picture
// of our own and the text by the style, as it would draw it.
class CoveringButton final : public QPushButton {
public:
    CoveringButton(QWidget* parent, const QFrame* panel) : QPushButton(parent), panel_(panel)
    {
        // Before the click is handled (see mouseReleaseEvent).
        connect(this, &QAbstractButton::released, this, [this] { setUpdatesEnabled(true); });
    }

protected:
    // A click on a cell hides its button and shows the panel. Qt paints a
    // released button up at once, before it tells of the click, so that a
    // slow handler shows it released; the walk's handler is quick and the
    // released button would be replaced by the panel within the same pass,
    // so that picture is not drawn: the pressed button stays until the
    // panel takes its place. Updates are on again before the handler runs.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        setUpdatesEnabled(false);
        QPushButton::mouseReleaseEvent(event);
        setUpdatesEnabled(true);
    }

    void paintEvent(QPaintEvent* event) override
    {
        const bool ownBevel = StyleLaysDownButtons(style()) && devicePixelRatio() == 1;
        {
            const Frame& frame = PanelFrame();
            QPainter painter(this);
            const QPoint origin = panel_->frameRect().topLeft();
            if (frame.solid) {
                for (const auto& [rect, colour] : frame.runs)
                    painter.fillRect(rect.translated(origin), colour);
            } else {
                painter.drawPixmap(origin, frame.picture);
            }
            if (ownBevel) {
                DrawButton(painter);
                return;
            }
        }
        QPushButton::paintEvent(event);
    }

private:
    struct BevelKey {
        QSize size;
        int state = 0;
        int features = 0;
        qint64 palette = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        const QStyle* style = nullptr;
        bool operator==(const BevelKey&) const = default;
    };

    // What QPushButton::paintEvent has the style draw, with the bevel from
    // a picture of our own. The style shows the focus in the bevel and draws
    // no focus frame of its own on a push button.
    void DrawButton(QPainter& painter) const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(option.rect.topLeft(), Bevel(option));

        QStyleOptionButton label = option;
        label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        style()->drawControl(QStyle::CE_PushButtonLabel, &label, &painter, this);
    }

    const QPixmap& Bevel(const QStyleOptionButton& option) const
    {
        const BevelKey key{option.rect.size(),   static_cast<int>(option.state),
                           static_cast<int>(option.features), option.palette.cacheKey(),
                           option.direction,     style()};
        static std::vector<std::pair<BevelKey, QPixmap>> bevels;
        for (const auto& [known, picture] : bevels) {
            if (known == key)
                return picture;
        }
        // A handful of looks; anything past that is a palette or style that
        // changed, whose bevels are not drawn again.
        if (bevels.size() >= 32)
            bevels.clear();
        bevels.emplace_back(key, DrawnAlone(this, QStyle::CE_PushButtonBevel, option));
        return bevels.back().second;
    }

    struct FrameKey {
        QSize size;
        qreal ratio = 0;
        QStyle::State state;
        std::array<QRgb, 6> colours{};
        const QStyle* style = nullptr;
        bool operator==(const FrameKey&) const = default;
    };

    struct Frame {
        FrameKey key;
        QPixmap picture;
        bool solid = false;
        std::vector<std::pair<QRect, QColor>> runs;
    };

    // Rows of opaque pixels of one colour, rows below each other merged.
    static bool SolidRuns(const QImage& image, std::vector<std::pair<QRect, QColor>>& runs)
    {
        runs.clear();
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width();) {
                const QRgb pixel = row[x];
                if (qAlpha(pixel) == 0) {
                    ++x;
                    continue;
                }
                if (qAlpha(pixel) != 255)
                    return false;
                int end = x + 1;
                while (end < image.width() && row[end] == pixel)
                    ++end;
                const QRect run(x, y, end - x, 1);
                auto above = std::find_if(runs.begin(), runs.end(), [&](const auto& known) {
                    return known.second.rgba() == pixel && known.first.left() == run.left()
                        && known.first.right() == run.right() && known.first.bottom() == y - 1;
                });
                if (above != runs.end())
                    above->first.setBottom(y);
                else
                    runs.emplace_back(run, QColor::fromRgba(pixel));
                x = end;
            }
        }
        return true;
    }

    const Frame& PanelFrame() const
    {
        QStyleOptionFrame option;
        option.initFrom(panel_);
        option.rect = QRect(QPoint(0, 0), panel_->frameRect().size());
        option.frameShape = QFrame::Panel;
        option.lineWidth = panel_->lineWidth();
        option.midLineWidth = panel_->midLineWidth();
        option.state |= QStyle::State_Raised;

        const QPalette& colours = option.palette;
        const FrameKey key{option.rect.size(),
                           devicePixelRatio(),
                           option.state,
                           {colours.light().color().rgba(), colours.dark().color().rgba(),
                            colours.mid().color().rgba(), colours.midlight().color().rgba(),
                            colours.shadow().color().rgba(), colours.button().color().rgba()},
                           panel_->style()};
        static Frame frame;
        if (key == frame.key && !frame.picture.isNull())
            return frame;

        QPixmap picture(option.rect.size() * key.ratio);
        picture.setDevicePixelRatio(key.ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        panel_->style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, panel_);
        painter.end();
        frame.key = key;
        frame.picture = picture;
        frame.solid = key.ratio == 1
            && SolidRuns(picture.toImage().convertToFormat(QImage::Format_ARGB32), frame.runs);
        return frame;
    }

    const QFrame* panel_;
};

} // namespace

std::size_t CellBoard::Index(CellNo k)
{
    if (!IsCell(k))
        throw std::out_of_range("cell " + std::to_string(k) + " is not on the board");
    return static_cast<std::size_t>(k - 1);
}

int CellBoard::LeftOf(CellNo k) { return CellPitch * ColumnOf(k) - 35; }

int CellBoard::TopOf(CellNo k) { return 20 + CellPitch * (RowOf(k) - 1); }

CellBoard::CellBoard(QWidget* groupBox, std::function<void(CellNo)> onClick) : groupBox_(groupBox)
{
    const QFont panelFont = PixelFont(QStringLiteral("Courier New"), 13, true);
    const QFont labelFont = PixelFont(QStringLiteral("Courier New"), 9, true);
    labelFixedPitch_ = QFontInfo(labelFont).fixedPitch();

    for (CellNo k = 1; k <= CellCount; ++k) {
        auto* panel = new QLabel(groupBox);
        panel->setObjectName(QStringLiteral("CellPanel%1").arg(k));
        panel->setGeometry(LeftOf(k), TopOf(k), CellSize, CellSize);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
        panel->setAlignment(Qt::AlignCenter);
        panel->setFont(panelFont);
        SetColour(panel, QPalette::WindowText, Red);
        panel->setProperty(CellTag, k);
        // Its button covers it until a walk uncovers the cell; painting it
        // under the button would only be painted over (SetButtonVisible).
        panel->hide();
        panels_[Index(k)] = panel;
    }

    for (CellNo k = 1; k <= CellCount; ++k) {
        auto* button = new CoveringButton(groupBox, panels_[Index(k)]);
        button->setObjectName(QStringLiteral("CellButton%1").arg(k));
        button->setGeometry(LeftOf(k), TopOf(k), CellSize, CellSize);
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
void CellBoard::MarkBoardForRepaint()
{
    if (boardMarked_)
        return;
    boardMarked_ = true;
    const QPoint bottomRight(LeftOf(CellCount) + CellSize - 1, TopOf(CellCount) + CellSize - 1);
    groupBox_->update(QRect(QPoint(LeftOf(1), TopOf(1)), bottomRight));
    QMetaObject::invokeMethod(groupBox_, [this] { boardMarked_ = false; }, Qt::QueuedConnection);
}

// The panel is shown exactly while its button is hidden: a covered panel
// cannot be seen, and drawing it only for the button to draw over it made
// every new terrain repaint the board twice.
void CellBoard::SetButtonVisible(CellNo k, bool visible)
{
    QPushButton* button = buttons_[Index(k)];
    if (button->isHidden() != visible)
        return;
    QLabel* panel = panels_[Index(k)];
    if (visible) {
        button->show();
        panel->hide();
    } else {
        panel->show();
        ReleaseFocus(button);
        button->hide();
    }
}

void CellBoard::SetButtonEnabled(CellNo k, bool enabled)
{
    QPushButton* button = buttons_[Index(k)];
    if (button->isEnabled() == enabled)
        return;
    if (!enabled)
        ReleaseFocus(button);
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
