// Buttons that paint from pictures they keep: a covered cell of the board
// draws its panel's frame and its button's bevel itself, and a bitmap
// button lays down the whole look it showed before. Whatever state the
// button is in, it must look exactly as a stock button does.

#include "ui/cell_board.h"
#include "ui/glyph_button.h"
#include "ui/window_palette.h"
#include "ui/window_style.h"

#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using greedy::CellNo;
using greedy::ui::CellBoard;

namespace {

constexpr CellNo Cell = 120;

// What a press of the mouse, the keyboard focus and the walk do to a button.
using State = std::function<void(QPushButton*)>;

// Every state a button of the window is seen in, by name.
const std::vector<std::pair<const char*, State>>& States()
{
    static const std::vector<std::pair<const char*, State>> states = {
        {"enabled", [](QPushButton*) {}},
        {"disabled", [](QPushButton* button) { button->setEnabled(false); }},
        {"pressed", [](QPushButton* button) { button->setDown(true); }},
        {"focused", [](QPushButton* button) { button->setFocus(); }},
        {"focused and pressed",
         [](QPushButton* button) {
             button->setFocus();
             button->setDown(true);
         }},
        {"focused then disabled",
         [](QPushButton* button) {
             button->setFocus();
             button->setEnabled(false);
         }},
        // Only a focus that came by the keyboard is drawn as a frame.
        {"tabbed to",
         [](QPushButton* button) {
             QTest::keyClick(button->window(), Qt::Key_Tab);
             QVERIFY(button->hasFocus());
         }},
    };
    return states;
}

// `button` as its window shows it, `state` applied while the window is the
// active one.
QImage Shown(QWidget& window, QPushButton* button, const State& state)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return {};
    state(button);
    QImage picture = window.grab(button->geometry().adjusted(-2, -2, 2, 2)).toImage();
    window.hide();
    return picture;
}

// Shows both in `state`, twice: the second time what was kept is laid down.
void CompareShown(QWidget& ownWindow, QPushButton* own, QWidget& stockWindow, QPushButton* stock,
                  const State& state)
{
    for (int time = 1; time <= 2; ++time) {
        const QImage ours = Shown(ownWindow, own, state);
        const QImage theirs = Shown(stockWindow, stock, state);
        QVERIFY(!ours.isNull() && !theirs.isNull());
        QVERIFY2(ours == theirs, qPrintable(QStringLiteral("differs the %1. time").arg(time)));
    }
}

// A board in one window; in another, the same cell's panel shown and a
// stock QPushButton over it, both made like the board's.
struct Twins {
    explicit Twins(const QString& text)
    {
        for (QWidget* window : {&boardWindow, &stockWindow}) {
            window->setPalette(greedy::ui::DesignedPalette());
            window->resize(800, 800);
        }
        board = std::make_unique<CellBoard>(&boardWindow, [](CellNo) {});
        board->SetButtonText(Cell, text);
        board->SetPanelText(Cell, text);
        board->SetButtonEnabled(Cell, true);

        const QLabel* panel = board->Panel(Cell);
        stockPanel = new QLabel(panel->text(), &stockWindow);
        stockPanel->setGeometry(panel->geometry());
        stockPanel->setFrameStyle(panel->frameStyle());
        stockPanel->setLineWidth(panel->lineWidth());
        stockPanel->setAlignment(panel->alignment());
        stockPanel->setFont(panel->font());
        stockPanel->setPalette(panel->palette());

        const QPushButton* button = board->Button(Cell);
        stockButton = new QPushButton(button->text(), &stockWindow);
        stockButton->setGeometry(button->geometry());
        stockButton->setAutoDefault(button->autoDefault());
        stockButton->setFont(button->font());
        stockButton->setPalette(button->palette());
    }

    QWidget boardWindow;
    QWidget stockWindow;
    std::unique_ptr<CellBoard> board;
    QLabel* stockPanel = nullptr;
    QPushButton* stockButton = nullptr;
};

} // namespace

class ButtonLookTest : public QObject {
    Q_OBJECT

private slots:
    void coveredCellLooksLikeAStockButtonOverItsPanel_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<State>("state");

