// A covered cell of the board draws its panel's frame and its button's
// bevel itself, from pictures it keeps. Whatever state the button is in, the
// cell must look exactly as a stock button over a shown panel does.

#include "ui/cell_board.h"
#include "ui/window_palette.h"

#include <QLabel>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>

#include <functional>
#include <memory>

using greedy::CellNo;
using greedy::ui::CellBoard;

namespace {

constexpr CellNo Cell = 120;

// What a press of the mouse, the keyboard focus and the walk do to a button.
using State = std::function<void(QPushButton*)>;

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

    // The cell as the window shows it, `state` applied to its button while
    // its window is the active one.
    static QImage Shown(QWidget& window, QPushButton* button, const State& state)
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

    QWidget boardWindow;
    QWidget stockWindow;
    std::unique_ptr<CellBoard> board;
    QLabel* stockPanel = nullptr;
    QPushButton* stockButton = nullptr;
};

} // namespace

class CellLookTest : public QObject {
    Q_OBJECT

private slots:
    void coveredCellLooksLikeAStockButtonOverItsPanel_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("text");
        QTest::addColumn<State>("state");

        const State enabled = [](QPushButton*) {};
        const State disabled = [](QPushButton* button) { button->setEnabled(false); };
        const State pressed = [](QPushButton* button) { button->setDown(true); };
        const State focused = [](QPushButton* button) { button->setFocus(); };
        const State focusedAndPressed = [](QPushButton* button) {
            button->setFocus();
            button->setDown(true);
        };
        // Only a focus that came by the keyboard is drawn as a frame.
        const State tabbedTo = [](QPushButton* button) {
            QTest::keyClick(button->window(), Qt::Key_Tab);
            QVERIFY(button->hasFocus());
        };
        const State focusedThenDisabled = [](QPushButton* button) {
            button->setFocus();
            button->setEnabled(false);
        };
        // The board draws its own bevels in the first; the second keeps the
        // style's drawing.
        for (const char* style : {"Fusion", "Windows"}) {
            for (const char* text : {"0", "57312", "100000"}) {
                const auto row = [&](const char* name, const State& state) {
                    QTest::addRow("%s, %s, %s", style, text, name) << style << text << state;
                };
                row("enabled", enabled);
                row("disabled", disabled);
                row("pressed", pressed);
                row("focused", focused);
                row("focused and pressed", focusedAndPressed);
                row("focused then disabled", focusedThenDisabled);
                row("tabbed to", tabbedTo);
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
        // Twice: the second time the board's pictures are those it kept.
        for (int time = 1; time <= 2; ++time) {
            const QImage board = Twins::Shown(twins.boardWindow, twins.board->Button(Cell), state);
            const QImage stock = Twins::Shown(twins.stockWindow, twins.stockButton, state);
            QVERIFY(!board.isNull() && !stock.isNull());
            QVERIFY2(board == stock, qPrintable(QStringLiteral("differs the %1. time").arg(time)));
        }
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

QTEST_MAIN(CellLookTest)
#include "cell_look_test.moc"
