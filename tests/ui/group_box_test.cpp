// The group box that fills its plain inside: whatever part of it is
// repainted, and whatever changed since, the pixels are those of a plain
// QGroupBox in the same place.

#include "ui/group_box.h"

#include "ui/frame.h"

#include <QLabel>
#include <QLinearGradient>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

using greedy::ui::GroupBox;

namespace {

// Makes a control between the window and the box, and returns it.
using Between = std::function<QWidget*(QWidget* window)>;
// Changes a window or its box, alike in both windows of a pair.
using Change = std::function<void(QWidget* window, QGroupBox* box)>;

// Two windows alike, one holding a plain QGroupBox, the other ours, either
// right in the window or in a control `between`.
struct Pair {
    Pair(const QString& styleName, const QString& title, const QBrush& background, const Between& between = {})
        : style(QStyleFactory::create(styleName))
    {
        if (style == nullptr)
            throw std::runtime_error("no style " + styleName.toStdString());
        plain = new QGroupBox(title, between ? between(&plainWindow) : &plainWindow);
        own = new GroupBox(title, between ? between(&ownWindow) : &ownWindow);
        for (QWidget* window : {&plainWindow, &ownWindow}) {
            QPalette palette = window->palette();
            palette.setBrush(QPalette::Window, background);
            window->setPalette(palette);
            window->resize(320, 280);
        }
        for (QWidget* window : {&plainWindow, &ownWindow}) {
            window->setStyle(style.get());
            for (QWidget* widget : window->findChildren<QWidget*>())
                widget->setStyle(style.get());
        }
        plain->setGeometry(20, 10, 260, 240);
        own->setGeometry(20, 10, 260, 240);
    }

    void Apply(const Change& change)
    {
        change(&plainWindow, plain);
        change(&ownWindow, own);
    }

    // A repaint of `part` (box coordinates), as Qt would do it: the window's
    // background, then the box, then its children. A box that paints its own
    // background is drawn alone, over a colour no window has: Qt would not
    // paint under it, so it must cover every pixel itself.
    static QImage Painted(QWidget& window, QGroupBox* box, const QRect& part)
    {
        const QRect inBox = part & box->rect();
        QImage picture(inBox.size(), QImage::Format_RGB32);
        picture.fill(Qt::magenta);
        if (box->testAttribute(Qt::WA_OpaquePaintEvent))
            box->render(&picture, QPoint(), QRegion(inBox), QWidget::DrawChildren);
        else
            window.render(&picture, QPoint(), QRegion(inBox.translated(box->mapTo(&window, QPoint()))));
        return picture;
    }

