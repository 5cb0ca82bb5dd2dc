// What a screen reader hears: every button, list and grid has a German name,
// read here through the same accessibility interface an assistive tool uses.

#include "support/test_window.h"
#include "support/window_controls.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

using greedy::ui::MainWindow;

using namespace greedy;
using namespace greedy::testing;

namespace {

QAccessibleInterface* Accessible(QWidget& form, const QString& name)
{
    return QAccessible::queryAccessibleInterface(Find<QWidget>(form, name));
}

// What assistive tools were told about the results, as "Label4=<name>".
// Qt's update handler is a plain function, hence the one recorder.
QStringList resultEvents;

void RecordResultEvent(QAccessibleEvent* event)
{
    const QString name = event->object() != nullptr ? event->object()->objectName() : QString();
    if (!QStringList{"Label4", "Label5", "Label6", "Label7"}.contains(name))
        return;
    QString said = QStringLiteral("event %1").arg(event->type());
    if (event->type() == QAccessible::NameChanged)
        said = event->accessibleInterface()->text(QAccessible::Name);
    resultEvents << name + QLatin1Char('=') + said;
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(window_.emplace(std::vector{PeakTerrain(), FlatTerrain()}).Show()); }
    void cleanup() { window_.reset(); }

    void controls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        auto row = [](const char* control, QAccessible::Role role, const char* name) {
            QTest::newRow(control) << QString::fromLatin1(control) << role << QString::fromUtf8(name);
        };
        row("BitBtn1", QAccessible::Button, "Schließen");
        row("BitBtn2", QAccessible::Button, "neues Geländeprofil");
        row("BitBtn3", QAccessible::Button, "Startposition wählen");
        row("ListBox1", QAccessible::List, "Elementeliste");
        row("ListBox2", QAccessible::List, "Plätze des größten Elements");
        row("ListBox3", QAccessible::List, "Plätze des kleinsten Elements");
        row("StringGrid1", QAccessible::Table, "Tabelle der Werte");
        row("StringGrid2", QAccessible::Table, "Schrittliste");
        row("StringGrid3", QAccessible::Table, "Liste der Maximalwerte");
        row("CellButton1", QAccessible::Button, "Feld 1, Höhe 10");
        row("CellButton120", QAccessible::Button, "Feld 120, Höhe 25000");
        row("CellButton200", QAccessible::Button, "Feld 200, Höhe 31840");
        row("CellButton256", QAccessible::Button, "Feld 256, Höhe 2560");
        row("Label4", QAccessible::StaticText, "Abstand zum Maximalwert: ?");
        row("Label5", QAccessible::StaticText, "Abstand zum Maximalwert in Prozent: ?");
        row("Label6", QAccessible::StaticText, "Durchschnittlicher Abstand zum Maximalwert: ?");
        row("Label7", QAccessible::StaticText, "Durchschnittlicher Abstand in Prozent: ?");
    }

    void controls()
    {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QAccessibleInterface* accessible = Accessible(window_->form, control);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    // The height in a cell's name follows every new terrain, also for a cell
    // uncovered by the walk before.
    void cellNamesFollowNewTerrain()
    {
        MainWindow& form = window_->form;
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn3"), Qt::LeftButton);
        QTest::mouseClick(CellButton(form, 104), Qt::LeftButton);
        QCOMPARE(Accessible(form, "CellButton104")->text(QAccessible::Name), QStringLiteral("Feld 104, Höhe 19303"));

        QTest::mouseClick(Find<QPushButton>(form, "BitBtn2"), Qt::LeftButton);
        for (CellNo k = 1; k <= CellCount; ++k) {
            QCOMPARE(Accessible(form, QStringLiteral("CellButton%1").arg(k))->text(QAccessible::Name),
                     QStringLiteral("Feld %1, Höhe 500").arg(k));
        }
    }

    // Each handler tells of every result it changed exactly once, with the
    // text shown, and of no result it left as it was.
    void resultChangesAnnounced()
    {
        MainWindow& form = window_->form;
        const auto click = [&form](QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); };
        const std::vector<std::pair<std::function<void()>, QStringList>> steps{
            {[&] { click(Find<QPushButton>(form, "BitBtn3")); },
             {"Label4=Abstand zum Maximalwert: 6840", "Label5=Abstand zum Maximalwert in Prozent: 78.52 %"}},
            {[&] { click(CellButton(form, 104)); },
             {"Label4=Abstand zum Maximalwert: 12537", "Label5=Abstand zum Maximalwert in Prozent: 60.63 %"}},
            {[&] { click(Find<QPushButton>(form, "BitBtn2")); },
             {"Label4=Abstand zum Maximalwert: ?", "Label5=Abstand zum Maximalwert in Prozent: ?",
              "Label6=Durchschnittlicher Abstand zum Maximalwert: 1.254E4",
              "Label7=Durchschnittlicher Abstand in Prozent: 60.63%"}},
            // Label4 and Label5 are written "?" again: no news.
            {[&] { click(Find<QPushButton>(form, "BitBtn2")); },
             {"Label6=Durchschnittlicher Abstand zum Maximalwert: 6269",
              "Label7=Durchschnittlicher Abstand in Prozent: 30.31%"}},
        };

        // Qt passes events on only while an assistive tool listens, which
        // the platform tells it; here the test is that tool.
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform != nullptr);
        platform->setActive(true);
        QAccessible::installUpdateHandler(RecordResultEvent);
        const auto uninstall = qScopeGuard([platform] {
            QAccessible::installUpdateHandler(nullptr);
            platform->setActive(false);
        });
        for (std::size_t i = 0; i < steps.size(); ++i) {
            resultEvents.clear();
            steps[i].first();
            resultEvents.sort();
            QVERIFY2(resultEvents == steps[i].second,
                     qPrintable(QStringLiteral("step %1: %2").arg(i).arg(resultEvents.join(" | "))));
        }
    }

private:
    std::optional<TestWindow> window_;
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
