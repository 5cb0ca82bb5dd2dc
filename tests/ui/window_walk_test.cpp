// Walks driven with the mouse through the real window: start, steps, closing
// profiles, the decimal separator, and failures inside a handler.

#include "support/test_window.h"
#include "support/window_controls.h"

#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <optional>

using greedy::ui::MainWindow;

using namespace greedy;
using namespace greedy::testing;

namespace {

// Drives the main window through simulated clicks and reads the results back from its labels,
// grids, lists and cell buttons. Each test starts with a new window over scripted terrains, so the
// expected heights, percentages and neighbour cells are fixed numbers. Most tests follow one path:
// BitBtn3 starts a walk at cell 120, a click on an offered cell makes a step, and BitBtn2 closes
// the profile and brings in the next terrain. The decimal separator comes from a member that a
// test can change while the window is open.
std::vector<CellNo> Cells(std::initializer_list<CellNo> cells) { return cells; }

} // namespace

// Qt Test runs the private slots as tests, except init and cleanup, which frame every test and
// every data row, and decimalSeparator_data, which supplies the rows for decimalSeparator.
class WindowWalkTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        separator_ = QStringLiteral(".");
        // The lambda captures this rather than a copy of the text, so a later assignment to
        // separator_ is what the window gets the next time it asks.
        const auto separator = [this] { return separator_; };
        // One terrain is used up per profile: peak for the first, flat for the second, peak again
        // for the third. The tests' expected maxima 31840, 500, 31840 depend on this order.
        QVERIFY(window_.emplace(std::vector{PeakTerrain(), FlatTerrain(), PeakTerrain()}, separator).Show());
    }
    void cleanup() { window_.reset(); }

    // Follows one window through three terrains, so each block relies on the state left by the one
    // before.
    void mouseWalkAndNewProfile()
    {
        MainWindow& form = Form();
        QPushButton* start = Find<QPushButton>(form, "BitBtn3");

        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(!start->isEnabled());
        QCOMPARE(GridRow(form, "StringGrid2", 1), (QStringList{"1", "120", "25000"}));
        QCOMPARE(GridRow(form, "StringGrid2", 2), (QStringList{"", "", ""}));
        QCOMPARE(LabelText(form, "Label1"), QStringLiteral("noch nicht gestartet"));
        // 31840 - 25000 = 6840 is the distance still missing to the maximum, and 25000 / 31840
        // gives the 78.52 % below.
        QCOMPARE(LabelText(form, "Label4"), QStringLiteral("6840"));
        QCOMPARE(LabelText(form, "Label5"), QStringLiteral("78.52 %"));
        QVERIFY(CellButton(form, 120)->isHidden());
        QCOMPARE(Find<QLabel>(form, "CellPanel120")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        // The palette only says which colour is set; this looks for pixels of that colour in the
        // drawn widget.
        QVERIFY(ShowsColour(Find<QLabel>(form, "CellPanel120"), QColor(0, 128, 0)));
        QVERIFY(ShowsColour(Find<QLabel>(form, "CellLabel120"), QColor(255, 0, 0)));
        // Cells are numbered row by row, 16 to a row, so the neighbours of 120 lie at distances 1,
        // 15, 16 and 17 on either side.
        QCOMPARE(OfferedCells(form), Cells({103, 104, 105, 119, 121, 135, 136, 137}));

        // A covered cell that is not offered ignores the mouse.
        QTest::mouseClick(CellButton(form, 200), Qt::LeftButton);
        QCOMPARE(GridRow(form, "StringGrid2", 2), (QStringList{"", "", ""}));

        QTest::mouseClick(CellButton(form, 104), Qt::LeftButton);
        QCOMPARE(LabelText(form, "Label1"), QStringLiteral("104"));
        QCOMPARE(GridRow(form, "StringGrid2", 2), (QStringList{"2", "104", "19303"}));
        QCOMPARE(LabelText(form, "Label4"), QStringLiteral("12537"));
        // 19303 / 31840 is exactly 60.625 %, which makes this a check of rounding half up.
        QCOMPARE(LabelText(form, "Label5"), QStringLiteral("60.63 %"));
        QVERIFY(CellButton(form, 104)->isHidden());
        QCOMPARE(Find<QLabel>(form, "CellPanel104")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(ShowsColour(Find<QLabel>(form, "CellPanel104"), QColor(255, 0, 0)));
        QVERIFY(CellButton(form, 120)->isHidden());
        // The start cell, already visited, is not offered again.
        QCOMPARE(OfferedCells(form), Cells({87, 88, 89, 103, 105, 119, 121}));
        // Uncovered, the panel shows its own number label in a visible place.
        const QLabel* number = Find<QLabel>(form, "CellLabel104");
        QVERIFY(number->isVisible());
        QVERIFY(Find<QLabel>(form, "CellPanel104")->rect().contains(number->geometry()));

        QTest::mouseClick(Find<QPushButton>(form, "BitBtn2"), Qt::LeftButton);
        QCOMPARE(GridRow(form, "StringGrid3", 1), (QStringList{"1", "31840", "60.63 %"}));
        QCOMPARE(GridRow(form, "StringGrid3", 2), (QStringList{"", "", ""}));
        // With one profile filed the average distance is 12537 itself, shown with four significant
        // digits as 1.254E4.
        QCOMPARE(LabelText(form, "Label6"), QStringLiteral("1.254E4"));
        QCOMPARE(LabelText(form, "Label7"), QStringLiteral("60.63%"));
        QCOMPARE(LabelText(form, "Label4"), QStringLiteral("?"));
        QCOMPARE(LabelText(form, "Label5"), QStringLiteral("?"));
        // Closing the profile resets Label4 and Label5 to a question mark but leaves the last
        // visited cell in Label1.
        QCOMPARE(LabelText(form, "Label1"), QStringLiteral("104"));
        QVERIFY(start->isEnabled());
        for (int row = 1; row <= 256; ++row)
            QCOMPARE(GridRow(form, "StringGrid2", row), (QStringList{"", "", ""}));

        // The flat terrain: every cell covered again, red, with the new height,
        // and every cell holds both extremes.
        QVERIFY(OfferedCells(form).empty());
        QStringList allCells;
        for (CellNo k = 1; k <= CellCount; ++k) {
            QVERIFY(!CellButton(form, k)->isHidden());
            QCOMPARE(ShownHeight(form, k), QStringLiteral("500"));
            QCOMPARE(GridText(form, "StringGrid1", 1, k), QStringLiteral("500"));
            allCells << QString::number(k);
        }
        // Cell 120 was green as the start of the previous walk; the new terrain must turn it back
        // to red.
        QCOMPARE(Find<QLabel>(form, "CellPanel120")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(ListItems(form, "ListBox1"), QStringList(256, QStringLiteral("500")));
        QCOMPARE(ListItems(form, "ListBox2"), allCells);
        QCOMPARE(ListItems(form, "ListBox3"), allCells);
        QCOMPARE(LabelText(form, "Label2"), QStringLiteral("500"));
        QCOMPARE(LabelText(form, "StatusPanel3"), QStringLiteral("500"));

        // Back to a terrain with single extremes: the lists shrink again.
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn2"), Qt::LeftButton);
        // The flat profile was closed without a walk, which counts as 0 % rather than being left
        // out.
        QCOMPARE(GridRow(form, "StringGrid3", 2), (QStringList{"2", "500", "0.00 %"}));
        QCOMPARE(ListItems(form, "ListBox1").size(), 256);
        // List items count from 0, so index 119 is cell 120.
        QCOMPARE(ListItems(form, "ListBox1")[119], QStringLiteral("25000"));
        QCOMPARE(ListItems(form, "ListBox2"), QStringList{"200"});
        QCOMPARE(ListItems(form, "ListBox3"), QStringList{"1"});
        // Both averages now cover two profiles: (12537 + 0) / 2 = 6268.5 is shown as 6269, and
        // (60.625 + 0) / 2 = 30.3125 as 30.31.
        QCOMPARE(LabelText(form, "Label6"), QStringLiteral("6269"));
        QCOMPARE(LabelText(form, "Label7"), QStringLiteral("30.31%"));
    }

    void decimalSeparator_data()
    {
        QTest::addColumn<QString>("systemPoint");
        QTest::addColumn<QString>("percent");
        QTest::newRow("full stop") << "." << "60.63 %";
        QTest::newRow("comma") << "," << "60,63 %";
        QTest::newRow("momayyez") << QString(QChar(0x066B)) << QString::fromUtf8("60\u066B63 %");
        // A separator that is not exactly one character long, here none or two, falls back to the
        // full stop.
        QTest::newRow("none") << "" << "60.63 %";
        QTest::newRow("two characters") << ",," << "60.63 %";
    }

    void decimalSeparator()
    {
        QFETCH(QString, systemPoint);
        QFETCH(QString, percent);
        MainWindow& form = Form();

        QTest::mouseClick(Find<QPushButton>(form, "BitBtn3"), Qt::LeftButton);
        // This text is written with the full stop set in init, so that the check after the event
        // can show it was not rewritten.
        QCOMPARE(LabelText(form, "Label5"), QStringLiteral("78.52 %"));

        // The window hears of changed regional settings; texts already shown stay.
        separator_ = systemPoint;
        QEvent change(QEvent::LocaleChange);
        // sendEvent delivers before it returns, so the event can live on the stack and the next
        // click already works with the new separator.
        QApplication::sendEvent(&form, &change);
        QCOMPARE(LabelText(form, "Label5"), QStringLiteral("78.52 %"));

        QTest::mouseClick(CellButton(form, 104), Qt::LeftButton);
        QCOMPARE(LabelText(form, "Label5"), percent);
    }

    void separatorReadAtStartUp()
    {
        separator_ = QStringLiteral(",");
        // emplace destroys the window from init and builds another. The separator has to be set
        // first, because this test sends no change event and relies on the value read during
        // construction.
        window_.emplace(PeakTerrain(), [this] { return separator_; });
        QTest::mouseClick(Find<QPushButton>(Form(), "BitBtn3"), Qt::LeftButton);
        QCOMPARE(LabelText(Form(), "Label5"), QStringLiteral("78,52 %"));
    }

    void profileListGrowsPastItsRows()
    {
        MainWindow& form = Form();
        QPushButton* newProfile = Find<QPushButton>(form, "BitBtn2");
        const QAbstractItemModel* model = Find<QTableView>(form, "StringGrid3")->model();
        for (int profile = 1; profile <= 99; ++profile)
            newProfile->click();
        QCOMPARE(model->rowCount(), 99);
        QCOMPARE(GridText(form, "StringGrid3", 0, 99), QStringLiteral("99"));

        newProfile->click();
        QCOMPARE(model->rowCount(), 100);
        // The last scripted terrain repeats once the script runs out, hence 31840 again for
        // profile 100.
        QCOMPARE(GridRow(form, "StringGrid3", 100), (QStringList{"100", "31840", "0.00 %"}));
        newProfile->click();
        QCOMPARE(model->rowCount(), 101);
        QCOMPARE(GridText(form, "StringGrid3", 0, 101), QStringLiteral("101"));
    }

    // The step table and the list of maxima scroll just far enough to show
    // each new row; the height grid and the element list stay at their
    // first row.
    void newestRowsInView()
    {
        MainWindow& form = Form();
        // Rows count from 1 here and from 0 in the model. The cell must lie wholly inside the
        // viewport; a partly scrolled row does not pass, nor does an empty rectangle.
        auto inView = [&form](const char* name, int row) {
            const auto* grid = Find<QTableView>(form, name);
            const QRect place = grid->visualRect(grid->model()->index(row - 1, 1));
            return !place.isEmpty() && grid->viewport()->rect().contains(place);
        };
        auto atTop = [&form](const char* name) {
            return Find<QAbstractScrollArea>(form, name)->verticalScrollBar()->value() == 0;
        };

        QTest::mouseClick(Find<QPushButton>(form, "BitBtn3"), Qt::LeftButton);
        for (int step = 2; step <= 20; ++step) {
            const std::vector<CellNo> offered = OfferedCells(form);
            QVERIFY(!offered.empty());
            // Taking the lowest offered number runs diagonally from 120 over 103, 86, 69, 52, 35
            // and 18 to 1, then along the top row, reaching cell 13 at step 20 without a dead end.
            QTest::mouseClick(CellButton(form, offered.front()), Qt::LeftButton);
            QCOMPARE(GridText(form, "StringGrid2", 0, step), QString::number(step));
            QVERIFY2(inView("StringGrid2", step), qPrintable(QStringLiteral("step %1").arg(step)));
        }
        // Proves that the table really scrolled; if all 20 rows fitted at once, the checks in the
        // loop would show nothing.
        QVERIFY(!inView("StringGrid2", 1));

        QPushButton* newProfile = Find<QPushButton>(form, "BitBtn2");
        // Past the 99 rows the list of maxima starts with, it grows a row a profile.
        for (int profile = 1; profile <= 120; ++profile) {
            QTest::mouseClick(newProfile, Qt::LeftButton);
            QCOMPARE(GridText(form, "StringGrid3", 0, profile), QString::number(profile));
            QVERIFY2(inView("StringGrid3", profile), qPrintable(QStringLiteral("profile %1").arg(profile)));
            QVERIFY(atTop("StringGrid1"));
            QVERIFY(atTop("ListBox1"));
        }
        // The next walk's first row is in view again.
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn3"), Qt::LeftButton);
        QVERIFY(inView("StringGrid2", 1));
    }

    void failingHandlerIsReported()
    {
        // The source fails in the middle of the second terrain.
        QVERIFY(window_.emplace(PeakTerrain(), MainWindow::SystemDecimalPoint, CellCount + 10).Show());

        QString shown;
        // Queued before the click because the message box is modal and click() does not return
        // until it is closed; the timer fires inside the box's own event loop. If no box is up,
        // shown stays empty and the comparison fails.
        QTimer::singleShot(0, this, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        Find<QPushButton>(Form(), "BitBtn2")->click();
        QCOMPARE(shown, QStringLiteral("Höhenquelle erschöpft"));

        // The program goes on: what the handler wrote before the failure is
        // shown, and the next action works.
        QVERIFY(Form().isVisible());
        QCOMPARE(GridText(Form(), "StringGrid3", 0, 1), QStringLiteral("1"));
        QPushButton* start = Find<QPushButton>(Form(), "BitBtn3");
        QVERIFY(start->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(GridText(Form(), "StringGrid2", 1, 1), QStringLiteral("120"));
    }

private:
    // Valid only while window_ holds a window. A reference taken from it dangles after emplace or
    // reset, so tests that rebuild the window call Form() again afterwards.
    MainWindow& Form() { return window_->form; }

    QString separator_;
    // Optional so that a window can be built and destroyed per test. Declared after separator_, it
    // is destroyed before the string its callback reads.
    std::optional<TestWindow> window_;
};

QTEST_MAIN(WindowWalkTest)
#include "window_walk_test.moc"
