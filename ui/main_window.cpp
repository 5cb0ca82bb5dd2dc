#include "ui/main_window.h"

#include "ui/cell_board.h"
#include "ui/list_box.h"
#include "ui/screen_fit.h"
#include "ui/status_bar.h"
#include "ui/string_grid.h"
#include "ui/window_palette.h"
#include "ui/window_style.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>

#include <exception>

// Resources of a static library must be registered by hand; the macro
// cannot be used inside a namespace.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

using namespace greedy::ui;

namespace {

constexpr int ClientWidth = 1350;
constexpr int ClientHeight = 827;
constexpr int DesignedLeft = 303;
constexpr int DesignedTop = 147;
// Panel1 sits 8 px below the top edge; it and the space above it scroll.
constexpr int ContentWidth = 1345;
constexpr int ContentHeight = 8 + 785;

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void SetTextLook(QWidget* widget, const QFont& font, const QColor& colour)
{
    widget->setFont(font);
    SetColour(widget, QPalette::WindowText, colour);
}

// Labels size themselves to their text.
QLabel* AddLabel(QWidget* parent, const char* name, int left, int top, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(left, top);
    return label;
}

// Static texts keep their designed size, but grow where this platform's
// stand-in fonts are a few pixels wider than the designed ones, so that no
// caption is cut off. Call again after changing the font.
QLabel* FitStaticText(QLabel* label, const QSize& designed)
{
    label->resize(designed.expandedTo(label->sizeHint()));
    return label;
}

QLabel* AddStaticText(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(geometry.topLeft());
    return FitStaticText(label, geometry.size());
}

QLabel* AddStaticText(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                      const QFont& font, const QColor& colour)
{
    QLabel* label = AddStaticText(parent, name, geometry, text);
    SetTextLook(label, font, colour);
    return FitStaticText(label, geometry.size());
}

QPushButton* AddBitBtn(QWidget* parent, const char* name, const QRect& geometry, const QString& caption,
                       const QIcon& glyph)
{
    auto* button = new QPushButton(glyph, caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setIconSize(QSize(18, 18));
    button->setAutoDefault(true);
    return button;
}

QGroupBox* AddGroupBox(QWidget* parent, const char* name, const QRect& geometry, const QString& caption)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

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
      demo_(heights != nullptr ? *heights : *ownHeights_, *this)
{
    InitIconResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Greedy-Algorithmus"));
    QIcon icon;
    for (const int size : {32, 64, 256})
        icon.addFile(QStringLiteral(":/icons/greedy-algorithmus-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    setFont(WindowFont());
    setPalette(DesignedPalette());

    BuildControls();
    BuildStatusBar();
    FitToScreen(this, {DesignedLeft, DesignedTop, ClientWidth, ClientHeight});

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

    auto* panel1 = new QFrame(content);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setGeometry(0, 8, 1345, 785);
    panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel1->setLineWidth(1);

    groupBox1_ = AddGroupBox(panel1, "GroupBox1", {328, 24, 745, 753}, QStringLiteral("Kartenansicht"));
    QGroupBox* groupBox2 =
        AddGroupBox(panel1, "GroupBox2", {8, 64, 313, 713}, QStringLiteral("Steuerung und Auswertung"));

    const QFont timesHeading = PixelFont(QStringLiteral("Times New Roman"), 21, true, true);
    const QFont timesSmall = PixelFont(QStringLiteral("Times New Roman"), 13, true, true);
    const QFont courierLarge = PixelFont(QStringLiteral("Courier New"), 21, true, true);

    labels_[0] = AddLabel(groupBox2, "Label1", 144, 672, QStringLiteral("noch nicht gestartet"));
    labels_[1] = AddLabel(groupBox2, "Label2", 160, 480, QStringLiteral("???"));
    SetTextLook(labels_[1], timesHeading, Green);
    labels_[2] = AddLabel(groupBox2, "Label3", 240, 480, QStringLiteral("???"));
    SetTextLook(labels_[2], timesHeading, Green);

    bitBtn1_ = AddBitBtn(groupBox2, "BitBtn1", {8, 144, 297, 25}, QStringLiteral("S&chließen"),
                         groupBox2->style()->standardIcon(QStyle::SP_DialogCloseButton));
    bitBtn2_ = AddBitBtn(groupBox2, "BitBtn2", {8, 80, 297, 25}, QStringLiteral("neues Geländeprofil"),
                         RetryGlyph());

    AddStaticText(groupBox2, "StaticText1", {8, 672, 111, 17}, QStringLiteral("Startposition festlegen:"));
    AddStaticText(groupBox2, "StaticText2", {16, 32, 80, 20}, QStringLiteral("Erstelldatum:"), timesSmall, Green);
    AddStaticText(groupBox2, "StaticText3", {16, 56, 78, 20}, QStringLiteral("Arbeitsstand:"), timesSmall, Red);
    AddStaticText(groupBox2, "StaticText4", {112, 32, 66, 20}, QStringLiteral("01.02.2026"), timesSmall, Green);
    AddStaticText(groupBox2, "StaticText5", {112, 56, 59, 20}, QStringLiteral("3.03.2026"), timesSmall, Red);

    grids_[0] = new StringGrid(QStringLiteral("StringGrid1"), 2, 257, GridModel::Growth::Fixed,
                               {PixelFont(QStringLiteral("Courier New"), 19, true), Red, ActiveCaption, {}, 64},
                               groupBox2);
    grids_[0]->setGeometry(8, 184, 145, 473);
    lists_[0] = new ListBox(QStringLiteral("ListBox1"), groupBox2);
    lists_[0]->setGeometry(160, 208, 137, 241);
    lists_[1] = new ListBox(QStringLiteral("ListBox2"), groupBox2);
    lists_[1]->setGeometry(160, 536, 145, 41);

    AddStaticText(groupBox2, "StaticText7", {160, 464, 145, 17}, QStringLiteral("größtes und kleinstes Element"));
    AddStaticText(groupBox2, "StaticText8", {160, 184, 66, 17}, QStringLiteral("Elementeliste"));
    AddStaticText(groupBox2, "StaticText9", {160, 512, 138, 17}, QStringLiteral("Plätze des größten Elements"));

    bitBtn3_ = AddBitBtn(groupBox2, "BitBtn3", {8, 112, 297, 25}, QStringLiteral("Startposition wählen"),
                         groupBox2->style()->standardIcon(QStyle::SP_DialogOkButton));
    bitBtn3_->setDefault(true);

    AddStaticText(groupBox2, "StaticText10", {160, 592, 144, 17}, QStringLiteral("Plätze des kleinsten Elements"));
    lists_[2] = new ListBox(QStringLiteral("ListBox3"), groupBox2);
    lists_[2]->setGeometry(160, 616, 145, 41);

    AddStaticText(panel1, "StaticText6", {72, 24, 179, 28}, QStringLiteral("Greedy Algorithmus"), timesHeading, Maroon);

    QGroupBox* groupBox3 = AddGroupBox(panel1, "GroupBox3", {1080, 24, 257, 753}, QStringLiteral("Tracking"));
    labels_[3] = AddLabel(groupBox3, "Label4", 16, 48, QStringLiteral("?"));
    SetTextLook(labels_[3], courierLarge, Red);
    labels_[4] = AddLabel(groupBox3, "Label5", 104, 48, QStringLiteral("?"));
    SetTextLook(labels_[4], courierLarge, Red);
    labels_[5] = AddLabel(groupBox3, "Label6", 72, 712, QStringLiteral("?"));
    SetTextLook(labels_[5], courierLarge, Blue);
    labels_[6] = AddLabel(groupBox3, "Label7", 144, 712, QStringLiteral("?"));
    SetTextLook(labels_[6], courierLarge, Green);
    for (QLabel* label : labels_)
        label->adjustSize();

    grids_[1] = new StringGrid(
        QStringLiteral("StringGrid2"), 3, 257, GridModel::Growth::Fixed,
        {PixelFont(QStringLiteral("Courier New"), 15, true, true), Green, GradientActiveCaption, {}, 70}, groupBox3);
    grids_[1]->setGeometry(8, 80, 233, 185);
    AddStaticText(groupBox3, "StaticText13", {8, 24, 126, 17}, QStringLiteral("Abstand zum Maximalwert"));
    grids_[2] = new StringGrid(
        QStringLiteral("StringGrid3"), 3, 100, GridModel::Growth::GrowOnWrite,
        {PixelFont(QStringLiteral("Courier New"), 13, true, true), Yellow, Desktop, Blue, 64}, groupBox3);
    grids_[2]->setGeometry(8, 296, 217, 409);
    AddStaticText(groupBox3, "StaticText11", {8, 280, 111, 17}, QStringLiteral("Liste der Maximalwerte"));
    AddStaticText(groupBox3, "StaticText12", {8, 720, 64, 17}, QStringLiteral("Durchschnitt"));

    // Names a screen reader speaks; lists and grids have no caption of
    // their own, only the static text placed above them.
    bitBtn1_->setAccessibleName(QStringLiteral("Schließen"));
    bitBtn2_->setAccessibleName(QStringLiteral("neues Geländeprofil"));
    bitBtn3_->setAccessibleName(QStringLiteral("Startposition wählen"));
    lists_[0]->setAccessibleName(QStringLiteral("Elementeliste"));
    lists_[1]->setAccessibleName(QStringLiteral("Plätze des größten Elements"));
    lists_[2]->setAccessibleName(QStringLiteral("Plätze des kleinsten Elements"));
    grids_[0]->setAccessibleName(QStringLiteral("Tabelle der Werte"));
    grids_[1]->setAccessibleName(QStringLiteral("Schrittliste"));
    grids_[2]->setAccessibleName(QStringLiteral("Liste der Maximalwerte"));

    connect(bitBtn1_, &QPushButton::clicked, this, &QWidget::close);
    connect(bitBtn2_, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(bitBtn3_, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
}

void TForm1::BuildStatusBar()
{
    const StatusBarParts parts = MakeStatusBar(this);
    statusPanels_ = parts.panels;
    setStatusBar(parts.bar);
}

void TForm1::FormCreate()
{
    GridModel& grid1 = grids_[0]->Model();
    grid1.SetCell(0, 0, QStringLiteral("Platz"));
    grid1.SetCell(1, 0, QStringLiteral("Wert"));
    GridModel& grid2 = grids_[1]->Model();
    grid2.SetCell(0, 0, QStringLiteral("Platz"));
    grid2.SetCell(1, 0, QStringLiteral("Pos."));
    grid2.SetCell(2, 0, QStringLiteral("Hight"));
    GridModel& grid3 = grids_[2]->Model();
    grid3.SetCell(0, 0, QStringLiteral("Platz"));
    grid3.SetCell(1, 0, QStringLiteral("MAX"));
    grid3.SetCell(2, 0, QStringLiteral("Percent"));

    board_ = std::make_unique<CellBoard>(groupBox1_, [this](greedy::CellNo k) { CellClick(k); });
    SetTabOrder();

    ApplyDecimalSeparator();
    RunHandler([this] { demo_.ShowFirstTerrain(); });
    bitBtn1_->setFocus();
}

void TForm1::SetTabOrder()
{
    std::vector<QWidget*> order;
    for (greedy::CellNo k = 1; k <= greedy::CellCount; ++k)
        order.push_back(board_->Button(k));
    order.insert(order.end(), {bitBtn1_, bitBtn2_, grids_[0], lists_[0], lists_[1], bitBtn3_, lists_[2], grids_[1],
                               grids_[2]});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Keys that press a button on behalf of the focused control.
    for (QWidget* widget : order)
        widget->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool isGrid = qobject_cast<StringGrid*>(watched) != nullptr;
    const bool isList = qobject_cast<ListBox*>(watched) != nullptr;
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
    Flush();
    if (!failure.isNull())
        QMessageBox::critical(this, windowTitle(), failure);
}

void TForm1::Flush()
{
    for (StringGrid* grid : grids_)
        grid->Model().Flush();
    for (ListBox* list : lists_)
        list->Flush();
}

// A new terrain hands each cell's height to its panel, its button, ListBox1
// and StringGrid1 in turn, and its number to its label and the grid: made
// once, the string is shared by all of them instead of built four times.
const QString& TForm1::Text(std::string_view text)
{
    for (const RecentText& recent : recentTexts_) {
        if (recent.utf8 == text)
            return recent.text;
    }
    RecentText& slot = recentTexts_[nextRecentText_];
    nextRecentText_ = (nextRecentText_ + 1) % recentTexts_.size();
    slot.utf8.assign(text);
    slot.text = FromUtf8(text);
    return slot.text;
}

void TForm1::SetLabel(greedy::Label label, std::string_view text)
{
    QLabel* target = labels_[static_cast<std::size_t>(label) - 1];
    const QString& value = Text(text);
    if (target->text() == value)
        return;
    target->setText(value);
    target->adjustSize();
}

void TForm1::AppendToList(greedy::ListBox list, std::string_view text)
{
    lists_[static_cast<std::size_t>(list) - 1]->Append(Text(text));
}

void TForm1::EmptyList(greedy::ListBox list) { lists_[static_cast<std::size_t>(list) - 1]->Empty(); }

void TForm1::SetGridCell(greedy::StringGrid grid, int column, int row, std::string_view text)
{
    grids_[static_cast<std::size_t>(grid) - 1]->Model().SetCell(column, row, Text(text));
}

void TForm1::SetStatusPanel(int panel, std::string_view text)
{
    if (panel >= 0 && panel < static_cast<int>(statusPanels_.size()))
        statusPanels_[static_cast<std::size_t>(panel)]->setText(Text(text));
}

void TForm1::SetStartEnabled(bool enabled) { bitBtn3_->setEnabled(enabled); }

void TForm1::SetPanelText(greedy::CellNo k, std::string_view text) { board_->SetPanelText(k, Text(text)); }

void TForm1::SetPanelColour(greedy::CellNo k, greedy::CellColour colour) { board_->SetPanelColour(k, colour); }

void TForm1::SetButtonText(greedy::CellNo k, std::string_view text) { board_->SetButtonText(k, Text(text)); }

void TForm1::SetButtonVisible(greedy::CellNo k, bool visible) { board_->SetButtonVisible(k, visible); }

void TForm1::SetButtonEnabled(greedy::CellNo k, bool enabled) { board_->SetButtonEnabled(k, enabled); }

void TForm1::DisableAllButtons() { board_->DisableAllButtons(); }

void TForm1::SetCellLabelText(greedy::CellNo k, std::string_view text)
{
    board_->SetLabelText(k, Text(text));
}
