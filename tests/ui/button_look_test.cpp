// How the window's buttons look. A covered cell of the board is its panel,
// drawing only its frame, with the button over it; whatever state the button
// is in, and whether or not the panel fills its background, it must look
// exactly as a stock button over the cell's panel showing its height. The bitmap buttons show their glyphs,
// greyed while disabled.

#include "form/design.h"
#include "support/test_window.h"
#include "support/window_controls.h"
#include "support/window_pictures.h"
#include "ui/cell_board.h"
#include "ui/cell_button.h"
#include "ui/window_palette.h"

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

using namespace greedy::testing;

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
QImage ShownIn(QWidget& window, QPushButton* button, const State& state)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return {};
    state(button);
    const QRect place(button->mapTo(&window, QPoint(0, 0)), button->size());
    QImage picture = window.grab(place.adjusted(-2, -2, 2, 2)).toImage();
    window.hide();
    return picture;
}

// A board in one window; in another, the same cell's panel shown and a
// stock QPushButton over it, both made like the board's. The board's cell
// is offered (its button enabled) or was never offered.
struct Twins {
    Twins(const QString& text, bool offered)
    {
        for (QWidget* window : {&boardWindow, &stockWindow}) {
            window->setPalette(greedy::ui::DesignedPalette());
            window->resize(800, 800);
        }
        board = std::make_unique<CellBoard>(&boardWindow, [](CellNo) {});
        board->SetButtonText(Cell, text);
        board->SetPanelText(Cell, text);
        if (offered)
            board->SetButtonEnabled(Cell, true);
        board->Flush();

        const QLabel* panel = board->Panel(Cell);
        stockPanel = new QLabel(text, &stockWindow);
        stockPanel->setGeometry(QRect(panel->mapTo(&boardWindow, QPoint(0, 0)), panel->size()));
        stockPanel->setFrameStyle(panel->frameStyle());
        stockPanel->setLineWidth(panel->lineWidth());
        stockPanel->setAlignment(panel->alignment());
        stockPanel->setFont(panel->font());
        stockPanel->setPalette(panel->palette());

        const greedy::ui::CellButton* button = board->Button(Cell);
        stockButton = new QPushButton(button->Height(), &stockWindow);
        stockButton->setGeometry(QRect(button->mapTo(&boardWindow, QPoint(0, 0)), button->size()));
        stockButton->setAutoDefault(button->autoDefault());
        stockButton->setFont(button->font());
        stockButton->setPalette(button->palette());
        stockButton->setEnabled(offered);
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
        QTest::addColumn<bool>("offered");
        QTest::addColumn<State>("state");

        for (const char* style : {"Fusion", "Windows"}) {
            for (const char* text : {"0", "57312", "100000"}) {
                QTest::addRow("%s, %s, never offered", style, text) << style << text << false << State();
                // Offered: the panel fills its background, which must show
                // in no state the button is then seen in.
                for (const auto& [name, state] : States())
                    QTest::addRow("%s, %s, offered, %s", style, text, name) << style << text << true << state;
            }
        }
    }

    void coveredCellLooksLikeAStockButtonOverItsPanel()
    {
        QFETCH(QString, style);
        QFETCH(QString, text);
        QFETCH(bool, offered);
        QFETCH(State, state);

        QApplication::setStyle(QStyleFactory::create(style));
        Twins twins(text, offered);
        QCOMPARE(twins.board->Button(Cell)->isEnabled(), offered);
        const State apply = state ? state : State([](QPushButton*) {});
        const QImage ours = ShownIn(twins.boardWindow, twins.board->Button(Cell), apply);
        const QImage theirs = ShownIn(twins.stockWindow, twins.stockButton, apply);
        QVERIFY(!ours.isNull() && !theirs.isNull());
        const QString difference = Difference(ours, theirs);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The bitmap buttons of the real window draw the glyph file the design
    // gives them, at the size they were given, and its greyed picture while
    // disabled. A glyph that could not be read (no SVG plugin, say) shows
    // nothing and fails here.
    void bitmapButtonsShowTheirGlyphs_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        for (const char* style : {"Fusion", "Windows"}) {
            for (const greedy::form::Control& row : greedy::form::Controls()) {
                if (row.kind == greedy::form::Kind::BitBtn)
                    QTest::addRow("%s, %s", style, row.caption.c_str())
                        << style << QString::fromStdString(row.name) << GlyphPath(row.glyph);
            }
        }
    }

    void bitmapButtonsShowTheirGlyphs()
    {
        QFETCH(QString, style);
        QFETCH(QString, button);
        QFETCH(QString, file);

        QApplication::setStyle(QStyleFactory::create(style));
        TestWindow window(PeakTerrain());
        QVERIFY(window.Show());
        QPushButton* control = Find<QPushButton>(window.form, button);
        // The Windows style draws the focus frame over the glyph's top row
        // ("Schließen" has the focus at start), which a glyph laid over the
        // face without it cannot give.
        control->clearFocus();
        const QIcon icon(file);
        for (const bool enabled : {true, false}) {
            control->setEnabled(enabled);
            const QImage expected =
                icon.pixmap(QSize(18, 18), control->devicePixelRatio(), enabled ? QIcon::Normal : QIcon::Disabled)
                    .toImage();
            QVERIFY2(ShowsPixels(expected), qPrintable(file));
            QVERIFY2(ShowsGlyph(control, expected), enabled ? "enabled" : "disabled");
            // And not the picture of the other state.
            const QImage other =
                icon.pixmap(QSize(18, 18), control->devicePixelRatio(), enabled ? QIcon::Disabled : QIcon::Normal)
                    .toImage();
            QVERIFY2(!ShowsGlyph(control, other), enabled ? "enabled" : "disabled");
        }
    }
};

QTEST_MAIN(ButtonLookTest)
#include "button_look_test.moc"
