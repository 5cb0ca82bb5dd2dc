/*
 * Runs an experiment from the user's seed and number of terrains, shows its figures beside those
 * of the lesson and saves its rows. OnStart hands the work to the runner, whose signals lead back
 * to OnProgress and OnEnded; SaveCsv does the same with the saver. runSeed_, runTerrains_ and
 * runDone_ describe the run on show, and a save replays the run from the seed and the count done,
 * not from the input fields. A run and a save exclude each other, as they share the progress bar
 * and the state line, and ShowBusy has to follow every start and end.
 */
#include "ui/experiment_window.h"

#include "form/experiment_design.h"
#include "logic/class_figures.h"
#include "logic/demo.h"
#include "logic/messages.h"
#include "logic/number_text.h"
#include "logic/seed.h"
#include "logic/terrain.h"
#include "ui/announcer.h"
#include "ui/experiment_csv_saver.h"
#include "ui/experiment_runner.h"
#include "ui/form_design.h"
#include "ui/rank_chart.h"
#include "ui/window_palette.h"
#include "ui/window_style.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <chrono>
#include <string>
#include <vector>

namespace greedy::ui {

namespace {

const form::ExperimentViewDesign& Design() { return form::ExperimentView(); }

QString Q(const std::string& text) { return QString::fromStdString(text); }

template <std::size_t N>
QStringList Captions(const std::array<std::string, N>& captions)
{
    QStringList list;
    for (const std::string& caption : captions)
        list << Q(caption);
    return list;
}

// Read-only, the focus leaving on Tab like any other control's, the column
// captions read with each cell.
QTableWidget* MakeTable(const std::string& name, const QStringList& columns, int rows, QWidget* parent)
{
    auto* table = new QTableWidget(rows, static_cast<int>(columns.size()), parent);
    table->setObjectName(Q(name));
    table->setHorizontalHeaderLabels(columns);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

// A place without an item gets one on first use, which the table then owns; later calls reuse it.
// The flags leave out editing, so a cell can be selected and read but not changed.
void SetCell(QTableWidget* table, int row, int column, const QString& text)
{
    QTableWidgetItem* item = table->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(row, column, item);
    }
    if (item->text() != text)
        item->setText(text);
}

void SetColumn(QTableWidget* table, int column, const form::ComparisonColumn& texts)
{
    for (std::size_t row = 0; row < texts.size(); ++row)
        SetCell(table, static_cast<int>(row), column, Q(texts[row]));
}

QGroupBox* Box(const std::string& caption, QWidget* content, QWidget* parent)
{
    auto* box = new QGroupBox(Q(caption), parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

} // namespace

ExperimentWindow::ExperimentWindow(const Demo& lesson, QWidget* parent)
    : QWidget(parent, Qt::Window), lesson_(lesson), runner_(new ExperimentRunner(this)),
      saver_(new ExperimentCsvSaver(this))
{
    setObjectName(Q(Design().name));
    setWindowTitle(Q(Design().title));
    // A window of its own takes neither font nor palette from the lesson's.
    setFont(WindowFont());
    setPalette(DesignedPalette());
    Build();
    connect(runner_, &ExperimentRunner::Progressed, this, &ExperimentWindow::OnProgress);
    connect(runner_, &ExperimentRunner::Ended, this, &ExperimentWindow::OnEnded);
    connect(saver_, &ExperimentCsvSaver::Progressed, this, &ExperimentWindow::OnSaveProgress);
    connect(saver_, &ExperimentCsvSaver::Ended, this, &ExperimentWindow::OnSaveEnded);
    // These three calls write to widgets that Build has made, so they come after it. An empty
    // summary fills the rule column, LessonChanged the class column and table, and ShowBusy sets
    // the buttons.
    ShowRuleFigures({});
    LessonChanged();
    ShowBusy();
    // Asked for last, so that the filled tables count. Each side is raised on its own: a hint of
    // 700 x 800 gives 760 x 800.
    resize(sizeHint().expandedTo(QSize(760, 640)));
}

// The runner and the saver are children of the window and are destroyed with it. Each then stops
// and joins its thread, so this can wait until the thread next looks at its flag.
ExperimentWindow::~ExperimentWindow() = default;

bool ExperimentWindow::Running() const { return runner_->Running(); }

bool ExperimentWindow::Saving() const { return saver_->Saving(); }

void ExperimentWindow::closeEvent(QCloseEvent* event)
{
    // Both calls only set a flag, so closing does not wait for a thread. A save ended this way
    // counts as cancelled and brings up no message box.
    runner_->Stop();
    saver_->Cancel();
    QWidget::closeEvent(event);
}

void ExperimentWindow::Build()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildInputs());
    state_ = new QLabel(this);
    state_->setObjectName(Q(Design().stateName));
    state_->setWordWrap(true);
    layout->addWidget(state_);
    layout->addWidget(BuildResults(), 1);

