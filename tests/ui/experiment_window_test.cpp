// The experiment window on the desktop: F2 opens the one window, a run
// shows what the logic found for the same seed, "Abbrechen" stops a long
// run at once while the lesson goes on, the class's figures follow the
// lesson's window, and the rows are saved as the command line writes them,
// off the window's thread.

#include "form/experiment_design.h"
#include "logic/experiment.h"
#include "logic/experiment_csv.h"
#include "logic/messages.h"
#include "logic/seed.h"
#include "support/spoken.h"
#include "support/test_window.h"
#include "support/window_controls.h"
#include "ui/announcer.h"
#include "ui/experiment_window.h"
#include "ui/rank_chart.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace greedy;
using namespace greedy::testing;
using greedy::ui::ExperimentWindow;

namespace {

const form::ExperimentViewDesign& Design() { return form::ExperimentView(); }

// Reads the text as UTF-8, which the umlauts and German quotation marks in the program's messages
// need.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Takes the row before the column, the other way round from GridText. A cell that was never given
// an item reads as empty, so a comparison fails with a readable message instead of following a
// null pointer.
QString Cell(ExperimentWindow& window, const std::string& table, int row, int column)
{
    const QTableWidgetItem* item = Find<QTableWidget>(window, Q(table))->item(row, column);
    return item == nullptr ? QString() : item->text();
}

// The yardstick for the window: the same experiment worked through in one call on the test's own
// thread. The empty second argument means that no row is wanted as it is found. It can be compared
// with a run in the window because the seed alone decides the terrains.
ExperimentSummary SummaryOf(std::uint64_t seed, int terrains)
{
    Experiment experiment(seed, terrains);
    experiment.Advance(terrains, {});
    return experiment.Summary();
}

} // namespace

