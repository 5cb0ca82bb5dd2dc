#pragma once
// The window's design written down once, as plain data: the desktop window
// builds its widgets from it and the web page its elements. Qt-free, so
// that the page's build compiles it as it is. Both front ends find a control
// by its role, what it is for; its design name is its object name and
// element id, and only this table spells it.
//
// Places and sizes are pixels at 96 pixels per inch; a control's place is
// measured from the outer top-left corner of its parent (a group box's frame
// and caption band included). Fonts name the design's family first, then
// families with the same metrics that stand in for it where it is missing.

#include "logic/outputs.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace greedy::form {

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour Red{255, 0, 0};
inline constexpr Colour Green{0, 128, 0};
inline constexpr Colour Blue{0, 0, 255};
inline constexpr Colour Maroon{128, 0, 0};
inline constexpr Colour Yellow{255, 255, 0};
// Title-bar and desktop colours: the values of the classic desktop theme.
inline constexpr Colour ActiveCaption{153, 180, 209};
inline constexpr Colour GradientActiveCaption{185, 209, 234};
inline constexpr Colour Desktop{0, 0, 0};

// The light colours the design was made against, whatever the desktop's
// theme: dark texts on a light face, white lists, and greyed texts of
// disabled controls dark enough to read on a projector.
struct Palette {
    Colour face{240, 240, 240};
    Colour text{0, 0, 0};
    Colour base{255, 255, 255};
    Colour alternateBase{247, 247, 247};
    Colour disabledText{128, 128, 128};
    Colour light{255, 255, 255};
    Colour midlight{227, 227, 227};
    Colour mid{160, 160, 160};
    Colour dark{160, 160, 160};
    Colour shadow{105, 105, 105};
    Colour highlight{0, 120, 215};
    Colour highlightedText{255, 255, 255};
    Colour disabledHighlight{204, 204, 204};
    Colour toolTipBase{255, 255, 225};
    Colour link{0, 0, 255};
    Colour linkVisited{128, 0, 128};
};
inline constexpr Palette Colours{};

struct Font {
    std::vector<std::string> families; // the design's first
    int pixels = 11;                   // character height
    bool bold = false;
    bool italic = false;
};

// The window's own font, which every control without a font of its own
// takes; the status bar's, a size larger.
Font WindowFont();
Font StatusBarFont();

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class Kind {
    Panel,      // a raised frame holding other controls
    GroupBox,
    Label,      // sizes itself to its text: only the place of `rect` counts
    StaticText, // keeps its designed size, grows where a stand-in font is wider
    BitBtn,     // a push button with a glyph
    ListBox,
    StringGrid,
};

// The pictures left of a bitmap button's caption, one SVG file each in
// data/glyphs (GlyphFile), drawn by both front ends.
enum class Glyph { None, Close, Retry, Ok };
// The file's name in data/glyphs, e.g. "close.svg"; empty for None.
std::string GlyphFile(Glyph glyph);

// What a control is for. Every control the program addresses has a role of
// its own; frames and fixed captions share theirs, as nothing looks for them.
enum class Role {
    Frame,   // Panel1, the raised frame around everything
    Caption, // a fixed text
    BoardBox,
    ControlsBox,
    TrackingBox,
    CloseButton,      // ends the program, asking first where results would be lost
    NewTerrainButton, // files the profile and draws a new terrain
    StartButton,      // starts the walk; the window's default button
    LastCellResult,   // the results, one per ResultLabel
    MaxHeightResult,
    MinHeightResult,
    DistanceResult,
    PercentResult,
    AverageDistanceResult,
    AveragePercentResult,
    HeightList, // the lists, one per List
    MaxCellList,
    MinCellList,
    HeightGrid, // the grids, one per Grid
    StepGrid,
    ProfileGrid,
};

// The role of the control that shows a logic output.
Role RoleOf(ResultLabel label);
Role RoleOf(List list);
Role RoleOf(Grid grid);

struct GridDesign {
    int columns = 0;
    int rows = 0;              // the caption row included
    bool growsOnWrite = false; // a write past the last row adds rows, else it is kept unseen
    Colour fixed{};            // caption row and column 0
    std::optional<Colour> background{};
    int columnWidth = 64;
    int rowHeight = 24;
    std::vector<std::string> captions{};
    bool followsNewRows = false; // scrolls to show each row written
};

struct Control {
    std::string name{}; // the design name, which is the control's object name
    Role role = Role::Caption;
    Kind kind = Kind::Label;
    std::string parent{}; // a control made earlier, or the window's content
    Rect rect{};
    std::string caption{};
    std::optional<Font> font{};     // empty: the window's
    std::optional<Colour> colour{}; // of the text; empty: the palette's
    std::string accessibleName{};   // empty: the caption; for a label what it shows
    int tabPosition = 0;            // 1, 2, ... after the cell buttons; 0: not a Tab stop
    Glyph glyph = Glyph::None;
    bool defaultButton = false; // pressed by Enter on a grid or list
    std::optional<GridDesign> grid{};
    int itemHeight = 0; // list boxes
};

// The fixed controls, in the order they are made: a later control lies over
// an earlier one where they overlap.
const std::vector<Control>& Controls();