    save_ = new QPushButton(Q(Design().saveCaption), this);
    save_->setObjectName(Q(Design().saveName));
    save_->setAutoDefault(true);
    connect(save_, &QPushButton::clicked, this, &ExperimentWindow::OnSave);
    auto* saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    saveRow->addWidget(save_);
    layout->addLayout(saveRow);

    announcer_ = new Announcer(this);
    announcer_->setObjectName(Q(Design().announcer));
}

QWidget* ExperimentWindow::BuildInputs()
{
    const form::ExperimentViewDesign& design = Design();
    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);

    terrains_ = new QSpinBox(inputs);
    terrains_->setObjectName(Q(design.terrainsName));
    terrains_->setRange(design.terrainsMin, design.terrainsMax);
    terrains_->setValue(design.terrainsDefault);
    terrains_->setAccessibleName(Q(design.terrainsCaption));
    auto* terrainsLabel = new QLabel(Q(design.terrainsCaption), inputs);
    terrainsLabel->setBuddy(terrains_);

    seed_ = new QLineEdit(inputs);
    seed_->setObjectName(Q(design.seedName));
    seed_->setPlaceholderText(Q(design.seedPlaceholder));
    seed_->setAccessibleName(Q(design.seedCaption));
    auto* seedLabel = new QLabel(Q(design.seedCaption), inputs);
    seedLabel->setBuddy(seed_);

    start_ = new QPushButton(Q(design.startCaption), inputs);
    start_->setObjectName(Q(design.startName));
    // Outside a dialog a push button has this off and answers only the space bar; with it on,
    // Enter presses the focused button too.
    start_->setAutoDefault(true);
    cancel_ = new QPushButton(Q(design.cancelCaption), inputs);
    cancel_->setObjectName(Q(design.cancelName));
    cancel_->setAutoDefault(true);
    progress_ = new QProgressBar(inputs);
    progress_->setObjectName(Q(design.progressName));
    progress_->setAccessibleName(Q(design.progressCaption));
    connect(start_, &QPushButton::clicked, this, &ExperimentWindow::OnStart);
    connect(cancel_, &QPushButton::clicked, this, &ExperimentWindow::OnCancel);
    // Enter in a field starts the run, as the start button would.
    connect(seed_, &QLineEdit::returnPressed, start_, &QPushButton::click);

    grid->addWidget(terrainsLabel, 0, 0);
    grid->addWidget(terrains_, 0, 1);
    grid->addWidget(seedLabel, 1, 0);
    // The seed spans columns 1 and 2, over the cancel button and the progress bar; column 2 takes
    // up the spare width.
    grid->addWidget(seed_, 1, 1, 1, 2);
    grid->addWidget(start_, 2, 0);
    grid->addWidget(cancel_, 2, 1);
    grid->addWidget(progress_, 2, 2);
    grid->setColumnStretch(2, 1);
    return inputs;
}

QWidget* ExperimentWindow::BuildResults()
{
    const form::ExperimentViewDesign& design = Design();
    auto* results = new QWidget(this);
    auto* layout = new QVBoxLayout(results);
    layout->setContentsMargins(0, 0, 0, 0);

    summary_ = new QLabel(results);
    summary_->setObjectName(Q(design.summaryName));
    // One sentence a line, each short enough for the window: a wrapped label
    // in nested layouts would be given the height of one line.
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(Box(design.summaryCaption, summary_, results));

    auto* ranks = new QWidget(results);
    auto* ranksLayout = new QHBoxLayout(ranks);
    ranksLayout->setContentsMargins(0, 0, 0, 0);
    chart_ = new RankChart(ranks);
    rankTable_ = MakeTable(design.rankTableName, Captions(design.rankColumns), RankClasses, ranks);
    rankTable_->setAccessibleName(Q(design.chartCaption));
    // Class names stay put, class 1 in row 0. ShowRuleFigures later writes columns 1 and 2 only.
    for (int rankClass = 1; rankClass <= RankClasses; ++rankClass)
        SetCell(rankTable_, rankClass - 1, 0, Q(RankClassName(rankClass)));
    ranksLayout->addWidget(chart_, 1);
    ranksLayout->addWidget(rankTable_);
    layout->addWidget(Box(design.chartCaption, ranks, results), 1);

    auto* figures = new QHBoxLayout;
    comparison_ = MakeTable(design.comparisonName, Captions(design.comparisonColumns),
                            static_cast<int>(design.comparisonRows.size()), results);
    comparison_->setAccessibleName(Q(design.comparisonCaption));
    comparison_->setVerticalHeaderLabels(Captions(design.comparisonRows));
    // MakeTable hides the row header, but here it holds the row captions. With both scroll bars
    // off, the table has to take the size of its contents to show every row.
    comparison_->verticalHeader()->show();
    comparison_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    comparison_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    comparison_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Starts without rows; LessonChanged adds one for each filed profile.
    classTable_ = MakeTable(design.classTableName, Captions(design.classColumns), 0, results);
    classTable_->setAccessibleName(Q(design.classCaption));
    figures->addWidget(Box(design.comparisonCaption, comparison_, results), 3, Qt::AlignTop);
    figures->addWidget(Box(design.classCaption, classTable_, results), 2);
    layout->addLayout(figures, 1);
    return results;
}

