// What a screen reader hears: every button, list and grid has a German name,
// read here through the same accessibility interface an assistive tool uses.

#include "support/scripted_heights.h"
#include "support/window_controls.h"
#include "ui/main_window.h"

#include <QAccessible>
#include <QtTest>

#include <memory>

using namespace greedy;
using namespace greedy::testing;

namespace {

QAccessibleInterface* Accessible(QWidget& form, const QString& name)
{
    return QAccessible::queryAccessibleInterface(Find<QWidget>(form, name));
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        heights_ = std::make_unique<ScriptedHeights>(std::vector<std::vector<Height>>{PeakTerrain(), FlatTerrain()});
        form_ = std::make_unique<TForm1>(*heights_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup()
    {
        form_.reset();
        heights_.reset();
    }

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
    }

    void controls()
    {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QAccessibleInterface* accessible = Accessible(*form_, control);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    // The height in a cell's name follows every new terrain, also for a cell
    // uncovered by the walk before.
    void cellNamesFollowNewTerrain()
    {
        TForm1& form = *form_;
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn3"), Qt::LeftButton);
        QTest::mouseClick(CellButton(form, 104), Qt::LeftButton);
        QCOMPARE(Accessible(form, "CellButton104")->text(QAccessible::Name), QStringLiteral("Feld 104, Höhe 19303"));

        QTest::mouseClick(Find<QPushButton>(form, "BitBtn2"), Qt::LeftButton);
        for (CellNo k = 1; k <= CellCount; ++k) {
            QCOMPARE(Accessible(form, QStringLiteral("CellButton%1").arg(k))->text(QAccessible::Name),
                     QStringLiteral("Feld %1, Höhe 500").arg(k));
        }
    }

private:
    std::unique_ptr<ScriptedHeights> heights_;
    std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
