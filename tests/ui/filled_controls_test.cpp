// Controls that fill their background so that Qt starts a repaint at them
// rather than at what lies behind them must look as they would without the
// fill: the scroll bars because they cover their whole rectangle anyway,
// the group boxes because what lies behind them is the plain background they
// fill with. (The cell frames, filled while their cell is offered, are
// button_look_test's part.) In two styles.

#include "form/design.h"
#include "support/test_window.h"
#include "support/window_controls.h"
#include "support/window_pictures.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QtTest>

#include <optional>

using greedy::ui::MainWindow;

using namespace greedy;
using namespace greedy::testing;

class FilledControlsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QFETCH_GLOBAL(QString, style);
        QApplication::setStyle(QStyleFactory::create(style));
        QVERIFY(window_.emplace(PeakTerrain()).Show());
    }
    void cleanup() { window_.reset(); }

    void initTestCase_data()
    {
        QTest::addColumn<QString>("style");
        for (const char* style : {"Fusion", "Windows"})
            QTest::newRow(style) << style;
    }

    // Drawn alone over a clear picture, without the fill, every scroll bar
    // of the window covers every pixel of its rectangle: the fill never
    // shows, whatever the bar shows.
    void scrollBarsCoverTheirRectangle()
    {
        MainWindow& form = window_->form;
        for (const form::Control& row : form::Controls()) {
            if (row.kind != form::Kind::StringGrid && row.kind != form::Kind::ListBox)
                continue;
            const QString view = QString::fromStdString(row.name);
            QScrollBar* bar = Find<QAbstractScrollArea>(form, view)->verticalScrollBar();
            QVERIFY2(bar->autoFillBackground(), qPrintable(view));
            if (bar->maximum() == bar->minimum())
                bar->setRange(0, 100);
            const int values[] = {bar->minimum(), (bar->minimum() + bar->maximum()) / 2, bar->maximum()};
            for (const int value : values) {
                for (const bool down : {false, true}) {
                    for (const bool enabled : {true, false}) {
                        bar->setValue(value);
                        bar->setSliderDown(down);
                        bar->setEnabled(enabled);
                        bar->setAutoFillBackground(false);
                        QImage alone(bar->size() * bar->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
                        alone.setDevicePixelRatio(bar->devicePixelRatio());
                        alone.fill(Qt::transparent);
                        bar->render(&alone, QPoint(), QRegion(), QWidget::RenderFlags());
                        bar->setAutoFillBackground(true);
                        bool covered = true;
                        for (int y = 0; y < alone.height() && covered; ++y) {
                            for (int x = 0; x < alone.width() && covered; ++x)
                                covered = qAlpha(alone.pixel(x, y)) == 255;
                        }
                        QVERIFY2(covered, qPrintable(QStringLiteral("%1 at %2, %3, %4")
                                                         .arg(view)
                                                         .arg(value)
                                                         .arg(down ? "held" : "not held")
                                                         .arg(enabled ? "enabled" : "disabled")));
                    }
                }
            }
            bar->setSliderDown(false);
        }
    }

    // The window drawn with each box filled is the window drawn with none,
    // with cells uncovered by a walk showing the box through their panels.
    void groupBoxesLookAlikeFilled()
    {
        MainWindow& form = window_->form;
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn3"), Qt::LeftButton);
        QTest::mouseClick(CellButton(form, 104), Qt::LeftButton);
        std::vector<QWidget*> boxes;
        for (const form::Control& row : form::Controls()) {
            if (row.kind == form::Kind::GroupBox)
                boxes.push_back(Find<QWidget>(form, QString::fromStdString(row.name)));
        }
        QVERIFY(!boxes.empty());
        const QImage filled = DrawnAnew(form);
        for (QWidget* box : boxes) {
            QVERIFY2(box->autoFillBackground(), qPrintable(box->objectName()));
            box->setAutoFillBackground(false);
        }
        const QImage unfilled = DrawnAnew(form);
        QCOMPARE(Difference(filled, unfilled), QString());
    }

private:
    std::optional<TestWindow> window_;
};

QTEST_MAIN(FilledControlsTest)
#include "filled_controls_test.moc"
