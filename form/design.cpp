/*
 * Supplies the window's design tables and maps the program's outputs onto the controls that show
 * them. A lookup takes two steps: RoleOf turns a result label, list or grid into a role, and
 * ControlFor searches the table from Controls for the row with that role. The table accessors
 * return references to function-local statics, built at the first call and constant afterwards, so
 * callers may keep them. Accelerator key rules carry no letter of their own; it comes from the
 * caption of the button they press, through AcceleratorOf.
 */
#include "form/design.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace greedy::form {

namespace {

// "MS Sans Serif" has no twin with its metrics; a plain sans face of the
// same height stands in.
const std::vector<std::string> SansFamilies{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"};
// These vectors are built during static initialisation, so code running in another source file's
// static initialisers must not ask for fonts, controls or the board: the families may not exist
// yet.
const std::vector<std::string> TimesFamilies{"Times New Roman", "Liberation Serif"};
const std::vector<std::string> CourierFamilies{"Courier New", "Liberation Mono"};

// The values follow Font's member order: families, pixels, bold, italic. Times(21) is therefore
// bold italic, 21 pixels high.
Font Times(int pixels) { return {TimesFamilies, pixels, true, true}; }
// Bold is fixed here too; only the slant is left to the caller.
Font Courier(int pixels, bool italic) { return {CourierFamilies, pixels, true, italic}; }

// Rows stand in creation order: a parent comes before its children, and where controls overlap the
// later row lies on top. Apart from Frame and Caption, a role may appear in one row only, because
// ControlFor stops at the first match. Tab positions run from 1 to 9 without gap or repeat. A
// grid's 257 rows are the caption plus 256, the number of cells on the 16 x 16 board. Designated
// initialisers must keep the member order of Control, and members left out take their defaults.
std::vector<Control> MakeControls()
{
    // Shared by the three list boxes. In the 41 pixel high ones, three items take 39 pixels.
    constexpr int ListItemHeight = 13;
    using K = Kind;
    using R = Role;
    // clang-format off
    return {
        {.name = "Panel1", .role = R::Frame, .kind = K::Panel, .parent = "Form1Content", .rect = {0, 8, 1345, 785}},
        {.name = "GroupBox1", .role = R::BoardBox, .kind = K::GroupBox, .parent = "Panel1", .rect = {328, 24, 745, 753},
         .caption = "Kartenansicht"},
        {.name = "GroupBox2", .role = R::ControlsBox, .kind = K::GroupBox, .parent = "Panel1", .rect = {8, 64, 313, 713},
         .caption = "Steuerung und Auswertung"},
        {.name = "Label1", .role = R::LastCellResult, .kind = K::Label, .parent = "GroupBox2", .rect = {144, 672, 0, 0},
         .caption = "noch nicht gestartet", .accessibleName = "Zuletzt erreichtes Feld"},
        {.name = "Label2", .role = R::MaxHeightResult, .kind = K::Label, .parent = "GroupBox2", .rect = {160, 480, 0, 0},
         .caption = "???", .font = Times(21), .colour = Green},
        {.name = "Label3", .role = R::MinHeightResult, .kind = K::Label, .parent = "GroupBox2", .rect = {240, 480, 0, 0},
         .caption = "???", .font = Times(21), .colour = Green},
        {.name = "BitBtn1", .role = R::CloseButton, .kind = K::BitBtn, .parent = "GroupBox2", .rect = {8, 144, 297, 25},
         .caption = "S&chließen", .accessibleName = "Schließen", .tabPosition = 1, .glyph = Glyph::Close},
        {.name = "BitBtn2", .role = R::NewTerrainButton, .kind = K::BitBtn, .parent = "GroupBox2", .rect = {8, 80, 297, 25},
         .caption = "neues Geländeprofil", .accessibleName = "neues Geländeprofil", .tabPosition = 2,
         .glyph = Glyph::Retry},
        {.name = "StaticText1", .role = R::Caption, .kind = K::StaticText, .parent = "GroupBox2", .rect = {8, 672, 111, 17},
         .caption = "Startposition festlegen:"},
        {.name = "StaticText2", .role = R::Caption, .kind = K::StaticText, .parent = "GroupBox2", .rect = {16, 32, 80, 20},
         .caption = "Erstelldatum:", .font = Times(13), .colour = Green},
        {.name = "StaticText3", .role = R::Caption, .kind = K::StaticText, .parent = "GroupBox2", .rect = {16, 56, 78, 20},
         .caption = "Arbeitsstand:", .font = Times(13), .colour = Red},
        {.name = "StaticText4", .role = R::Caption, .kind = K::StaticText, .parent = "GroupBox2", .rect = {112, 32, 66, 20},
         .caption = "01.02.2026", .font = Times(13), .colour = Green},
        {.name = "StaticText5", .role = R::Caption, .kind = K::StaticText, .parent = "GroupBox2", .rect = {112, 56, 59, 20},
         .caption = "3.03.2026", .font = Times(13), .colour = Red},
        {.name = "StringGrid1", .role = R::HeightGrid, .kind = K::StringGrid, .parent = "GroupBox2", .rect = {8, 184, 145, 473},
         .font = Courier(19, false), .colour = Red, .accessibleName = "Tabelle der Werte", .tabPosition = 3,
         .grid = GridDesign{.columns = 2, .rows = 257, .fixed = ActiveCaption, .columnWidth = 64,
                            .captions = {"Platz", "Wert"}}},
        {.name = "ListBox1", .role = R::HeightList, .kind = K::ListBox, .parent = "GroupBox2", .rect = {160, 208, 137, 241},
         .accessibleName = "Elementeliste", .tabPosition = 4, .itemHeight = ListItemHeight},
        {.name = "ListBox2", .role = R::MaxCellList, .kind = K::ListBox, .parent = "GroupBox2", .rect = {160, 536, 145, 41},
         .accessibleName = "Plätze des größten Elements", .tabPosition = 5, .itemHeight = ListItemHeight},
        {.name = "StaticText7", .role = R::Caption, .kind = K::StaticText, .parent = "GroupBox2", .rect = {160, 464, 145, 17},
         .caption = "größtes und kleinstes Element"},
        {.name = "StaticText8", .role = R::Caption, .kind = K::StaticText, .parent = "GroupBox2", .rect = {160, 184, 66, 17},
         .caption = "Elementeliste"},
        {.name = "StaticText9", .role = R::Caption, .kind = K::StaticText, .parent = "GroupBox2", .rect = {160, 512, 138, 17},
         .caption = "Plätze des größten Elements"},
        {.name = "BitBtn3", .role = R::StartButton, .kind = K::BitBtn, .parent = "GroupBox2", .rect = {8, 112, 297, 25},
         .caption = "Startposition wählen", .accessibleName = "Startposition wählen", .tabPosition = 6,
         .glyph = Glyph::Ok, .defaultButton = true},
        {.name = "StaticText10", .role = R::Caption, .kind = K::StaticText, .parent = "GroupBox2", .rect = {160, 592, 144, 17},
         .caption = "Plätze des kleinsten Elements"},
        {.name = "ListBox3", .role = R::MinCellList, .kind = K::ListBox, .parent = "GroupBox2", .rect = {160, 616, 145, 41},
         .accessibleName = "Plätze des kleinsten Elements", .tabPosition = 7, .itemHeight = ListItemHeight},
        {.name = "StaticText6", .role = R::Caption, .kind = K::StaticText, .parent = "Panel1", .rect = {72, 24, 179, 28},
         .caption = "Greedy Algorithmus", .font = Times(21), .colour = Maroon},
        {.name = "GroupBox3", .role = R::TrackingBox, .kind = K::GroupBox, .parent = "Panel1", .rect = {1080, 24, 257, 753},
         .caption = "Tracking"},
        {.name = "Label4", .role = R::DistanceResult, .kind = K::Label, .parent = "GroupBox3", .rect = {16, 48, 0, 0},
         .caption = "?", .font = Courier(21, true), .colour = Red, .accessibleName = "Abstand zum Maximalwert"},
        {.name = "Label5", .role = R::PercentResult, .kind = K::Label, .parent = "GroupBox3", .rect = {104, 48, 0, 0},
         .caption = "?", .font = Courier(21, true), .colour = Red,
         .accessibleName = "Abstand zum Maximalwert in Prozent"},
        {.name = "Label6", .role = R::AverageDistanceResult, .kind = K::Label, .parent = "GroupBox3", .rect = {72, 712, 0, 0},
         .caption = "?", .font = Courier(21, true), .colour = Blue,
         .accessibleName = "Durchschnittlicher Abstand zum Maximalwert"},
        {.name = "Label7", .role = R::AveragePercentResult, .kind = K::Label, .parent = "GroupBox3", .rect = {144, 712, 0, 0},
         .caption = "?", .font = Courier(21, true), .colour = Green,
         .accessibleName = "Durchschnittlicher Abstand in Prozent"},
        {.name = "StringGrid2", .role = R::StepGrid, .kind = K::StringGrid, .parent = "GroupBox3", .rect = {8, 80, 233, 185},
         .font = Courier(15, true), .colour = Green, .accessibleName = "Schrittliste", .tabPosition = 8,
         .grid = GridDesign{.columns = 3, .rows = 257, .fixed = GradientActiveCaption, .columnWidth = 70,
                            .captions = {"Platz", "Pos.", "Hight"}, .followsNewRows = true}},
        {.name = "StaticText13", .role = R::Caption, .kind = K::StaticText, .parent = "GroupBox3", .rect = {8, 24, 126, 17},
         .caption = "Abstand zum Maximalwert"},
        {.name = "StringGrid3", .role = R::ProfileGrid, .kind = K::StringGrid, .parent = "GroupBox3", .rect = {8, 296, 217, 409},
         .font = Courier(13, true), .colour = Yellow, .accessibleName = "Liste der Maximalwerte", .tabPosition = 9,
         .grid = GridDesign{.columns = 3, .rows = 100, .growsOnWrite = true, .fixed = Desktop, .background = Blue,
                            .columnWidth = 64, .captions = {"Platz", "MAX", "Percent"}, .followsNewRows = true}},
        {.name = "StaticText11", .role = R::Caption, .kind = K::StaticText, .parent = "GroupBox3", .rect = {8, 280, 111, 17},
         .caption = "Liste der Maximalwerte"},
        {.name = "StaticText12", .role = R::Caption, .kind = K::StaticText, .parent = "GroupBox3", .rect = {8, 720, 64, 17},
         .caption = "Durchschnitt"},
    };
    // clang-format on
}

// Only the fonts are set here; names, geometry and colours are the member defaults of BoardDesign.
// With those, cell 18 (row 2, column 2) lies at left 10 + 45 * (17 % 16) = 55 and top 20 + 45 *
// (17 / 16) = 65.
BoardDesign MakeBoard()
{
    BoardDesign board;
    // 10 and 7 points at 96 pixels per inch.
    board.panelFont = Courier(13, false);
    // A point is 1/72 inch: 10 * 96 / 72 = 13.3 and 7 * 96 / 72 = 9.3, both cut to whole pixels.
    board.labelFont = Courier(9, false);
    return board;
}

} // namespace

// Bold and italic are left out and so stay false.
Font WindowFont() { return {SansFamilies, 11}; }

Font StatusBarFont() { return {SansFamilies, 12}; }

const std::vector<Control>& Controls()
{
    // If several threads make the first call together, one builds the table and the others wait.
    // ControlFor hands out references into this vector, so it must stay const: adding a row later
    // could leave them dangling.
    static const std::vector<Control> controls = MakeControls();
    return controls;
}

const WindowDesign& Window()
{
    // A const object without an initialiser compiles only while its members have defaults. A new
    // int member in WindowDesign needs one too, or this line is rejected.
    static const WindowDesign window;
    return window;
}

const BoardDesign& Board()
{
    static const BoardDesign board = MakeBoard();
    return board;
}

const StatusBarDesign& StatusBar()
{
    // The ten fixed widths add up to 740, so the last panel starts there and takes what is left,
    // 610 pixels in a client area 1350 wide. Only the first three texts are given; the other eight
    // are empty strings.
    static const StatusBarDesign bar;
    return bar;
}

const QuestionDesign& Question()
{
    static const QuestionDesign question;
    return question;
}

std::string GlyphFile(Glyph glyph)
{
    // There is no default case, so a compiler that checks enum switches can point out a new Glyph
    // without a file. A value outside the enumerators falls through to the throw.
    switch (glyph) {
    case Glyph::None:
        return {};
    case Glyph::Close:
        return "close.svg";
    case Glyph::Retry:
        return "retry.svg";
    case Glyph::Ok:
        return "ok.svg";
    }
    throw std::logic_error("unknown glyph");
}

// Joins the program's results to the design: ResultLabel::Distance gives Role::DistanceResult, for
// which ControlFor finds Label4. A new result label needs a case here, a role and a row in
// MakeControls.
Role RoleOf(ResultLabel label)
{
    switch (label) {
    case ResultLabel::LastCell:
        return Role::LastCellResult;
    case ResultLabel::MaxHeight:
        return Role::MaxHeightResult;
    case ResultLabel::MinHeight:
        return Role::MinHeightResult;
    case ResultLabel::Distance:
        return Role::DistanceResult;
    case ResultLabel::Percent:
        return Role::PercentResult;
    case ResultLabel::AverageDistance:
        return Role::AverageDistanceResult;
    case ResultLabel::AveragePercent:
        return Role::AveragePercentResult;
    }
    // The cast puts the raw number into the message. std::out_of_range derives from
    // std::logic_error, so one handler for the latter also catches what GlyphFile and ControlFor
    // throw.
    throw std::out_of_range("no such result label: " + std::to_string(static_cast<int>(label)));
}

// The argument's type picks the overload: List::Heights leads to ListBox1, while Grid::Heights
// leads to StringGrid1.
Role RoleOf(List list)
{
    switch (list) {
    case List::Heights:
        return Role::HeightList;
    case List::MaxCells:
        return Role::MaxCellList;
    case List::MinCells:
        return Role::MinCellList;
    }
    throw std::out_of_range("no such list: " + std::to_string(static_cast<int>(list)));
}

Role RoleOf(Grid grid)
{
    switch (grid) {
    case Grid::Heights:
        return Role::HeightGrid;
    case Grid::Steps:
        return Role::StepGrid;
    case Grid::Profiles:
        return Role::ProfileGrid;
    }
    throw std::out_of_range("no such grid: " + std::to_string(static_cast<int>(grid)));
}

const Control& ControlFor(Role role)
{
    // Must come before the search, which would otherwise answer Caption with the first fixed text
    // in the table, StaticText1.
    if (role == Role::Frame || role == Role::Caption)
        throw std::logic_error("several controls share this role");
    const std::vector<Control>& controls = Controls();
    const auto found =
        std::find_if(controls.begin(), controls.end(), [role](const Control& control) { return control.role == role; });
    // Reached when a role exists in the enum but no row of MakeControls carries it.
    if (found == controls.end())
        throw std::logic_error("the design has no control of this role");
    return *found;
}

const std::vector<ResultPair>& ResultPairs()
{
    // The left role comes first. The labels of a pair share a parent and a top (48 for the first
    // pair, 712 for the second), so making room only means moving the right one sideways. If
    // Label4's text starts at 16 and ends at 106, Label5 moves from 104 to 106 + 3 = 109.
    static const std::vector<ResultPair> pairs{
        {Role::DistanceResult, Role::PercentResult},
        {Role::AverageDistanceResult, Role::AveragePercentResult},
    };
    return pairs;
}

const std::vector<KeyRule>& KeyRules()
{
    // The button named for Enter has to be the one marked defaultButton in MakeControls, BitBtn3.
    // Enter leaves out Focus::Button, where the platform presses the focused button itself. The
    // unmodified letter leaves out Focus::List, so C typed in a list does not close the window.
    static const std::vector<KeyRule> rules{
        // Enter in a grid or a list presses the default button.
        {.key = KeyPress::Enter, .where = {Focus::Grid, Focus::List}, .presses = Role::StartButton},
        // "S&chließen": Alt+C from anywhere, C alone on a button or a grid.
        {.key = KeyPress::Accelerator, .alt = true, .where = {Focus::Anywhere}, .presses = Role::CloseButton},
        {.key = KeyPress::Accelerator, .where = {Focus::Button, Focus::Grid}, .presses = Role::CloseButton},
    };
    return rules;
}

const ContextMenuDesign& ContextMenu()
{
    // The name and the 500 ms ruleInterval come from the member defaults. Each key must differ
    // from the others, since it also works with the menu closed.
    static const ContextMenuDesign design{
        .entries = {{MenuCommand::RuleStep, "Regel: ein Schritt", "F5"},
                    {MenuCommand::RuleToEnd, "Regel: bis zum Ende", "F6"},
                    {MenuCommand::Experiment, "Experiment …", "F2"}},
    };
    return design;
}

std::string AcceleratorOf(const std::string& caption)
{
    // Only the first "&" counts. In "A && B" the character after it is another "&", which is no
    // letter, so the result is empty.
    const std::size_t at = caption.find('&');
    // An "&" at the very end marks nothing; testing the length first keeps the index below inside
    // the text.
    if (at == std::string::npos || at + 1 >= caption.size())
        return {};
    // std::isalnum is undefined for negative values, which a plain char can hold, hence unsigned
    // char. Bytes from 0x80 up are refused because in UTF-8 they are only part of a character,
    // such as an umlaut. Digits pass. In "S&chließen" the "&" is at index 1, so index 2 gives "c".
    const auto letter = static_cast<unsigned char>(caption[at + 1]);
    if (letter >= 0x80 || !std::isalnum(letter))
        return {};
    return std::string(1, static_cast<char>(std::tolower(letter)));
}

} // namespace greedy::form