// QtTest calls init() before and cleanup() after every test function, so each starts with a fresh
// lesson and no experiment window. The tests open that window through Open(), drive it through
// Run() and Save(), which wait for the work to end, and then compare what it shows with the
// logic's own answers.
class ExperimentWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Three terrains the lesson walks on, again and again; a comma as
        // the regional settings' decimal separator.
        window_.emplace(std::vector{PeakTerrain(), With(3, {{120, 10}, {200, 77777}})},
                        [] { return QStringLiteral(","); });
        // The window has to be active, since Open() sends F2 to whichever widget has the focus.
        QVERIFY(window_->ShowActive());
    }
    // The experiment window is a child of the lesson's form, so it goes with it and nothing
    // carries over into the next test.
    void cleanup() { window_.reset(); }

    void f2OpensTheOneWindowAndBringsItForward()
    {
        ExperimentWindow& window = Open();
        QCOMPARE(window.windowTitle(), Q(Design().title));
        // Although it is a child of the form, it must be a window of its own on the desktop.
        QVERIFY(window.isWindow());
        QCOMPARE(Find<QSpinBox>(window, Q(Design().terrainsName))->value(), 1000);

        // Puts the lesson in front again, so that the second F2 comes from there and Open() has to
        // wait until the experiment window is active once more.
        window_->form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window_->form));
        // Compares addresses: the second F2 must bring back the same object, not an equal new one.
        QCOMPARE(&Open(), &window);
        QCOMPARE(window_->form.findChildren<ExperimentWindow*>().size(), 1);
    }

    // What the window shows is the logic's summary for the same seed, in the
    // lesson's decimal separator, and the end is said once.
    void aRunShowsWhatTheLogicFound()
    {
        ExperimentWindow& window = Open();
        SpeechListener listener;
        // Throws away what was said while the window opened, so that the list compared at the end
        // holds the run's announcement alone.
        listener.Take();
        Run(window, 300, "7");

        const ExperimentSummary expected = SummaryOf(7, 300);
        QStringList lines;
        for (const std::string& line : ExperimentSummaryLines(expected, ","))
            lines << Q(line);
        QCOMPARE(LabelText(window, Q(Design().summaryName)), lines.join('\n'));
        const std::string endLine = ExperimentFinished(300, 7);
        QCOMPARE(LabelText(window, Q(Design().stateName)), Q(endLine));
        QCOMPARE(Find<QProgressBar>(window, Q(Design().progressName))->value(), 300);

        QCOMPARE(Find<ui::RankChart>(window, Q(Design().chartName))->Ranks(), expected.ranks);
        // Rank classes count from 1, the array and the table rows from 0: row 0 shows
        // RankClassName(1) with ranks[0].
        for (int i = 0; i < RankClasses; ++i) {
            const int count = expected.ranks[static_cast<std::size_t>(i)];
            QCOMPARE(Cell(window, Design().rankTableName, i, 0), Q(RankClassName(i + 1)));
            QCOMPARE(Cell(window, Design().rankTableName, i, 1), QString::number(count));
            QCOMPARE(Cell(window, Design().rankTableName, i, 2), Q(ShareText(count, 300, ",")));
        }
        const AverageTexts averages = expected.Averages(",");
        // In the comparison table column 0 is the experiment and column 1 the class; row 0 holds
        // the count, row 1 the average distance and row 2 the average percentage.
        QCOMPARE(Cell(window, Design().comparisonName, 0, 0), QStringLiteral("300"));
        QCOMPARE(Cell(window, Design().comparisonName, 1, 0), Q(averages.distance));
        QCOMPARE(Cell(window, Design().comparisonName, 2, 0), Q(averages.percent));

        const QString speech = Q(ExperimentEndSpeech(endLine, expected, ","));
        QCOMPARE(Find<ui::Announcer>(window, Q(Design().announcer))->Text(), speech);
        // A list of exactly one entry: a second announcement, or one for progress on the way,
        // would fail here.
        QCOMPARE(listener.Take(), QStringList{speech});
    }

    // No seed: one is drawn, shown, and is the run's. A seed that is none
    // starts nothing and says why.
    void aSeedIsDrawnOrRefused()
    {
        ExperimentWindow& window = Open();
        Run(window, 20, "");
        const QString drawn = Find<QLineEdit>(window, Q(Design().seedName))->text();
        // The drawn seed must be readable by the same parser that checks typed ones. Running the
        // logic with it then has to give the ranks on show, which proves that the seed in the
        // field is the one the run used.
        const auto seed = ParseSeed(drawn.toStdString());
        QVERIFY2(seed.has_value(), qPrintable(drawn));
        QCOMPARE(LabelText(window, Q(Design().stateName)), Q(ExperimentFinished(20, *seed)));
        QCOMPARE(Find<ui::RankChart>(window, Q(Design().chartName))->Ranks(), SummaryOf(*seed, 20).ranks);

        // A word, a negative number, 2 to the power of 64 (one more than 64 bits can hold) and two
        // numbers with a space between them.
        for (const char* given : {"abc", "-1", "18446744073709551616", "1 2"}) {
            auto* field = Find<QLineEdit>(window, Q(Design().seedName));
            field->clear();
            QTest::keyClicks(field, QString::fromLatin1(given));
            QTest::mouseClick(Find<QPushButton>(window, Q(Design().startName)), Qt::LeftButton);
            // Checked straight after the click, without waiting: a refused seed must not start a
            // run even for a moment.
            QVERIFY(!window.Running());
            QCOMPARE(LabelText(window, Q(Design().stateName)), Q(UnusableExperimentSeed(given)));
            QCOMPARE(Find<ui::Announcer>(window, Q(Design().announcer))->Text(), Q(UnusableExperimentSeed(given)));
        }
    }

    // A million terrains: "Abbrechen" ends the run between two reports, the
    // window says how far it got, and the lesson went on meanwhile.
    void cancelStopsALongRunAtOnce()
    {
        ExperimentWindow& window = Open();
        Find<QSpinBox>(window, Q(Design().terrainsName))->setValue(Experiment::MaxTerrains);
        // A fixed seed, so that the part of the run that was finished can be worked out again
        // below.
        Find<QLineEdit>(window, Q(Design().seedName))->setText(QStringLiteral("2026"));
        QTest::mouseClick(Find<QPushButton>(window, Q(Design().startName)), Qt::LeftButton);
        auto* progress = Find<QProgressBar>(window, Q(Design().progressName));
        // Waits for the first report, so that the cancel meets a run that already has results to
        // show. Waiting also lets the window's events through, without which no report would
        // arrive.
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 5000);
        QVERIFY(window.Running());

        // The lesson's window answers while the run goes on.
        QTest::mouseClick(Find<QPushButton>(window_->form, "BitBtn3"), Qt::LeftButton);
        QCOMPARE(GridText(window_->form, "StringGrid2", 1, 1), QStringLiteral("120"));

        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(Find<QPushButton>(window, Q(Design().cancelName)), Qt::LeftButton);
        // The wait allows 5 seconds though the limit is 1: a stop that is a little too slow then
        // fails with its measured time rather than with a bare timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!window.Running(), 5000);
        const qint64 took = clock.elapsed();
        qInfo("stopped %lld ms after the click", static_cast<long long>(took));
        QVERIFY2(took < 1000, qPrintable(QString::number(took)));

        // The bar's value is taken as the number of terrains finished. The state line, the table
        // and the chart must all agree with it, so a report that reached one of them and not the
        // others would show.
        const int done = progress->value();
        QVERIFY(done > 0 && done < Experiment::MaxTerrains);
        QCOMPARE(LabelText(window, Q(Design().stateName)), Q(ExperimentStopped(done, Experiment::MaxTerrains, 2026)));
        QCOMPARE(Cell(window, Design().comparisonName, 0, 0), QString::number(done));
        // Works out an experiment of just `done` terrains. It matches because the first terrains
        // of a seed are the same however many were asked for.
        QCOMPARE(Find<ui::RankChart>(window, Q(Design().chartName))->Ranks(), SummaryOf(2026, done).ranks);
        QVERIFY(Find<QPushButton>(window, Q(Design().startName))->isEnabled());
    }

    // Nothing filed, then two profiles: the count, Label6 and Label7 as the
    // lesson's window shows them, and its profile grid's rows.
    void theClassFiguresFollowTheLesson()
    {
        // Opened before anything is filed, so every figure further down must have reached a window
        // that was already open.
        ExperimentWindow& window = Open();
        QCOMPARE(Cell(window, Design().comparisonName, 0, 1), QStringLiteral("0"));
        // With no profile there is nothing to average, so the table shows the design's placeholder
        // instead of a number.
        QCOMPARE(Cell(window, Design().comparisonName, 1, 1), Q(Design().noFigure));
        QCOMPARE(Find<QTableWidget>(window, Q(Design().classTableName))->rowCount(), 0);

        MainWindow& form = window_->form;
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn3"), Qt::LeftButton);
        QTest::mouseClick(CellButton(form, 104), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn2"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn2"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(form, "BitBtn3"), Qt::LeftButton); // a walk under way counts not

        QCOMPARE(Cell(window, Design().comparisonName, 0, 1), QStringLiteral("2"));
        QCOMPARE(Cell(window, Design().comparisonName, 1, 1), LabelText(form, "Label6"));
        QCOMPARE(Cell(window, Design().comparisonName, 2, 1), LabelText(form, "Label7"));
        QCOMPARE(Find<QTableWidget>(window, Q(Design().classTableName))->rowCount(), 2);
        // Row 0 of the lesson's grid is its heading, so grid rows 1 and 2 belong to table rows 0
        // and 1. GridText takes the column first.
        for (int row = 1; row <= 2; ++row) {
            QCOMPARE(Cell(window, Design().classTableName, row - 1, 0), GridText(form, "StringGrid3", 0, row));
            QCOMPARE(Cell(window, Design().classTableName, row - 1, 2), GridText(form, "StringGrid3", 2, row));
        }
        QCOMPARE(Cell(window, Design().classTableName, 0, 1), QStringLiteral("12537")); // 31840 - 19303
    }

    // The rows of the run, replayed: the command line's header and lines.
    // A file that cannot be written is said so, in German: in the state
    // line, to a screen reader and in a box.
    void theRowsAreSavedAsCsv()
    {
        ExperimentWindow& window = Open();
        // Before the first run there are no rows to save.
        QVERIFY(!Find<QPushButton>(window, Q(Design().saveName))->isEnabled());
        Run(window, 50, "7");
        QVERIFY(Find<QPushButton>(window, Q(Design().saveName))->isEnabled());

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The umlaut checks that a file name beyond ASCII reaches the disk and the message
        // unharmed.
        const QString path = folder.filePath(QStringLiteral("Gelände.csv"));
        Save(window, path);
        std::string expected(ExperimentCsvHeader());
        expected += '\n';
        Experiment experiment(7, 50);
        // Builds the expected file from the logic itself: the callback gets each row as it is
        // found and appends its line, with the comma as decimal separator that init() gave the
        // lesson.
        experiment.Advance(50, [&expected](const ExperimentRow& row) { AppendExperimentCsvLine(expected, row, ","); });
        // One heading and 50 rows make 51 line ends, so the last line must be closed too.
        QCOMPARE(ReadAll(path).count('\n'), 51);
        QCOMPARE(ReadAll(path).toStdString(), expected);
        const QString written = Q(CsvWritten(50, QDir::toNativeSeparators(path).toStdString()));
        QCOMPARE(LabelText(window, Q(Design().stateName)), written);
        QCOMPARE(Find<ui::Announcer>(window, Q(Design().announcer))->Text(), written);
        QVERIFY(window.findChild<QMessageBox*>() == nullptr);

        // The folder "fehlt" does not exist in the new temporary folder, so the file cannot be
        // created.
        const QString unwritable = folder.filePath(QStringLiteral("fehlt/x.csv"));
        // Save() still expects SaveCsv to return true here: the call only starts the save, and the
        // failure shows when the save has ended.
        Save(window, unwritable);
        const QString failure = LabelText(window, Q(Design().stateName));
        QVERIFY2(failure.startsWith(QStringLiteral("Die Datei „")), qPrintable(failure));
        QVERIFY2(failure.contains(QStringLiteral("ließ sich nicht schreiben")), qPrintable(failure));
        QCOMPARE(Find<ui::Announcer>(window, Q(Design().announcer))->Text(), failure);
        auto* box = window.findChild<QMessageBox*>();
        QVERIFY(box != nullptr);
        // The test gets this far with the box still open, so the box must be shown without holding
        // up the code that opened it.
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), failure);
        box->close();
        QVERIFY(!QFile::exists(unwritable));
        // A failed save does not use up the run: the rows can be saved again, to another place.
        QVERIFY(Find<QPushButton>(window, Q(Design().saveName))->isEnabled());
    }

    // A million rows take seconds to write: the save call returns at once,
    // both windows answer meanwhile, and "Starten" and the save button wait
    // for its end.
    void aLongSaveLeavesBothWindowsAnswering()
    {
        ExperimentWindow& window = Open();
        Run(window, Experiment::MaxTerrains, "2026");
        auto* start = Find<QPushButton>(window, Q(Design().startName));
        auto* saveButton = Find<QPushButton>(window, Q(Design().saveName));
        auto* progress = Find<QProgressBar>(window, Q(Design().progressName));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("million.csv"));
        int ticksWhileSaving = 0;
        QTimer timer;
        // The timer runs on the window's thread and counts only while a save is under way. If the
        // save held that thread, no timer event could come through and the count would stay at 0.
        connect(&timer, &QTimer::timeout, [&] { ticksWhileSaving += window.Saving() ? 1 : 0; });
        timer.start(10);
        QVERIFY(window.SaveCsv(path));
        // The call has returned and the save is still going, so the writing cannot have happened
        // inside the call.
        QVERIFY(window.Saving());
        QVERIFY(!start->isEnabled());
        QVERIFY(!saveButton->isEnabled());
        QCOMPARE(LabelText(window, Q(Design().stateName)),
                 Q(CsvSaving(Experiment::MaxTerrains, QDir::toNativeSeparators(path).toStdString())));
        QVERIFY(!window.SaveCsv(path)); // one save at a time

        QTest::mouseClick(Find<QPushButton>(window_->form, "BitBtn3"), Qt::LeftButton);
        QCOMPARE(GridText(window_->form, "StringGrid2", 1, 1), QStringLiteral("120"));
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 5000);
        QVERIFY(QTest::qWaitFor([&window] { return !window.Saving(); }, 30000));
        timer.stop();
        qInfo("the timer fired %d times during the save", ticksWhileSaving);
        // Five ticks of 10 ms are far fewer than a save of this length allows, so a busy machine
        // does not fail the test but a blocked window does.
        QVERIFY2(ticksWhileSaving >= 5, qPrintable(QString::number(ticksWhileSaving)));

        const QByteArray written = ReadAll(path);
        QCOMPARE(written.count('\n'), Experiment::MaxTerrains + 1);
        // Built from pointer and length, so the heading's text does not have to end in a zero
        // byte. The line end is part of the comparison, so nothing may follow the heading on its
        // line.
        QVERIFY(written.startsWith(QByteArray(ExperimentCsvHeader().data(),
                                              static_cast<qsizetype>(ExperimentCsvHeader().size())) + '\n'));
        QCOMPARE(LabelText(window, Q(Design().stateName)),
                 Q(CsvWritten(Experiment::MaxTerrains, QDir::toNativeSeparators(path).toStdString())));
        QVERIFY(start->isEnabled());
        QVERIFY(saveButton->isEnabled());
        QCOMPARE(progress->maximum(), Experiment::MaxTerrains);
        QCOMPARE(progress->value(), Experiment::MaxTerrains);

        // "Abbrechen", then closing the window: each stops the save within
        // a moment, without a box, and no file is left, not even a part.
        const std::vector<std::function<void()>> stops{
            [&] { QTest::mouseClick(Find<QPushButton>(window, Q(Design().cancelName)), Qt::LeftButton); },
            [&] { window.close(); }};
        // Closing comes last because it takes the window off the screen. The window object has to
        // outlive it, since the checks after stop() still read its labels and buttons. The second
        // round also shows that a cancelled save can be followed by another from the same run.
        for (const auto& stop : stops) {
            const QString cancelled = folder.filePath(QStringLiteral("abgebrochen.csv"));
            QVERIFY(window.SaveCsv(cancelled));
            QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 5000);
            stop();
            QVERIFY(QTest::qWaitFor([&window] { return !window.Saving(); }, 1000));
            // The complete file of the first save must still be there, and it must be the only
            // one: neither the cancelled file nor a partial one under another name may remain.
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("million.csv")});
            QCOMPARE(LabelText(window, Q(Design().stateName)),
                     Q(CsvSaveCancelled(QDir::toNativeSeparators(cancelled).toStdString())));
            QVERIFY(window.findChild<QMessageBox*>() == nullptr);
            QVERIFY(start->isEnabled());
        }
    }

