#include "ui/main_window.h"

#include "logic/messages.h"
#include "ui/cell_board.h"
#include "ui/form_design.h"
#include "ui/list_box.h"
#include "ui/screen_fit.h"
#include "ui/status_bar.h"
#include "ui/string_grid.h"
#include "ui/window_palette.h"
#include "ui/window_style.h"

#include <QCloseEvent>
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

// Resources of a static library must be registered by hand; the macro
// cannot be used inside a namespace.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace {

constexpr int ClientWidth = 1350;
constexpr int ClientHeight = 827;
constexpr int DesignedLeft = 303;
constexpr int DesignedTop = 147;
// Panel1 sits 8 px below the top edge; it and the space above it scroll.
constexpr int ContentWidth = 1345;
constexpr int ContentHeight = 8 + 785;

bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

bool IsPlainC(const QKeyEvent* key)
{
    return key->key() == Qt::Key_C
        && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

} // namespace

QString TForm1::SystemDecimalPoint() { return QLocale::system().decimalPoint(); }

TForm1::TForm1(QWidget* parent)
    : TForm1(std::make_unique<greedy::RandomHeights>(greedy::RandomHeights::ClockSeed()), nullptr,
             SystemDecimalPoint, parent)
{
}

TForm1::TForm1(greedy::HeightSource& heights, DecimalPointSource decimalPoint, QWidget* parent)
    : TForm1(nullptr, &heights, std::move(decimalPoint), parent)
{
}

// Seeding comes first: the generator exists before anything else is made.
TForm1::TForm1(std::unique_ptr<greedy::HeightSource> ownHeights, greedy::HeightSource* heights,
               DecimalPointSource decimalPoint, QWidget* parent)
    : QMainWindow(parent), ownHeights_(std::move(ownHeights)), decimalPoint_(std::move(decimalPoint)),
      demo_(heights != nullptr ? *heights : *ownHeights_, outputs_)
{
    InitIconResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Greedy-Algorithmus"));
    // Drawn from the SVG at whatever size and pixel density is asked for
    // (Qt's SVG icon engine, a plugin in Debian's libqt6svg6), once the
    // platform first asks for it.
    setWindowIcon(greedy::ui::IconWhenDrawn(QStringLiteral(":/icons/de.greedyalgorithmus.GreedyAlgorithmus.svg")));
    setFont(greedy::ui::WindowFont());
    setPalette(greedy::ui::DesignedPalette());

    BuildControls();
    BuildStatusBar();
    greedy::ui::FitToScreen(this, {DesignedLeft, DesignedTop, ClientWidth, ClientHeight});

    // The desktop session is ending: closing must not wait for an answer
    // that nobody may give (the session would wait, or kill the program).
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { sessionEnding_ = true; });

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::BuildControls()
{
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("Form1Scroller"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(false);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("Form1Content"));
    content->setFixedSize(ContentWidth, ContentHeight);
    scrollArea_->setWidget(content);
    setCentralWidget(scrollArea_);

    const greedy::ui::FixedControls controls =
        greedy::ui::BuildFixedControls(content, greedy::ui::FixedControlDesign());
    groupBox1_ = controls.Get<QGroupBox>(QStringLiteral("GroupBox1"));
    bitBtn1_ = controls.Get<QPushButton>(QStringLiteral("BitBtn1"));
    bitBtn2_ = controls.Get<QPushButton>(QStringLiteral("BitBtn2"));
    bitBtn3_ = controls.Get<QPushButton>(QStringLiteral("BitBtn3"));
    fixedTabOrder_ = controls.TabOrder();
    outputControls_ = greedy::ui::OutputControlsOf(controls);

    connect(bitBtn1_, &QPushButton::clicked, this, &QWidget::close);
    connect(bitBtn2_, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(bitBtn3_, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
}

void TForm1::BuildStatusBar()
{
    const greedy::ui::StatusBarParts parts = greedy::ui::MakeStatusBar(this);
    outputControls_.statusPanels = parts.panels;
    setStatusBar(parts.bar);
}

void TForm1::FormCreate()
{
    board_ = std::make_unique<greedy::ui::CellBoard>(groupBox1_, [this](greedy::CellNo k) { CellClick(k); });
    outputControls_.board = board_.get();
    outputs_.Bind(outputControls_);
    SetTabOrder();

    ApplyDecimalSeparator();
    RunHandler([this] { demo_.ShowFirstTerrain(); });
    bitBtn1_->setFocus();
}

// The cell buttons first, then the fixed controls.
void TForm1::SetTabOrder()
{
    std::vector<QWidget*>& order = tabOrder_;
    for (greedy::CellNo k = 1; k <= greedy::CellCount; ++k)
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
bool TForm1::focusNextPrevChild(bool next)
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

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool isGrid = qobject_cast<greedy::ui::StringGrid*>(watched) != nullptr;
    const bool isList = qobject_cast<greedy::ui::ListBox*>(watched) != nullptr;
    const bool isButton = qobject_cast<QPushButton*>(watched) != nullptr;

    if ((isGrid || isList) && IsEnter(key)) {
        if (bitBtn3_->isEnabled())
            bitBtn3_->click();
        return true;
    }
    if ((isGrid || isButton) && IsPlainC(key)) {
        bitBtn1_->click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        ApplyDecimalSeparator();
    QMainWindow::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (ConfirmClose())
        event->accept();
    else
        event->ignore();
}

// "Abbrechen" is the default and the Escape button, so a stray Space, Enter
// or Esc keeps the window with its results.
bool TForm1::ConfirmClose()
{
    const int atStake = demo_.ProfilesAtStake();
    if (atStake == 0 || sessionEnding_ || qGuiApp->isSavingSession())
        return true;
    QMessageBox question(QMessageBox::Question, windowTitle(),
                         QString::fromStdString(greedy::CloseQuestion(atStake)), QMessageBox::NoButton, this);
    question.setObjectName(QStringLiteral("CloseQuestion"));
    QPushButton* close = question.addButton(QStringLiteral("Schließen"), QMessageBox::AcceptRole);
    QPushButton* cancel = question.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    question.setDefaultButton(cancel);
    question.setEscapeButton(cancel);
    question.exec();
    return question.clickedButton() == close;
}

void TForm1::ApplyDecimalSeparator()
{
    const QString point = decimalPoint_();
    demo_.SetDecimalSeparator(point.size() == 1 ? point.toStdString() : std::string("."));
}

void TForm1::BitBtn2Click()
{
    RunHandler([this] { demo_.CloseProfile(); });
}

void TForm1::BitBtn3Click()
{
    RunHandler([this] { demo_.StartWalk(); });
}

void TForm1::CellClick(greedy::CellNo k)
{
    RunHandler([this, k] { demo_.StepTo(k); });
}

void TForm1::RunHandler(const std::function<void()>& handler)
{
    QString failure;
    try {
        handler();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("Unbekannter Fehler");
    }
    // Whatever the handler wrote before it failed is shown as well.
    outputs_.Flush();
    if (!failure.isNull())
        QMessageBox::critical(this, windowTitle(), failure);
}
