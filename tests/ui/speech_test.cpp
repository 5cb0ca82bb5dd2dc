// What a screen reader is told as the lesson goes on: one sentence per
// action through a notification that appears, cells of the grids with their
// column's caption, the current cell on entering a grid. Recorded here from
// the accessibility events Qt hands to the platform, as an assistive tool
// receives them.

#include "support/test_window.h"
#include "support/window_controls.h"
#include "ui/main_window.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <memory>

using greedy::ui::MainWindow;

using namespace greedy;
using namespace greedy::testing;

namespace {

struct Heard {
    QString object; // the object name of the event's widget
    QAccessible::Event type = QAccessible::InvalidEvent;
    int child = -1;
    QString name; // of the object, or of its child
    QAccessible::Role role = QAccessible::NoRole;
};

// Qt's update handler is a plain function, hence the one list.
QList<Heard> heard;

void Record(QAccessibleEvent* event)
{
    QAccessibleInterface* object = event->accessibleInterface();
    Heard entry;
    entry.object = event->object() != nullptr ? event->object()->objectName() : QString();
    entry.type = event->type();
    entry.child = event->child();
    if (object != nullptr) {
        entry.role = object->role();
        // A screen reader reads the names of what gets the focus, of what
        // appears to tell it something, and of what says its name changed;
        // reading a name is itself seen by the window (CellButton).
        const QAccessible::Event type = event->type();
        if (type == QAccessible::Focus || type == QAccessible::ObjectShow || type == QAccessible::NameChanged)
            entry.name = object->text(QAccessible::Name);
    }
    heard << entry;
}

// Sentences said through the notification since the list was last emptied.
QStringList Said()
{
    QStringList said;
    for (const Heard& entry : heard) {
        if (entry.role == QAccessible::Notification && entry.type == QAccessible::ObjectShow)
            said << entry.name;
    }
    return said;
}

} // namespace

class SpeechTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window_ = std::make_unique<TestWindow>(std::vector<TerrainHeights>{PeakTerrain(), FlatTerrain()},
                                               [] { return QStringLiteral(","); });
        QVERIFY(window_->ShowActive());

        // Qt passes events on only while an assistive tool listens, which
        // the platform tells it; here the test is that tool.
        platform_ = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform_ != nullptr);
        platform_->setActive(true);
        QAccessible::installUpdateHandler(Record);
        heard.clear();
    }
    void cleanup()
    {
        QAccessible::installUpdateHandler(nullptr);
        if (platform_ != nullptr)
            platform_->setActive(false);
        window_.reset();
    }

    // Each action is said once, when its handler has ended, without moving
    // the focus: after a step no control holds it, and a Space then presses
    // nothing.
    void eachActionSaidOnce()
    {
        MainWindow& form = window_->form;
        QPushButton* start = Find<QPushButton>(form, "BitBtn3");
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Space);
        QCOMPARE(Said(), QStringList{"Wanderung beginnt auf Feld 120, Höhe 25000. 8 Felder wählbar."});

        heard.clear();
        QTest::mouseClick(CellButton(form, 104), Qt::LeftButton);
        QCOMPARE(Said(), QStringList{"Feld 104, Höhe 19303. Abstand zum Maximalwert 12537, 60,63 %."});
        QCOMPARE(QApplication::focusWidget(), nullptr);
        heard.clear();
        QTest::keyClick(form.windowHandle(), Qt::Key_Space);
        QCOMPARE(Said(), QStringList());
        QCOMPARE(GridText(form, "StringGrid2", 0, 3), QString());

        heard.clear();
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn2"), Qt::LeftButton);
        QCOMPARE(Said(), QStringList{"Neues Geländeprofil. 1 Profil abgelegt. Durchschnittlicher Abstand zum "
                                     "Maximalwert 1,254E4, durchschnittlich 60,63%."});
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(form, "BitBtn2"));
    }

    // The same sentence twice is said twice: the notification appears anew.
    void aSentenceRepeatedIsSaidAgain()
    {
        MainWindow& form = window_->form;
        QPushButton* newTerrain = Find<QPushButton>(form, "BitBtn2");
        QTest::mouseClick(newTerrain, Qt::LeftButton); // files profile 1
        QTest::mouseClick(newTerrain, Qt::LeftButton);
        QTest::mouseClick(newTerrain, Qt::LeftButton);
        QCOMPARE(Said().size(), 3);
    }

    // The notification takes no focus and shows nothing: the window looks
    // the same with it as without it.
    void theNotificationIsNotSeen()
    {
        MainWindow& form = window_->form;
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn3"), Qt::LeftButton);
        QWidget* announcer = Find<QWidget>(form, "Announcer");
        QVERIFY(announcer->isVisible());
        QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
        const QImage with = form.grab().toImage();
        announcer->hide();
        QCOMPARE(form.grab().toImage(), with);
    }

    // A new terrain changes every cell's name, but tells of the change only
    // for the cells whose name a screen reader has read: a few hundred
    // notices at once are more than a reader takes, and one that never read
    // a name reads the new one when it first asks.
    void aNewTerrainTellsOnlyNamesThatWereRead()
    {
        MainWindow& form = window_->form;
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn3"), Qt::LeftButton);
        QTest::mouseClick(CellButton(form, 104), Qt::LeftButton); // focused: its name is read
        for (const CellNo k : {1, 2, 200}) {
            QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(CellButton(form, k));
            QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Feld %1, Höhe %2").arg(k).arg(ShownHeight(form, k)));
        }

        heard.clear();
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn2"), Qt::LeftButton);
        QStringList renamed;
        for (const Heard& entry : heard) {
            if (entry.type == QAccessible::NameChanged && entry.object.startsWith(QStringLiteral("CellButton")))
                renamed << entry.object + QLatin1Char('=') + entry.name;
        }
        renamed.sort();
        QCOMPARE(renamed, (QStringList{"CellButton104=Feld 104, Höhe 500", "CellButton1=Feld 1, Höhe 500",
                                       "CellButton200=Feld 200, Höhe 500", "CellButton2=Feld 2, Höhe 500"}));
        // Far fewer than a screen reader takes for a flood.
        QVERIFY2(heard.size() < 100, qPrintable(QString::number(heard.size())));

        // Every cell answers with its new name when asked.
        for (const CellNo k : {1, 104, 137, 256}) {
            QCOMPARE(QAccessible::queryAccessibleInterface(CellButton(form, k))->text(QAccessible::Name),
                     QStringLiteral("Feld %1, Höhe 500").arg(k));
        }
    }


    // Grid cells are named with their column's caption; an empty cell is
    // left to the reader's own word for it.
    void gridCellsCarryTheirColumn_data()
    {
        QTest::addColumn<bool>("filed"); // after "neues Geländeprofil"
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::newRow("height grid, number") << false << "StringGrid1" << 0 << 120 << "Platz 120";
        QTest::newRow("height grid, height") << false << "StringGrid1" << 1 << 120 << "Wert 25000";
        QTest::newRow("step table, cell") << false << "StringGrid2" << 1 << 1 << "Pos. 120";
        QTest::newRow("step table, height") << false << "StringGrid2" << 2 << 1 << "Hight 25000";
        QTest::newRow("step table, empty") << false << "StringGrid2" << 2 << 2 << "";
        QTest::newRow("maxima, percentage") << true << "StringGrid3" << 2 << 1 << "Percent 78,52 %";
    }

    void gridCellsCarryTheirColumn()
    {
        QFETCH(bool, filed);
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, name);
        MainWindow& form = window_->form;
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn3"), Qt::LeftButton);
        if (filed)
            QTest::mouseClick(Find<QPushButton>(form, "BitBtn2"), Qt::LeftButton);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Find<QWidget>(form, grid));
        QVERIFY(table != nullptr && table->tableInterface() != nullptr);
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row - 1, column);
        QVERIFY(cell != nullptr);
        QCOMPARE(cell->text(QAccessible::Name), name);
    }

    // Coming into a grid, the reader is told its current cell, after the
    // grid itself.
    void enteringAGridTellsTheCurrentCell()
    {
        MainWindow& form = window_->form;
        QWidget* grid = Find<QWidget>(form, "StringGrid1");
        grid->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!heard.isEmpty() && heard.last().child >= 0);
        const Heard& last = heard.last();
        QCOMPARE(last.object, QStringLiteral("StringGrid1"));
        QCOMPARE(last.type, QAccessible::Focus);
        QCOMPARE(last.name, QStringLiteral("Wert 10"));
    }

    // The label of the cell reached last says what its number is.
    void lastCellLabelIsNamed()
    {
        MainWindow& form = window_->form;
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(Find<QWidget>(form, "Label1"));
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Zuletzt erreichtes Feld: noch nicht gestartet"));
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn3"), Qt::LeftButton);
        QTest::mouseClick(CellButton(form, 104), Qt::LeftButton);
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Zuletzt erreichtes Feld: 104"));
    }

private:
    QPlatformAccessibility* platform_ = nullptr;
    std::unique_ptr<TestWindow> window_;
};

QTEST_MAIN(SpeechTest)
#include "speech_test.moc"