void ExperimentWindow::OnStart()
{
    // The runner would ignore a second start by itself, but by then the run's figures below would
    // be overwritten. During a save, runDone_ is also the number of rows that the closing message
    // names.
    if (runner_->Running() || saver_->Saving())
        return;
    const QString given = seed_->text().trimmed();
    std::uint64_t seed = 0;
    if (given.isEmpty()) {
        // Shown, so that the run can be repeated.
        seed = RandomHeights::ClockSeed();
        // The next start finds this number in the field and takes it as a given seed, so it plays
        // the same terrains again unless the field is emptied.
        seed_->setText(QString::number(seed));
    } else if (const auto parsed = ParseSeed(given.toStdString())) {
        seed = *parsed;
    } else {
        // Nothing of the last run has been touched yet: its figures stay on show and can still be
        // saved. The selected text lets the user type a new seed straight over the bad one.
        const QString why = Q(UnusableExperimentSeed(given.toStdString()));
        state_->setText(why);
        announcer_->Say(why);
        seed_->setFocus();
        seed_->selectAll();
        return;
    }
    // Kept apart from the fields, which the user may edit after the run without changing what a
    // save writes.
    runSeed_ = seed;
    runTerrains_ = terrains_->value();
    runDone_ = 0;
    progress_->setRange(0, runTerrains_);
    progress_->setValue(0);
    state_->setText(Q(ExperimentProgress(0, runTerrains_)));
    ShowRuleFigures({});
    // Started before ShowBusy, which asks the runner whether it is running; the other way round
    // the window would stay set for idle.
    runner_->Start(seed, runTerrains_, std::chrono::milliseconds(Design().progressInterval));
    ShowBusy();
}

void ExperimentWindow::OnCancel()
{
    // At most one of the two is at work. The flag set on the idle one does no harm, since its next
    // Start clears it.
    runner_->Stop();
    saver_->Cancel();
}

void ExperimentWindow::OnProgress()
{
    const ExperimentSummary& summary = runner_->Summary();
    // The bar and the later save count terrains played, not time: with 250 of 1000 reported, the
    // bar stands at 250 in a range of 0 to 1000.
    runDone_ = summary.terrains;
    progress_->setValue(runDone_);
    state_->setText(Q(ExperimentProgress(runDone_, runTerrains_)));
    ShowRuleFigures(summary);
}

void ExperimentWindow::OnEnded(bool finished)
{
    const ExperimentSummary& summary = runner_->Summary();
    // Taken over for a stopped run as well, so its rows can be saved: stopped at 300 of 1000, it
    // offers a file of 300 rows.
    runDone_ = summary.terrains;
    progress_->setValue(runDone_);
    const std::string endLine =
        finished ? ExperimentFinished(runTerrains_, runSeed_) : ExperimentStopped(runDone_, runTerrains_, runSeed_);
    state_->setText(Q(endLine));
    ShowRuleFigures(summary);
    // The runner has joined its thread before it signals the end, so ShowBusy finds it idle and
    // frees the inputs.
    ShowBusy();
    // Only the end is spoken; progress goes to the label and the bar alone, as a report at every
    // interval would keep a screen reader talking.
    announcer_->Say(Q(ExperimentEndSpeech(endLine, summary, lesson_.DecimalSeparator())));
}

void ExperimentWindow::ShowRuleFigures(const ExperimentSummary& summary)
{
    const std::string& separator = lesson_.DecimalSeparator();
    QStringList lines;
    for (const std::string& line : ExperimentSummaryLines(summary, separator))
        lines << Q(line);
    summary_->setText(lines.join(QLatin1Char('\n')));
    chart_->SetRanks(summary);
    for (int i = 0; i < RankClasses; ++i) {
        // Place i holds rank class i + 1, the same row that BuildResults named. A new window and a
        // new run come here with an empty summary, so ShareText must accept a total of 0.
        const int count = summary.ranks[static_cast<std::size_t>(i)];
        SetCell(rankTable_, i, 1, Q(IntegerText(count)));
        SetCell(rankTable_, i, 2, Q(ShareText(count, summary.terrains, separator)));
    }
    SetColumn(comparison_, 0, form::RuleColumn(summary, separator));
}