private:
    using MainWindow = greedy::ui::MainWindow;

    // Opens the window as a user does, by the key, sent to the widget with the focus or to the
    // form if none has it. It throws where the tests would use QVERIFY, because that macro returns
    // without a value and this function owes its caller a reference. It comes back once the window
    // is active.
    ExperimentWindow& Open()
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : &window_->form, Qt::Key_F2);
        auto* window = window_->form.findChild<ExperimentWindow*>(Q(Design().name));
        if (window == nullptr)
            throw std::logic_error("F2 opened no experiment window");
        if (!QTest::qWaitForWindowActive(window))
            throw std::logic_error("the experiment window never became active");
        return *window;
    }

    // Starts a save and waits up to 10 seconds for its end, whether it succeeds or not; the caller
    // tells which from the state line. A QVERIFY that fails in here marks the test as failed but
    // leaves only this helper, so the caller goes on.
    static void Save(ExperimentWindow& window, const QString& path)
    {
        QVERIFY(window.SaveCsv(path));
        QVERIFY(QTest::qWaitFor([&window] { return !window.Saving(); }, 10000));
    }

    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        // Opened without text mode, so line ends are compared as they stand in the file. A file
        // that cannot be opened reads as empty and fails the comparison that follows.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Enters the number and the seed, presses "Starten" and waits up to 30 seconds for the run to
    // end. An empty `seed` types nothing and leaves the field cleared, which asks the window to
    // draw one.
    static void Run(ExperimentWindow& window, int terrains, const QString& seed)
    {
        Find<QSpinBox>(window, Q(Design().terrainsName))->setValue(terrains);
        auto* field = Find<QLineEdit>(window, Q(Design().seedName));
        field->clear();
        QTest::keyClicks(field, seed);
        QTest::mouseClick(Find<QPushButton>(window, Q(Design().startName)), Qt::LeftButton);
        // The wait handles events as it goes, which the window needs to take in reports and to
        // learn that the run is over.
        QVERIFY(QTest::qWaitFor([&window] { return !window.Running(); }, 30000));
    }

    // Optional so that init() can build a new window and cleanup() destroy it for each test, while
    // the test object itself lives through them all.
    std::optional<TestWindow> window_;
};

QTEST_MAIN(ExperimentWindowTest)
#include "experiment_window_test.moc"
