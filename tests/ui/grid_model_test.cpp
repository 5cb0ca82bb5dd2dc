// The grid model as such: growing on a write past the last row, the index
// rule, and the batching of updates.

#include "ui/grid_model.h"

#include <QSignalSpy>
#include <QtTest>

#include <stdexcept>

using namespace greedy;

// Drives GridModel through SetCell and Flush and checks both the stored texts and the signals a
// view would hear, counted by QSignalSpy. SetCell takes the column first and counts the header as
// row 0, while index() takes the row first and starts below the header, so grid row r is model row
// r - 1. Each test builds its own model and leaves nothing behind for the next.
class GridModelTest : public QObject {
    Q_OBJECT

private slots:
    void gridAnnouncesChangesOncePerFlush()
    {
        ui::GridModel grid(3, 10, ui::GridModel::Growth::Fixed);
        QSignalSpy changed(&grid, &QAbstractItemModel::dataChanged);
        QSignalSpy headers(&grid, &QAbstractItemModel::headerDataChanged);
        grid.SetCell(0, 0, QStringLiteral("Platz"));
        grid.SetCell(1, 3, QStringLiteral("a"));
        grid.SetCell(2, 7, QStringLiteral("b"));
        grid.SetCell(1, 5, QStringLiteral("c"));
        QCOMPARE(changed.count(), 0);
        grid.Flush();
        QCOMPARE(headers.count(), 1);
        QCOMPARE(changed.count(), 1);
        // One range spans the three body writes: grid rows 3, 7 and 5 are model rows 2, 6 and 4,
        // in columns 1 and 2. The header write is left to the other signal.
        QCOMPARE(changed[0][0].toModelIndex(), grid.index(2, 1));
        QCOMPARE(changed[0][1].toModelIndex(), grid.index(6, 2));
        QCOMPARE(grid.index(4, 1).data().toString(), QStringLiteral("c"));
        QCOMPARE(grid.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Platz"));

        // Rewriting the same texts announces nothing.
        grid.SetCell(1, 3, QStringLiteral("a"));
        grid.Flush();
        QCOMPARE(changed.count(), 1);
    }

    void growsOnWriteWhenAsked()
    {
        ui::GridModel growing(3, 4, ui::GridModel::Growth::GrowOnWrite);
        QSignalSpy inserted(&growing, &QAbstractItemModel::rowsInserted);
        growing.SetCell(2, 6, QStringLiteral("far"));
        // Grid row 6 is model row 5, so the write needs six model rows, and the missing ones must
        // arrive in one insertion.
        QCOMPARE(growing.rowCount(), 6);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(growing.index(5, 2).data().toString(), QStringLiteral("far"));
    }

    void cellsOutsideTheGridAreRefused_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("negative column") << -1 << 1;
        QTest::newRow("column past the last") << 3 << 1;
        // Row 0 is the header and may be written, so -1 is the first row refused.
        QTest::newRow("negative row") << 0 << -1;
    }

    void cellsOutsideTheGridAreRefused()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        ui::GridModel grid(3, 4, ui::GridModel::Growth::Fixed);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, grid.SetCell(column, row, QStringLiteral("x")));
    }
};

QTEST_MAIN(GridModelTest)
#include "grid_model_test.moc"
