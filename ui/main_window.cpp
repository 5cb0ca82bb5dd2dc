#include "ui/main_window.h"

#include "logic/messages.h"
#include "ui/announcer.h"
#include "ui/cell_board.h"
#include "ui/cell_button.h"
#include "ui/experiment_window.h"
#include "ui/form_design.h"
#include "ui/list_box.h"
#include "ui/rule_player.h"
#include "ui/screen_fit.h"
#include "ui/status_bar.h"
#include "ui/string_grid.h"
#include "ui/window_palette.h"
#include "ui/window_style.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>
#include <exception>

namespace {

// Whether `key` is what `rule` asks for, on its own: the rules with Alt are
// the captions' mnemonics, which Qt matches itself before any key reaches a
// control.
bool Matches(const greedy::form::KeyRule& rule, const QKeyEvent* key, const QString& accelerator)
{
    using greedy::form::KeyPress;
    if (rule.alt || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
        return false;
    switch (rule.key) {
    case KeyPress::Enter:
        return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    case KeyPress::Accelerator:
        return !accelerator.isEmpty() && key->text().toLower() == accelerator;
    }
    return false;
}

} // namespace

namespace greedy::ui {

QString MainWindow::SystemDecimalPoint() { return QLocale::system().decimalPoint(); }

MainWindow::MainWindow(HeightSource& heights, DecimalPointSource decimalPoint, QWidget* parent)
    : QMainWindow(parent), decimalPoint_(std::move(decimalPoint)), demo_(heights, outputs_)
{
    const form::WindowDesign& design = form::Window();
    setObjectName(ToQString(design.name));
    setWindowTitle(ToQString(design.title));
    // Drawn from the SVG at whatever size and pixel density is asked for
    // (Qt's SVG icon engine, a plugin in Debian's libqt6svg6), once the
    // platform first asks for it.
    setWindowIcon(IconWhenDrawn(QStringLiteral(":/icons/de.greedyalgorithmus.GreedyAlgorithmus.svg")));
    setFont(WindowFont());
    setPalette(DesignedPalette());

    BuildControls();
    BuildStatusBar();
    FitToScreen(this, ToQRect(design.client));

    // The desktop session is ending: closing must not wait for an answer
    // that nobody may give (the session would wait, or kill the program).
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { sessionEnding_ = true; });