    std::unique_ptr<QStyle> style;
    QWidget plainWindow;
    QWidget ownWindow;
    QGroupBox* plain = nullptr;
    GroupBox* own = nullptr;
};

// Squares well inside, squares at the inner edges and corners of the frame,
// and parts over the frame and the title.
const QList<QRect>& Parts()
{
    static const QList<QRect> parts = {
        {110, 100, 40, 40}, {8, 30, 40, 40},   {212, 30, 40, 40},  {8, 192, 40, 40}, {212, 192, 40, 40},
        {0, 0, 260, 40},    {0, 100, 12, 40},  {250, 100, 10, 40}, {100, 230, 60, 10}, {0, 0, 260, 240},
        {3, 20, 5, 5},      {120, 236, 4, 4},  {10, 10, 40, 40},  {150, 140, 40, 40},
    };
    return parts;
}

void ComparePart(Pair& pair, const QRect& part, const char* what)
{
    const QImage plain = Pair::Painted(pair.plainWindow, pair.plain, part);
    const QImage own = Pair::Painted(pair.ownWindow, pair.own, part);
    QVERIFY2(plain == own, qPrintable(QStringLiteral("%1: repaint of %2,%3 %4x%5 differs")
                                          .arg(QString::fromLatin1(what))
                                          .arg(part.x())
                                          .arg(part.y())
                                          .arg(part.width())
                                          .arg(part.height())));
}

void CompareEveryPart(Pair& pair, const char* what)
{
    for (const QRect& part : Parts()) {
        ComparePart(pair, part, what);
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace

class GroupBoxTest : public QObject {
    Q_OBJECT

private slots:
    void repaintsLikeAPlainGroupBox_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QBrush>("background");
        QTest::addColumn<bool>("fills");

        QLinearGradient gradient(0, 0, 0, 280);
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, Qt::darkGray);

        QTest::newRow("fusion") << "Fusion" << "Kartenansicht" << QBrush(QColor(240, 240, 240)) << true;
        QTest::newRow("fusion, no title") << "Fusion" << QString() << QBrush(QColor(240, 240, 240)) << true;
        QTest::newRow("fusion, dark") << "Fusion" << "Kartenansicht" << QBrush(QColor(40, 40, 48)) << true;
        QTest::newRow("windows") << "Windows" << "Kartenansicht" << QBrush(QColor(212, 208, 200)) << true;
        QTest::newRow("gradient behind") << "Fusion" << "Kartenansicht" << QBrush(gradient) << false;
        QTest::newRow("translucent behind") << "Fusion" << "Kartenansicht" << QBrush(QColor(0, 0, 0, 128))
                                            << false;
    }

    void repaintsLikeAPlainGroupBox()
    {
        QFETCH(QString, style);
        QFETCH(QString, title);
        QFETCH(QBrush, background);
        QFETCH(bool, fills);

        // Each part as the box's first paint, which measures it, ...
        for (const QRect& part : Parts()) {
            Pair first(style, title, background);
            ComparePart(first, part, "first paint");
            if (QTest::currentTestFailed())
                return;
        }
        // ... and all of them one after another.
        Pair pair(style, title, background);
        CompareEveryPart(pair, "as made");
        QCOMPARE(!pair.own->PlainInside().isEmpty(), fills);
        QCOMPARE(pair.own->testAttribute(Qt::WA_OpaquePaintEvent), fills);
        if (fills)
            QVERIFY(pair.own->PlainInside().contains(QRect(110, 100, 40, 40)));
    }

    // The box paints what lies behind it only where that is the window's
    // plain background.
    void paintsBehindOnlyOverPlainBackground_data()
    {
        QTest::addColumn<Between>("between");
        QTest::addColumn<bool>("fills");

        auto make = [](auto kind) {
            return Between([kind](QWidget* window) {
                QWidget* between = kind(window);
                between->setGeometry(10, 10, 300, 260);
                return between;
            });
        };
        QTest::newRow("container") << make([](QWidget* window) { return new QWidget(window); }) << true;
        QTest::newRow("panel round the box") << make([](QWidget* window) {
            auto* frame = new greedy::ui::Frame(window);
            frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
            return frame;
        }) << true;
        QTest::newRow("panel under the box") << make([](QWidget* window) {
            auto* frame = new greedy::ui::Frame(window);
            frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
            frame->setLineWidth(30);
            return frame;
        }) << false;
        QTest::newRow("label under the box") << make([](QWidget* window) {
            auto* label = new QLabel(QStringLiteral("Text hinter dem Kasten"), window);
            label->setAlignment(Qt::AlignCenter);
            return label;
        }) << false;
    }

    void paintsBehindOnlyOverPlainBackground()
    {
        QFETCH(Between, between);
        QFETCH(bool, fills);

        Pair pair(QStringLiteral("Fusion"), QStringLiteral("Kartenansicht"), QBrush(QColor(240, 240, 240)), between);
        CompareEveryPart(pair, "as made");
        QCOMPARE(pair.own->testAttribute(Qt::WA_OpaquePaintEvent), fills);
    }

    // What the box looks like is measured again when something that shapes
    // it changes after it was first painted.
    void followsChanges_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<Change>("change");

        const QString title = QStringLiteral("Kartenansicht");
        QTest::newRow("title added") << QString()
                                     << Change([](QWidget*, QGroupBox* box) { box->setTitle(QStringLiteral("Steuerung")); });
        QTest::newRow("background") << title << Change([](QWidget* window, QGroupBox*) {
            QPalette palette = window->palette();
            palette.setColor(QPalette::Window, QColor(30, 60, 90));
            window->setPalette(palette);
        });
        QTest::newRow("disabled") << title << Change([](QWidget*, QGroupBox* box) { box->setEnabled(false); });
        QTest::newRow("size") << title << Change([](QWidget*, QGroupBox* box) { box->resize(200, 180); });
        QTest::newRow("font") << title << Change([](QWidget*, QGroupBox* box) {
            QFont font = box->font();
            font.setPixelSize(24);
            box->setFont(font);
        });
    }

    void followsChanges()
    {
        QFETCH(QString, title);
        QFETCH(Change, change);

        Pair pair(QStringLiteral("Fusion"), title, QBrush(QColor(240, 240, 240)));
        CompareEveryPart(pair, "before");
        pair.Apply(change);
        CompareEveryPart(pair, "after");
    }
};

QTEST_MAIN(GroupBoxTest)
#include "group_box_test.moc"
