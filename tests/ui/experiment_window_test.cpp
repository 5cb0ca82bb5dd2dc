// The experiment window on the desktop: F2 opens the one window, a run
// shows what the logic found for the same seed, "Abbrechen" stops a long
// run at once while the lesson goes on, the class's figures follow the
// lesson's window, and the rows are saved as the command line writes them.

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
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <string>

using namespace greedy;
using namespace greedy::testing;
using greedy::ui::ExperimentWindow;

namespace {

const form::ExperimentViewDesign& Design() { return form::ExperimentView(); }

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Cell(ExperimentWindow& window, const std::string& table, int row, int column)
{
    const QTableWidgetItem* item = Find<QTableWidget>(window, Q(table))->item(row, column);
    return item == nullptr ? QString() : item->text();
}

ExperimentSummary SummaryOf(std::uint64_t seed, int terrains)
{
    Experiment experiment(seed, terrains);
    experiment.Advance(terrains, {});
    return experiment.Summary();
}

} // namespace

class ExperimentWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Three terrains the lesson walks on, again and again; a comma as
        // the regional settings' decimal separator.
        window_.emplace(std::vector{PeakTerrain(), With(3, {{120, 10}, {200, 77777}})},
                        [] { return QStringLiteral(","); });
        QVERIFY(window_->ShowActive());
    }
    void cleanup() { window_.reset(); }

    void f2OpensTheOneWindowAndBringsItForward()
    {
        ExperimentWindow& window = Open();
        QCOMPARE(window.windowTitle(), Q(Design().title));
        QVERIFY(window.isWindow());
        QCOMPARE(Find<QSpinBox>(window, Q(Design().terrainsName))->value(), 1000);

        window_->form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window_->form));
        QCOMPARE(&Open(), &window);
        QCOMPARE(window_->form.findChildren<ExperimentWindow*>().size(), 1);
    }

    // What the window shows is the logic's summary for the same seed, in the
    // lesson's decimal separator, and the end is said once.
    void aRunShowsWhatTheLogicFound()
    {
        ExperimentWindow& window = Open();
        SpeechListener listener;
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
        for (int i = 0; i < RankClasses; ++i) {
            const int count = expected.ranks[static_cast<std::size_t>(i)];
            QCOMPARE(Cell(window, Design().rankTableName, i, 0), Q(RankClassName(i + 1)));
            QCOMPARE(Cell(window, Design().rankTableName, i, 1), QString::number(count));
            QCOMPARE(Cell(window, Design().rankTableName, i, 2), Q(ShareText(count, 300, ",")));
        }
        const AverageTexts averages = expected.Averages(",");
        QCOMPARE(Cell(window, Design().comparisonName, 0, 0), QStringLiteral("300"));
        QCOMPARE(Cell(window, Design().comparisonName, 1, 0), Q(averages.distance));
        QCOMPARE(Cell(window, Design().comparisonName, 2, 0), Q(averages.percent));

        const QString speech = Q(ExperimentEndSpeech(endLine, expected, ","));
        QCOMPARE(Find<ui::Announcer>(window, Q(Design().announcer))->Text(), speech);
        QCOMPARE(listener.Take(), QStringList{speech});
    }

    // No seed: one is drawn, shown, and is the run's. A seed that is none
    // starts nothing and says why.
    void aSeedIsDrawnOrRefused()
    {
        ExperimentWindow& window = Open();
        Run(window, 20, "");
        const QString drawn = Find<QLineEdit>(window, Q(Design().seedName))->text();
        const auto seed = ParseSeed(drawn.toStdString());
        QVERIFY2(seed.has_value(), qPrintable(drawn));
        QCOMPARE(LabelText(window, Q(Design().stateName)), Q(ExperimentFinished(20, *seed)));
        QCOMPARE(Find<ui::RankChart>(window, Q(Design().chartName))->Ranks(), SummaryOf(*seed, 20).ranks);

        for (const char* given : {"abc", "-1", "18446744073709551616", "1 2"}) {
            auto* field = Find<QLineEdit>(window, Q(Design().seedName));
            field->clear();
            QTest::keyClicks(field, QString::fromLatin1(given));
            QTest::mouseClick(Find<QPushButton>(window, Q(Design().startName)), Qt::LeftButton);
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
        Find<QLineEdit>(window, Q(Design().seedName))->setText(QStringLiteral("2026"));
        QTest::mouseClick(Find<QPushButton>(window, Q(Design().startName)), Qt::LeftButton);
        auto* progress = Find<QProgressBar>(window, Q(Design().progressName));
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 5000);
        QVERIFY(window.Running());

        // The lesson's window answers while the run goes on.
        QTest::mouseClick(Find<QPushButton>(window_->form, "BitBtn3"), Qt::LeftButton);
        QCOMPARE(GridText(window_->form, "StringGrid2", 1, 1), QStringLiteral("120"));

        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(Find<QPushButton>(window, Q(Design().cancelName)), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window.Running(), 5000);
        const qint64 took = clock.elapsed();
        qInfo("stopped %lld ms after the click", static_cast<long long>(took));
        QVERIFY2(took < 1000, qPrintable(QString::number(took)));

        const int done = progress->value();
        QVERIFY(done > 0 && done < Experiment::MaxTerrains);
        QCOMPARE(LabelText(window, Q(Design().stateName)), Q(ExperimentStopped(done, Experiment::MaxTerrains, 2026)));
        QCOMPARE(Cell(window, Design().comparisonName, 0, 0), QString::number(done));
        QCOMPARE(Find<ui::RankChart>(window, Q(Design().chartName))->Ranks(), SummaryOf(2026, done).ranks);
        QVERIFY(Find<QPushButton>(window, Q(Design().startName))->isEnabled());
    }

    // Nothing filed, then two profiles: the count, Label6 and Label7 as the
    // lesson's window shows them, and its profile grid's rows.
    void theClassFiguresFollowTheLesson()
    {
        ExperimentWindow& window = Open();
        QCOMPARE(Cell(window, Design().comparisonName, 0, 1), QStringLiteral("0"));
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
        for (int row = 1; row <= 2; ++row) {
            QCOMPARE(Cell(window, Design().classTableName, row - 1, 0), GridText(form, "StringGrid3", 0, row));
            QCOMPARE(Cell(window, Design().classTableName, row - 1, 2), GridText(form, "StringGrid3", 2, row));
        }
        QCOMPARE(Cell(window, Design().classTableName, 0, 1), QStringLiteral("12537")); // 31840 - 19303
    }

    // The rows of the run, replayed: the command line's header and lines.
    // A file that cannot be written is said so, in German.
    void theRowsAreSavedAsCsv()
    {
        ExperimentWindow& window = Open();
        QVERIFY(!Find<QPushButton>(window, Q(Design().saveName))->isEnabled());
        Run(window, 50, "7");
        QVERIFY(Find<QPushButton>(window, Q(Design().saveName))->isEnabled());

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("Gelände.csv"));
        QCOMPARE(window.SaveCsv(path), std::nullopt);
        std::string expected(ExperimentCsvHeader());
        expected += '\n';
        Experiment experiment(7, 50);
        experiment.Advance(50, [&expected](const ExperimentRow& row) { AppendExperimentCsvLine(expected, row, ","); });
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QCOMPARE(written.count('\n'), 51);
        QCOMPARE(written.toStdString(), expected);

        const QString unwritable = folder.filePath(QStringLiteral("fehlt/x.csv"));
        const std::optional<QString> failure = window.SaveCsv(unwritable);
        QVERIFY(failure.has_value());
        QVERIFY2(failure->startsWith(QStringLiteral("Die Datei „")), qPrintable(*failure));
        QCOMPARE(LabelText(window, Q(Design().stateName)), *failure);
        QVERIFY(!QFile::exists(unwritable));
    }

private:
    using MainWindow = greedy::ui::MainWindow;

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

    static void Run(ExperimentWindow& window, int terrains, const QString& seed)
    {
        Find<QSpinBox>(window, Q(Design().terrainsName))->setValue(terrains);
        auto* field = Find<QLineEdit>(window, Q(Design().seedName));
        field->clear();
        QTest::keyClicks(field, seed);
        QTest::mouseClick(Find<QPushButton>(window, Q(Design().startName)), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&window] { return !window.Running(); }, 10000));
    }

    std::optional<TestWindow> window_;
};

QTEST_MAIN(ExperimentWindowTest)
#include "experiment_window_test.moc"