    BuildBoard();
    rulePlayer_ = new RulePlayer(this, [this] { return OnRuleMove(); }, [this] { OpenExperiment(); });
    ApplyDecimalSeparator();
    RunHandler([this] { demo_.ShowFirstTerrain(); });
    controls_.Get<QPushButton>(form::Role::CloseButton)->setFocus();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildControls()
{
    const form::WindowDesign& design = form::Window();
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(ToQString(design.scroller));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(false);
    auto* content = new QWidget;
    content->setObjectName(ToQString(design.content));
    content->setFixedSize(design.contentWidth, design.contentHeight);
    scrollArea_->setWidget(content);
    setCentralWidget(scrollArea_);

    controls_ = BuildFixedControls(content, form::Controls());
    boardBox_ = controls_.Get<QGroupBox>(form::Role::BoardBox);
    fixedTabOrder_ = controls_.TabOrder();
    outputControls_ = OutputControlsOf(controls_);

    connect(controls_.Get<QPushButton>(form::Role::CloseButton), &QPushButton::clicked, this, &QWidget::close);
    connect(controls_.Get<QPushButton>(form::Role::NewTerrainButton), &QPushButton::clicked, this,
            &MainWindow::OnNewTerrain);
    connect(controls_.Get<QPushButton>(form::Role::StartButton), &QPushButton::clicked, this,
            &MainWindow::OnStart);
}

void MainWindow::BuildStatusBar()
{
    const StatusBarParts parts = MakeStatusBar(this);
    outputControls_.statusPanels = parts.panels;
    setStatusBar(parts.bar);
}

void MainWindow::BuildBoard()
{
    board_ = std::make_unique<CellBoard>(boardBox_, [this](CellNo k) { OnCellClicked(k); });
    outputControls_.board = board_.get();
    outputControls_.announcer = new Announcer(this);
    outputs_.Bind(outputControls_);
    SetTabOrder();
}

// The cell buttons first, then the fixed controls.
void MainWindow::SetTabOrder()
{
    std::vector<QWidget*>& order = tabOrder_;
    for (CellNo k = 1; k <= CellCount; ++k)
        order.push_back(board_->Button(k));
    order.insert(order.end(), fixedTabOrder_.begin(), fixedTabOrder_.end());
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Keys that press a button on behalf of the focused control.
    for (QWidget* widget : order)
        widget->installEventFilter(this);
}

// After a step no control holds the focus (see CellBoard). Qt would then go
// on from wherever the window itself sits in its chain of controls; Tab
// starts at the first control of the Tab order instead, Shift+Tab at the last.
bool MainWindow::focusNextPrevChild(bool next)
{
    if (focusWidget() != nullptr)
        return QMainWindow::focusNextPrevChild(next);
    auto takes = [this](QWidget* widget) {
        return widget->isVisibleTo(this) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0;
    };
    QWidget* target = nullptr;
    if (next) {
        const auto found = std::find_if(tabOrder_.begin(), tabOrder_.end(), takes);
        target = found != tabOrder_.end() ? *found : nullptr;
    } else {
        const auto found = std::find_if(tabOrder_.rbegin(), tabOrder_.rend(), takes);
        target = found != tabOrder_.rend() ? *found : nullptr;
    }
    if (target == nullptr)
        return false;
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A disabled control, a covered cell among them, would keep the request
    // for the menu from reaching the window.
    if (event->type() == QEvent::ContextMenu) {
        contextMenuEvent(static_cast<QContextMenuEvent*>(event));
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto focusIs = [watched](form::Focus focus) {
        switch (focus) {
        case form::Focus::Anywhere:
            return true;
        case form::Focus::Button:
            return qobject_cast<QPushButton*>(watched) != nullptr;
        case form::Focus::Grid:
            return qobject_cast<StringGrid*>(watched) != nullptr;
        case form::Focus::List:
            return qobject_cast<ListBox*>(watched) != nullptr;
        }
        return false;
    };
    for (const form::KeyRule& rule : form::KeyRules()) {
        const form::Control& pressed = form::ControlFor(rule.presses);
        if (!Matches(rule, key, ToQString(form::AcceleratorOf(pressed.caption)))
            || std::none_of(rule.where.begin(), rule.where.end(), focusIs))
            continue;
        auto* button = controls_.Get<QPushButton>(rule.presses);
        if (button->isEnabled())
            button->click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        ApplyDecimalSeparator();
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (ConfirmClose())
        event->accept();
    else
        event->ignore();
}

// "Abbrechen" is the default and the Escape button, so a stray Space, Enter
// or Esc keeps the window with its results.
bool MainWindow::ConfirmClose()
{
    const int atStake = demo_.ProfilesAtStake();
    if (atStake == 0 || sessionEnding_ || qGuiApp->isSavingSession())
        return true;
    const form::QuestionDesign& design = form::Question();
    QMessageBox question(QMessageBox::Question, windowTitle(),
                         QString::fromStdString(CloseQuestion(atStake)), QMessageBox::NoButton, this);
    question.setObjectName(ToQString(design.name));
    QPushButton* close = question.addButton(ToQString(design.closeCaption), QMessageBox::AcceptRole);
    QPushButton* cancel = question.addButton(ToQString(design.cancelCaption), QMessageBox::RejectRole);
    question.setDefaultButton(cancel);
    question.setEscapeButton(cancel);
    question.exec();
    return question.clickedButton() == close;
}

void MainWindow::ApplyDecimalSeparator()
{
    demo_.SetDecimalSeparator(DecimalSeparator(decimalPoint_().toStdString()));
}

void MainWindow::OnNewTerrain()
{
    RunHandler([this] { demo_.NewTerrain(); });
    if (experiment_ != nullptr)
        experiment_->LessonChanged();
}

void MainWindow::OpenExperiment()
{
    if (experiment_ == nullptr)
        experiment_ = new ExperimentWindow(demo_, this);
    experiment_->show();
    experiment_->raise();
    experiment_->activateWindow();
}

void MainWindow::OnStart()
{
    RunHandler([this] { demo_.StartWalk(); });
}

void MainWindow::OnCellClicked(CellNo k)
{
    RunHandler([this, k] { demo_.StepTo(k); });
}

bool MainWindow::OnRuleMove()
{
    const RuleMove move = demo_.NextRuleMove();
    switch (move.kind) {
    case RuleMove::Kind::Start:
        OnStart();
        return true;
    case RuleMove::Kind::Step:
        OnCellClicked(move.cell);
        return true;
    case RuleMove::Kind::Stop:
        break;
    }
    return false;
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    rulePlayer_->ShowMenu(event->globalPos());
    event->accept();
}

void MainWindow::RunHandler(const std::function<void()>& handler)
{
    QString failure;
    try {
        handler();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QString::fromStdString(UnknownFailure());
    }
    // Whatever the handler wrote before it failed is shown as well.
    outputs_.Flush();
    if (!failure.isNull())
        QMessageBox::critical(this, windowTitle(), failure);
}

} // namespace greedy::ui