        // The board draws its own bevels in the first; the second keeps the
        // style's drawing.
        for (const char* style : {"Fusion", "Windows"}) {
            for (const char* text : {"0", "57312", "100000"}) {
                for (const auto& [name, state] : States())
                    QTest::addRow("%s, %s, %s", style, text, name) << style << text << state;
            }
        }
    }

    void coveredCellLooksLikeAStockButtonOverItsPanel()
    {
        QFETCH(QString, style);
        QFETCH(QString, text);
        QFETCH(State, state);

        QApplication::setStyle(QStyleFactory::create(style));
        Twins twins(text);
        CompareShown(twins.boardWindow, twins.board->Button(Cell), twins.stockWindow, twins.stockButton, state);
    }

    void bitmapButtonLooksLikeAStockButton_data()
    {
        using Glyph = std::function<QIcon(const QWidget*)>;
        QTest::addColumn<QString>("style");
        QTest::addColumn<Glyph>("glyph");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<State>("state");

        const Glyph close = [](const QWidget* widget) {
            return greedy::ui::StockGlyph(QStyle::SP_DialogCloseButton, widget);
        };
        const Glyph ok = [](const QWidget* widget) { return greedy::ui::StockGlyph(QStyle::SP_DialogOkButton, widget); };
        const Glyph retry = [](const QWidget*) { return greedy::ui::RetryGlyph(); };
        for (const char* style : {"Fusion", "Windows"}) {
            for (const auto& [name, state] : States()) {
                QTest::addRow("%s, close, %s", style, name) << style << close << "S&chließen" << false << state;
                QTest::addRow("%s, retry, %s", style, name) << style << retry << "neues Geländeprofil" << false << state;
                QTest::addRow("%s, ok, default, %s", style, name)
                    << style << ok << "Startposition wählen" << true << state;
            }
        }
    }

    void bitmapButtonLooksLikeAStockButton()
    {
        using Glyph = std::function<QIcon(const QWidget*)>;
        QFETCH(QString, style);
        QFETCH(Glyph, glyph);
        QFETCH(QString, caption);
        QFETCH(bool, isDefault);
        QFETCH(State, state);

        QApplication::setStyle(QStyleFactory::create(style));
        QWidget ownWindow;
        QWidget stockWindow;
        auto* own = new greedy::ui::GlyphButton(glyph(&ownWindow), caption, &ownWindow);
        auto* stock = new QPushButton(glyph(&stockWindow), caption, &stockWindow);
        for (QWidget* window : {&ownWindow, &stockWindow}) {
            window->setPalette(greedy::ui::DesignedPalette());
            window->setFont(greedy::ui::WindowFont());
            window->resize(320, 60);
        }
        for (QPushButton* button : {static_cast<QPushButton*>(own), stock}) {
            button->setGeometry(8, 16, 297, 25);
            button->setIconSize(QSize(18, 18));
            button->setAutoDefault(true);
            button->setDefault(isDefault);
        }
        CompareShown(ownWindow, own, stockWindow, stock, state);
    }

    // A released cell button is not painted up before its click is handled
    // (the handler replaces it by the panel); it must be painted as usual
    // again by then, and after a release that is no click.
    void buttonPaintsAgainAfterRelease_data()
    {
        QTest::addColumn<QPoint>("releasedAt");
        QTest::addColumn<bool>("clicked");

        QTest::newRow("on the button") << QPoint(20, 20) << true;
        QTest::newRow("off the button") << QPoint(-30, 20) << false;
    }

    void buttonPaintsAgainAfterRelease()
    {
        QFETCH(QPoint, releasedAt);
        QFETCH(bool, clicked);

        QWidget window;
        window.resize(800, 800);
        CellBoard board(&window, [](CellNo) {});
        board.SetButtonEnabled(Cell, true);
        QPushButton* button = board.Button(Cell);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        int clicks = 0;
        bool paintsWhileHandled = false;
        connect(button, &QPushButton::clicked, this, [&] {
            ++clicks;
            paintsWhileHandled = button->updatesEnabled();
        });
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(button->isDown());
        QTest::mouseRelease(button, Qt::LeftButton, {}, releasedAt);
        QCOMPARE(clicks, clicked ? 1 : 0);
        QCOMPARE(paintsWhileHandled, clicked);
        QVERIFY(!button->isDown());
        QVERIFY(button->updatesEnabled());
    }
};

QTEST_MAIN(ButtonLookTest)
#include "button_look_test.moc"