// The one control with `role`; throws std::logic_error for Frame and Caption,
// which several controls share.
const Control& ControlFor(Role role);

// Two results side by side: the right one stands at its designed place as
// long as the text of the left one leaves room, else `gap` pixels right of
// the left one's end. With the glyphs' own side bearings that leaves about
// 8 px of blank between the two numbers, and the widest texts the results
// can show ("1.235E4" beside "100.00%") still end inside the tracking box;
// one pixel more would not.
struct ResultPair {
    Role left;
    Role right;
};
const std::vector<ResultPair>& ResultPairs();
inline constexpr int ResultGap = 3;

// Keys that press a button on behalf of the focused control, beyond the
// platform's own (Space and Enter press the focused button).
enum class KeyPress {
    Enter,       // Return or keypad Enter
    Accelerator, // the letter after "&" in the caption of the button pressed
};
enum class Focus {
    Anywhere,
    Button, // a bitmap button or a cell button
    Grid,
    List,
};
struct KeyRule {
    KeyPress key;
    bool alt = false;          // with Alt, else with no modifier but Shift
    std::vector<Focus> where;  // the focused control is one of these
    Role presses;              // a disabled button is not pressed; the key is used up all the same
};
// On the desktop a rule with Alt is the platform's own mnemonic, which the
// caption's "&" sets up; the page follows every rule itself.
const std::vector<KeyRule>& KeyRules();

// The letter a caption marks as its accelerator ("S&chließen": "c"), lower
// case, or empty where it marks none.
std::string AcceleratorOf(const std::string& caption);

// The window's context menu (right click, the menu key, Shift+F10): the
// greedy rule played by the program through the same handler as a click on
// a cell. No control shows it: the window looks as it always did. Each
// entry's key works with the menu closed too.
enum class MenuCommand {
    RuleStep,  // the rule's next move; with no walk started, the start
    RuleToEnd, // a move every ruleInterval ms until the rule stops; any key or click stops it
    Experiment, // opens the experiment window (form/experiment_design.h), or brings it forward
};
struct MenuEntry {
    MenuCommand command;
    std::string text;
    std::string key; // the key's name as both front ends read it, e.g. "F5"
};
struct ContextMenuDesign {
    std::string name = "ContextMenu";
    std::vector<MenuEntry> entries;
    int ruleInterval = 500;
};
const ContextMenuDesign& ContextMenu();

// The window: its design name and title, the place and size of its client
// area, and its content, which scrolls where the client area is smaller.
struct WindowDesign {
    std::string name = "Form1";
    std::string title = "Greedy-Algorithmus";
    Rect client{303, 147, 1350, 827};
    std::string content = "Form1Content";
    std::string scroller = "Form1Scroller"; // scrolls the content
    std::string announcer = "Announcer";    // what a screen reader is told, unseen
    int contentWidth = 1345;
    int contentHeight = 8 + 785; // Panel1 and the space above it
};

const WindowDesign& Window();

// The 16 x 16 board inside its group box: cell k in row i and column j
// (k = 16 (i - 1) + j) lies at left + pitch (j - 1), top + pitch (i - 1),
// cellSize square. Each cell is a panel, a button of the same size over it
// and a number label inside the panel.
struct BoardDesign {
    std::string parent = "GroupBox1";
    // Cell k's controls are named these followed by k, e.g. "CellButton137".
    std::string buttonName = "CellButton";
    std::string panelName = "CellPanel";
    std::string labelName = "CellLabel";
    int left = 10;
    int top = 20;
    int pitch = 45;
    int cellSize = 40;
    Font panelFont;
    Font labelFont;
    int labelLeft = 2; // inside the panel
    int labelTop = 1;
    Colour heightColour = Red; // a panel's text; the start cell's is startColour
    Colour startColour = Green;
    Colour labelColour = Red;

    int LeftOf(int cell) const { return left + pitch * ((cell - 1) % 16); }
    int TopOf(int cell) const { return top + pitch * ((cell - 1) / 16); }
};

const BoardDesign& Board();

// StatusBar1 along the bottom edge: eleven sunken panels edge to edge, the
// first ten of fixed widths, the last one to the right edge.
struct StatusBarDesign {
    std::string name = "StatusBar1";
    std::string panelsName = "StatusPanels"; // the row holding the panels
    std::string panelName = "StatusPanel";   // followed by the panel's number, 0 to 10
    int height = 19;
    std::array<int, 10> widths{170, 50, 170, 50, 50, 50, 50, 50, 50, 50};
    std::array<std::string, 11> texts{"maximaler Wert in der Matrix:", "", "minimaler Wert in der Matrix:"};
};

const StatusBarDesign& StatusBar();

// The question asked before closing where results would be lost: the
// window's title as its title, the question from CloseQuestion
// (logic/messages.h) as its text, and two buttons, of which the cancelling
// one is the default and Esc's.
struct QuestionDesign {
    std::string name = "CloseQuestion";
    std::string closeCaption = "Schließen";
    std::string cancelCaption = "Abbrechen";
};

const QuestionDesign& Question();

} // namespace greedy::form
