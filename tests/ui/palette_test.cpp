// The window under a dark desktop palette: it must look exactly as under a
// light one, with its designed colours, and the heights on covered, inactive
// cells must stay readable.

#include "support/test_window.h"
#include "support/window_controls.h"

#include <QApplication>
#include <QtTest>

#include <cmath>
#include <map>
#include <optional>

using greedy::ui::MainWindow;

using namespace greedy;
using namespace greedy::testing;

namespace {

// A dark desktop theme as desktops ship it.
QPalette DarkPalette()
{
    QPalette dark;
    const QColor face(53, 53, 53);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, face);
        dark.setColor(group, QPalette::WindowText, Qt::white);
        dark.setColor(group, QPalette::Base, QColor(35, 35, 35));
        dark.setColor(group, QPalette::AlternateBase, face);
        dark.setColor(group, QPalette::Text, Qt::white);
        dark.setColor(group, QPalette::Button, face);
        dark.setColor(group, QPalette::ButtonText, Qt::white);
        dark.setColor(group, QPalette::Light, QColor(80, 80, 80));
        dark.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
        dark.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        dark.setColor(group, QPalette::Dark, QColor(25, 25, 25));
        dark.setColor(group, QPalette::Shadow, QColor(10, 10, 10));
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(90, 90, 90));
    return dark;
}

// Relative luminance and contrast ratio as the accessibility guidelines
// define them.
double Luminance(const QColor& colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The window as drawn.
QImage PictureOf(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QColor Darkest(const QImage& image)
{
    QColor darkest = Qt::white;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (Luminance(pixel) < Luminance(darkest))
                darkest = pixel;
        }
    }
    return darkest;
}

QColor PixelOf(const QImage& window, const QWidget& form, const QWidget* widget, QPoint at)
{
    return window.pixelColor(widget->mapTo(&form, at));
}

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { lightDesktop_ = QApplication::palette(); }

    // Every case looks at the window started under a dark desktop, and at
    // its picture.
    void init()
    {
        QApplication::setPalette(DarkPalette());
        QVERIFY(dark_.emplace(PeakTerrain()).Show());
        darkPicture_ = PictureOf(dark_->form);
    }
    void cleanup()
    {
        dark_.reset();
        QApplication::setPalette(lightDesktop_);
    }

    void darkDesktopLooksLikeLight()
    {
        QApplication::setPalette(lightDesktop_);
        TestWindow light(PeakTerrain());
        QVERIFY(light.Show());
        QCOMPARE(darkPicture_, PictureOf(light.form));
    }

    void designedColoursUnderDarkDesktop()
    {
        MainWindow& form = dark_->form;
        const QImage& window = darkPicture_;

        // Face, lists and grids as designed.
        QCOMPARE(PixelOf(window, form, Find<QWidget>(form, "Panel1"), {20, 30}), QColor(240, 240, 240));
        QCOMPARE(PixelOf(window, form, Find<QWidget>(form, "ListBox2"), {70, 34}), QColor(255, 255, 255));
        QCOMPARE(PixelOf(window, form, Find<QWidget>(form, "ListBox3"), {70, 34}), QColor(255, 255, 255));
        // The grids keep backgrounds of their own.
        QVERIFY(ShowsColour(Find<QWidget>(form, "StringGrid1"), QColor(153, 180, 209)));
        QVERIFY(ShowsColour(Find<QWidget>(form, "StringGrid2"), QColor(185, 209, 234)));
        // (The coloured texts show in their colours under a light desktop,
        // as the layout test checks, and so alike under a dark one.)
        // Black texts stay black (their thin strokes are smoothed, hence "nearly").
        for (const char* name : {"StaticText8", "Label1"})
            QVERIFY2(Luminance(Darkest(Find<QWidget>(form, name)->grab().toImage())) < 0.01, name);
    }

    // A covered cell before the start shows its height on a disabled button.
    void inactiveHeightsReadable()
    {
        MainWindow& form = dark_->form;
        const QImage& window = darkPicture_;

        for (const CellNo k : {1, 120, 200}) {
            const QPushButton* button = CellButton(form, k);
            QVERIFY(!button->isEnabled() && !ShownHeight(form, k).isEmpty());
            const QImage cell = window.copy(QRect(button->mapTo(&form, QPoint(0, 0)), button->size()));
            // The face is the commonest colour, the text's strokes the darkest.
            const QImage inside = cell.copy(cell.rect().adjusted(4, 4, -4, -4));
            std::map<QRgb, int> counts;
            for (int y = 0; y < inside.height(); ++y) {
                for (int x = 0; x < inside.width(); ++x)
                    ++counts[inside.pixel(x, y)];
            }
            const QColor darkest = Darkest(inside);
            const auto face = std::max_element(counts.begin(), counts.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
            const double contrast = Contrast(QColor(face->first), darkest);
            qInfo("cell %d: text %s on %s, %.2f : 1", k, qPrintable(darkest.name()),
                  qPrintable(QColor(face->first).name()), contrast);
            QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("cell %1: text %2 on %3, %4 : 1")
                                                     .arg(k)
                                                     .arg(darkest.name(), QColor(face->first).name())
                                                     .arg(contrast, 0, 'f', 2)));
        }
    }

private:
    QPalette lightDesktop_;
    std::optional<TestWindow> dark_;
    QImage darkPicture_;
};

QTEST_MAIN(PaletteTest)
#include "palette_test.moc"