void ExperimentWindow::LessonChanged()
{
    const std::string& separator = lesson_.DecimalSeparator();
    const ClassFigures figures = ClassFiguresOf(lesson_.profiles(), separator);
    SetColumn(comparison_, 1, form::ClassColumn(figures));

    // Filed profiles never change: only those new since the last call.
    const int shown = classTable_->rowCount();
    classTable_->setRowCount(figures.filed);
    // Profiles count from 1 and rows from 0. With 3 rows shown and 5 filed, the loop fills rows 3
    // and 4 with profiles 4 and 5; with nothing new it does not run.
    for (int profile = shown + 1; profile <= figures.filed; ++profile) {
        const auto texts = FiledProfileTexts(lesson_.profiles(), profile, separator);
        for (int column = 0; column < static_cast<int>(texts.size()); ++column)
            SetCell(classTable_, profile - 1, column, Q(texts[static_cast<std::size_t>(column)]));
    }
}

// The progress bar is the run's again once a save has borrowed it.
void ExperimentWindow::ShowRunProgress()
{
    // Before the first run the upper end is 1, because Qt draws a bar with the range 0 to 0 as a
    // moving busy sign.
    progress_->setRange(0, runTerrains_ > 0 ? runTerrains_ : 1);
    progress_->setValue(runDone_);
}

// The button about to lose its use hands the focus on first, so that it
// does not wander off to a control the user did not expect.
void ExperimentWindow::ShowBusy()
{
    const bool busy = runner_->Running() || saver_->Saving();
    // Read before any button is disabled, since a disabled widget loses the focus and the answer
    // would then be no.
    const bool hadFocus = start_->hasFocus() || cancel_->hasFocus() || save_->hasFocus();
    start_->setEnabled(!busy);
    cancel_->setEnabled(busy);
    // At a start the focus goes to cancel even from elsewhere, for instance from the seed field
    // after Enter, as the inputs are disabled next. At an end it moves to start only if one of the
    // three buttons had it, so a user reading a table is not pulled away.
    if (hadFocus || busy)
        (busy ? cancel_ : start_)->setFocus();
    terrains_->setEnabled(!busy);
    seed_->setEnabled(!busy);
    // Without a finished terrain there is no row to write. SaveCsv keeps to the same rule for
    // callers that do not come through the button.
    save_->setEnabled(!busy && runDone_ > 0);
}

void ExperimentWindow::OnSave()
{
    if (runner_->Running() || saver_->Saving() || runDone_ == 0)
        return;
    const QString proposed = QDir::home().filePath(Q(ExperimentCsvFileName(runSeed_, runDone_)));
    const QString path =
        QFileDialog::getSaveFileName(this, Q(Design().saveDialogTitle), proposed, Q(Design().saveFilter));
    // The file dialog has run an event loop of its own meanwhile, so SaveCsv checks the conditions
    // again before it changes anything. An empty path means the user backed out.
    if (!path.isEmpty())
        SaveCsv(path);
}

bool ExperimentWindow::SaveCsv(const QString& path)
{
    // True says only that the save has begun; how it went arrives later in OnSaveEnded.
    if (runner_->Running() || saver_->Saving() || runDone_ == 0)
        return false;
    savePath_ = QDir::toNativeSeparators(path);
    // The range is the rows to write, not the terrains asked for: a run stopped at 300 of 1000
    // fills the bar at 300. ShowRunProgress puts the run's own range back afterwards.
    progress_->setRange(0, runDone_);
    progress_->setValue(0);
    state_->setText(Q(CsvSaving(runDone_, savePath_.toStdString())));
    saver_->Start(path, runSeed_, runDone_, lesson_.DecimalSeparator(),
                  std::chrono::milliseconds(Design().progressInterval));
    ShowBusy();
    return true;
}

void ExperimentWindow::OnSaveProgress() { progress_->setValue(saver_->Written()); }

void ExperimentWindow::OnSaveEnded()
{
    const std::optional<QString>& failure = saver_->Failure();
    // runDone_ is still the number of rows handed to the saver, as OnStart refuses to begin a run
    // while a save is on.
    const QString said = failure ? *failure : Q(CsvWritten(runDone_, savePath_.toStdString()));
    ShowRunProgress();
    state_->setText(said);
    ShowBusy();
    announcer_->Say(said);
    // A failure nobody asked for gets a box, modal to this window only: the
    // lesson goes on behind it.
    if (failure && !saver_->Cancelled()) {
        auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), *failure, QMessageBox::Ok, this);
        // open() returns at once, so nothing here could delete the box afterwards; it does so
        // itself when closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
}

} // namespace greedy::ui
