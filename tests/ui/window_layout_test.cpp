// The window as it stands after start-up: its controls, their places,
// captions, fonts and colours, and the state the first terrain leaves.

#include "form/design.h"
#include "support/test_window.h"
#include "support/window_controls.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStatusBar>
#include <QtTest>

#include <optional>

using greedy::ui::MainWindow;

using namespace greedy;
using namespace greedy::testing;

// Compares a freshly built window with its design, partly through the rows of form::Controls() and
// partly through literal numbers. The data slots turn design rows into test rows tagged with the
// control's name, and the matching test finds the widget again by that tag. QtTest runs init and
// cleanup around each data row, so no row sees what another did to the window. The window starts
// out unshown; tests that depend on finished layout or visibility call Show() themselves.
class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Shown only where a check needs the window on the screen.
    void init() { window_.emplace(PeakTerrain()); }
    void cleanup() { window_.reset(); }

    void windowItself()
    {
        MainWindow& form = window_->form;
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Greedy-Algorithmus"));
        // The window has not been shown here, so size and position are the ones it set for itself,
        // before a window manager can place it elsewhere.
        QCOMPARE(form.size(), QSize(1350, 827));
        QCOMPARE(form.pos(), QPoint(303, 147));
        // The limits lie strictly on both sides of the designed size, so the window can be made
        // larger and smaller; a fixed size would fail here.
        QVERIFY(form.maximumWidth() > 1350 && form.maximumHeight() > 827);
        QVERIFY(form.minimumWidth() < 1350 && form.minimumHeight() < 827);

        // QFontInfo describes the font the system actually matched, while the QFont itself would
        // only repeat what was requested.
        const QFontInfo windowFont(form.font());
        QCOMPARE(windowFont.pixelSize(), 11);
        QCOMPARE(windowFont.styleHint(), QFont::SansSerif);
    }

    // Every control of the design table, as the table has it.
    void controls_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("sizedToText");
        QTest::addColumn<QString>("caption"); // empty for a result: see startUpState
        QTest::addColumn<QString>("family"); // empty: the window's font
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour"); // invalid: the platform's

        for (const form::Control& row : form::Controls()) {
            // Labels size themselves to their text: only their places are
            // fixed. Static texts keep at least their designed size.
            const bool sizedToText = row.kind == form::Kind::Label;
            // A control without its own font takes pixels, bold and italic from the window font.
            // Its family column stays empty all the same, which tells controls() to compare the
            // whole font with the window's.
            const form::Font font = row.font.value_or(form::WindowFont());
            const QRect geometry(row.rect.left, row.rect.top, row.rect.width, row.rect.height);
            // The control's name serves as the row's tag, and controls() reads it back to find the
            // widget. Names in the table therefore have to match the object names in the window.
            QTest::newRow(row.name.c_str())
                << QString::fromStdString(row.parent) << geometry << sizedToText
                << (sizedToText ? QString() : QString::fromStdString(row.caption))
                << (row.font ? QString::fromStdString(row.font->families.front()) : QString()) << font.pixels
                << font.bold << font.italic
                << (row.colour ? QColor(row.colour->red, row.colour->green, row.colour->blue) : QColor());
        }
    }

    void controls()
    {
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(bool, sizedToText);
        QFETCH(QString, caption);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);

        QWidget* control = Find<QWidget>(window_->form, QString::fromLatin1(QTest::currentDataTag()));
        // The parent is checked before the place because pos() counts from the parent's corner:
        // the same numbers under another parent would be another place.
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->pos(), geometry.topLeft());
        // Three size rules apply. A Label is exactly as large as its text needs. Any other QLabel
        // keeps its designed height but may grow in width: designed 100 wide with a text needing
        // 120, it must be at least 120. Everything else has exactly the designed size.
        if (sizedToText)
            QCOMPARE(control->size(), control->sizeHint());
        else if (qobject_cast<QLabel*>(control) != nullptr)
            QVERIFY(control->width() >= std::max(geometry.width(), control->sizeHint().width())
                    && control->height() == geometry.height());
        else
            QCOMPARE(control->size(), geometry.size());

        // An empty caption means there is nothing to compare, as for the Labels, whose texts are
        // results. A caption on a widget of none of the three types below fails the row, so that
        // it cannot go unchecked.
        if (!caption.isEmpty()) {
            if (auto* label = qobject_cast<QLabel*>(control))
                QCOMPARE(label->text(), caption);
            else if (auto* button = qobject_cast<QPushButton*>(control))
                QCOMPARE(button->text(), caption);
            else if (auto* box = qobject_cast<QGroupBox*>(control))
                QCOMPARE(box->title(), caption);
            else
                QFAIL("a caption for a control that shows none");
        }

        const QFont font = control->font();
        // With no family of its own the control must have the window's font in every attribute,
        // not just in those compared below.
        if (!family.isEmpty())
            QCOMPARE(font.family(), family);
        else
            QCOMPARE(font, window_->form.font());
        QCOMPARE(font.pixelSize(), pixels);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.italic(), italic);
        if (colour.isValid()) {
            // A table view draws its cells with the palette's Text colour, the other controls
            // their text with WindowText, so the role to look up depends on the widget.
            const bool grid = qobject_cast<QTableView*>(control) != nullptr;
            QCOMPARE(control->palette().color(grid ? QPalette::Text : QPalette::WindowText), colour);
            QVERIFY(ShowsColour(control, colour));
        }
        // Both sides must agree: labels, group boxes and plain frames refuse the focus, and all
        // other controls accept it. Lists and grids are QFrames by inheritance too, so scroll
        // areas are taken out of the frame case.
        QCOMPARE(control->focusPolicy() == Qt::NoFocus,
                 qobject_cast<QLabel*>(control) || qobject_cast<QGroupBox*>(control)
                     || (qobject_cast<QFrame*>(control) && !qobject_cast<QAbstractScrollArea*>(control)));
    }

    void bitmapButtonsCarryGlyphs()
    {
        for (const form::Control& row : form::Controls()) {
            // The loop runs without data rows, so the message has to name the button that lacks
            // its icon.
            if (row.kind == form::Kind::BitBtn)
                QVERIFY2(!Find<QPushButton>(window_->form, QString::fromStdString(row.name))->icon().isNull(),
                         row.name.c_str());
        }
    }

    // The window icon is read when first asked for; what it draws is still
    // its SVG's drawing, drawn afresh at every size: a set of bitmaps would
    // stop at its largest and come out smaller at 512.
    void windowIconDrawsItsFile()
    {
        const QIcon file(QStringLiteral(":/icons/de.greedyalgorithmus.GreedyAlgorithmus.svg"));
        const QIcon shown = window_->form.windowIcon();
        for (const qreal ratio : {1.0, 2.0}) {
            for (const int side : {16, 32, 48, 64, 256, 512}) {
                const QPixmap actual = shown.pixmap(QSize(side, side), ratio);
                const QImage picture = actual.toImage();
                // The picture is measured in device pixels: side 16 at ratio 2.0 must give 32 by
                // 32.
                QCOMPARE(picture.size(), QSize(side, side) * ratio);
                // An opaque centre rules out an empty picture; otherwise two blank images would
                // pass the comparison below as equal.
                QCOMPARE(qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)), 255);
                const QPixmap expected = file.pixmap(QSize(side, side), ratio);
                // A picture 32 pixels wide may be side 32 at ratio 1.0 or side 16 at ratio 2.0, so
                // the ratio is compared as well as the pixels.
                QCOMPARE(actual.devicePixelRatio(), expected.devicePixelRatio());
                QVERIFY(picture == expected.toImage());
            }
        }
    }

    void stringGrids_data()
    {
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<int>("rows"); // header included
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<QColor>("fixed");
        QTest::addColumn<QColor>("background"); // invalid: the platform's

        const auto colour = [](const form::Colour& c) { return QColor(c.red, c.green, c.blue); };
        for (const form::Control& row : form::Controls()) {
            // Only StringGrid rows are expected to carry a grid design, so the other kinds are
            // skipped before it is read.
            if (row.kind != form::Kind::StringGrid)
                continue;
            const form::GridDesign& grid = row.grid.value();
            QStringList headers;
            for (const std::string& caption : grid.captions)
                headers << QString::fromStdString(caption);
            QTest::newRow(row.name.c_str()) << headers << grid.rows << grid.columnWidth << grid.rowHeight
                                            << colour(grid.fixed)
                                            << (grid.background ? colour(*grid.background) : QColor());
        }
    }

    void stringGrids()
    {
        QFETCH(QStringList, headers);
        QFETCH(int, rows);
        QFETCH(int, columnWidth);
        QFETCH(int, rowHeight);
        QFETCH(QColor, fixed);
        QFETCH(QColor, background);

        const QString name = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(window_->Show());
        QTableView* grid = Find<QTableView>(window_->form, name);
        const QAbstractItemModel* model = grid->model();
        QCOMPARE(GridRow(window_->form, name, 0), headers);
        // The design counts the header as a row, but the model keeps it as header data: 257
        // designed rows mean 256 in the model.
        QCOMPARE(model->rowCount() + 1, rows);
        QCOMPARE(model->columnCount(), headers.size());
        for (int column = 0; column < headers.size(); ++column)
            QCOMPARE(grid->columnWidth(column), columnWidth);
        QCOMPARE(grid->rowHeight(0), rowHeight);
        QCOMPARE(grid->horizontalHeader()->height(), rowHeight);
        // Column 0 begins at the grid's left edge, with no row numbers before it.
        QCOMPARE(grid->viewport()->x(), grid->contentsRect().x());
        QCOMPARE(grid->columnViewportPosition(0), 0);
        // An invalid colour stands for a grid without a designed background, whose base colour is
        // left to the platform and not compared.
        if (background.isValid())
            QCOMPARE(grid->palette().color(QPalette::Base), background);

        // The header row and column 0 are drawn in the fixed colour; column 0
        // cannot be selected, and the current cell starts at (1, 1).
        QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(), fixed);
        QCOMPARE(model->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), fixed);
        // An ordinary cell supplies no brush of its own, so the view paints it with the palette's
        // base colour.
        QVERIFY(!model->index(5, 1).data(Qt::BackgroundRole).isValid());
        QVERIFY(!(model->flags(model->index(3, 0)) & Qt::ItemIsSelectable));
        QVERIFY(model->flags(model->index(3, 1)) & Qt::ItemIsSelectable);
        // The grid's cell (1, 1) counts the header as row 0, so in the model it is row 0, column
        // 1.
        QCOMPARE(grid->currentIndex(), model->index(0, 1));
    }

    void listBoxesHaveFixedItemHeight()
    {
        QVERIFY(window_->Show());
        for (const form::Control& row : form::Controls()) {
            if (row.kind != form::Kind::ListBox)
                continue;
            QListWidget* list = Find<QListWidget>(window_->form, QString::fromStdString(row.name));
            // item(0) of an empty list is null, so the count is checked before the first item is
            // measured.
            QVERIFY2(list->count() > 0, row.name.c_str());
            QCOMPARE(list->visualItemRect(list->item(0)).height(), row.itemHeight);
        }
    }

    void startUpState()
    {
        MainWindow& form = window_->form;
        // PeakTerrain() is called a second time here, apart from the call in init, so it has to
        // return the same heights each time.
        const std::vector<Height> heights = PeakTerrain();

        QCOMPARE(LabelText(form, "Label1"), QStringLiteral("noch nicht gestartet"));
        QCOMPARE(LabelText(form, "Label2"), QStringLiteral("31840"));
        QCOMPARE(LabelText(form, "Label3"), QStringLiteral("10"));
        for (const char* name : {"Label4", "Label5", "Label6", "Label7"})
            QCOMPARE(LabelText(form, name), QStringLiteral("?"));
        // The first four panels alternate caption and value, for the maximum and then the minimum;
        // panels 4 to 10 must be empty.
        const QString statusTexts[] = {"maximaler Wert in der Matrix:", "31840", "minimaler Wert in der Matrix:", "10"};
        for (int i = 0; i < 11; ++i)
            QCOMPARE(LabelText(form, QStringLiteral("StatusPanel%1").arg(i)), i < 4 ? statusTexts[i] : QString());

        QStringList expectedHeights;
        for (const Height height : heights)
            expectedHeights << QString::number(height);
        QCOMPARE(ListItems(form, "ListBox1"), expectedHeights);
        QCOMPARE(ListItems(form, "ListBox2"), QStringList{"200"});
        QCOMPARE(ListItems(form, "ListBox3"), QStringList{"1"});

        // Cells and grid rows count from 1, the list of heights from 0: cell 1 reads entry 0 and
        // cell 256 entry 255.
        for (CellNo k = 1; k <= CellCount; ++k) {
            const QString number = QString::number(k);
            const QString height = expectedHeights[k - 1];
            QCOMPARE(GridRow(form, "StringGrid1", k), (QStringList{number, height}));
            const QPushButton* button = CellButton(form, k);
            // isHidden() asks whether the button itself was hidden. isVisible() would be false for
            // every button here, because this test never shows the window.
            QVERIFY(!button->isHidden() && !button->isEnabled());
            QCOMPARE(ShownHeight(form, k), height);
            const QLabel* panel = Find<QLabel>(form, QStringLiteral("CellPanel%1").arg(k));
            QCOMPARE(panel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            QCOMPARE(LabelText(form, QStringLiteral("CellLabel%1").arg(k)), number);
        }
        for (int row = 1; row <= 256; ++row)
            QCOMPARE(GridRow(form, "StringGrid2", row), (QStringList{"", "", ""}));
        for (int row = 1; row < 100; ++row)
            QCOMPARE(GridRow(form, "StringGrid3", row), (QStringList{"", "", ""}));
        QVERIFY(Find<QPushButton>(form, "BitBtn3")->isEnabled());
        QVERIFY(Find<QPushButton>(form, "BitBtn2")->isEnabled());
        QVERIFY(Find<QPushButton>(form, "BitBtn1")->isEnabled());
    }

    void cellGeometry_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QPoint>("topLeft");
        // Cells stand 45 pixels apart, 16 to a row, starting at (10, 20). For cell 120, 119 is 7
        // full rows and 7 cells, so x is 10 + 7 * 45 = 325 and y is 20 + 7 * 45 = 335.
        QTest::newRow("first cell") << 1 << QPoint(10, 20);
        QTest::newRow("end of first row") << 16 << QPoint(685, 20);
        QTest::newRow("start of second row") << 17 << QPoint(10, 65);
        QTest::newRow("start cell") << 120 << QPoint(325, 335);
        QTest::newRow("last cell") << 256 << QPoint(685, 695);
    }

    void cellGeometry()
    {
        QFETCH(int, cell);
        QFETCH(QPoint, topLeft);
        MainWindow& form = window_->form;
        QVERIFY(window_->Show());

        QWidget* board = Find<QWidget>(form, "GroupBox1");
        QPushButton* button = CellButton(form, cell);
        QLabel* panel = Find<QLabel>(form, QStringLiteral("CellPanel%1").arg(cell));
        QLabel* label = Find<QLabel>(form, QStringLiteral("CellLabel%1").arg(cell));
        // Places on the board, wherever the controls hang.
        const auto onBoard = [board](const QWidget* widget) {
            // mapTo adds up the offsets of all parents in between, but it needs the board to be an
            // ancestor of the widget.
            return QRect(widget->mapTo(board, QPoint(0, 0)), widget->size());
        };
        const QRect expected(topLeft, QSize(40, 40));
        // Button and panel share one rectangle, so geometry alone cannot tell which is on top;
        // childAt below returns the uppermost child and settles it.
        QCOMPARE(onBoard(button), expected);
        QCOMPARE(onBoard(panel), expected);

        // The button covers its panel; the number label lies inside the panel.
        QCOMPARE(board->childAt(expected.center()), button);
        QVERIFY(expected.contains(onBoard(label)));
        QCOMPARE(label->size(), label->sizeHint());

        QCOMPARE(panel->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(panel->font().pixelSize(), 13);
        QVERIFY(panel->font().bold());
        QCOMPARE(panel->alignment(), Qt::AlignCenter);
        QCOMPARE(panel->frameShadow(), QFrame::Raised);
        QCOMPARE(label->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(label->font().pixelSize(), 9);
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(button->font(), form.font());
    }

    void scrollBarsOnlyWhenTooSmall_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("designed size") << QSize(1350, 827) << false << false;
        QTest::newRow("just large enough") << QSize(1345, 812) << false << false;
        QTest::newRow("larger") << QSize(1600, 1000) << false << false;
        // The content needs 1345 by 812. The other direction gets room to spare, here 900 instead
        // of 812, because a scroll bar takes space itself: at exactly 812 the horizontal bar would
        // force the vertical one to appear too.
        QTest::newRow("one pixel too narrow") << QSize(1344, 900) << true << false;
        QTest::newRow("one pixel too low") << QSize(1400, 811) << false << true;
        QTest::newRow("small") << QSize(600, 400) << true << true;
    }

    void scrollBarsOnlyWhenTooSmall()
    {
        QFETCH(QSize, size);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        MainWindow& form = window_->form;
        QVERIFY(window_->Show());
        form.resize(size);
        // A shown window may get its new size only after the window system has answered, so the
        // test waits for it.
        QTRY_COMPARE(form.size(), size);
        // The scroll area has shown or hidden its bars for the new size.
        QVERIFY(DeliverQueuedEvents());

        auto* scroller = qobject_cast<QScrollArea*>(form.centralWidget());
        QVERIFY(scroller != nullptr);
        QCOMPARE(scroller->horizontalScrollBar()->isVisible(), horizontal);
        QCOMPARE(scroller->verticalScrollBar()->isVisible(), vertical);
        // Resizing moves no control.
        const QWidget* board = Find<QWidget>(form, "GroupBox1");
        // The place is measured within the scrolled content, not the viewport, so the scroll
        // position does not enter into it.
        QCOMPARE(board->mapTo(scroller->widget(), QPoint(0, 0)), QPoint(328, 32));
    }

private:
    // The optional lets init build a new window in place and cleanup destroy it before the next
    // test starts.
    std::optional<TestWindow> window_;
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
