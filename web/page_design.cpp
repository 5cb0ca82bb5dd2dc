/*
 * Writes the design tables of the form namespace out as one JSON text. DesignText is the way in:
 * it calls a builder for each part, and these share small overloads for colours, rectangles,
 * fonts, grids, controls and key rules, with ArrayOf for lists and OrNull for optionals. Enums go
 * out as words, and roles through RoleName alone, so that key rules and result pairs point at a
 * control by the word the control itself carries. The page finds fields by the names written here,
 * so a name changed here must change there too.
 */
#include "web/page_design.h"

#include "logic/terrain.h"
#include "web/json_text.h"
#include "web/page_experiment.h"

#include <optional>
#include <string>
#include <utility>

namespace greedy::web {

namespace {

// Makes a name a finished Json, which is what the converters given to ArrayOf have to yield.
Json Name(const char* name) { return Json::Text(name); }

// Writes the items in their own order. `convert` must return a Json or something that turns into
// one; an empty range gives [].
template <typename Range, typename Convert>
Json ArrayOf(const Range& items, const Convert& convert)
{
    JsonArray array;
    for (const auto& item : items)
        array.Add(convert(item));
    return array;
}

// An empty optional still gets its field, with null as the value, so the page can tell "not set"
// from a field that does not exist. `convert` is called only when there is a value.
template <typename T, typename Convert>
Json OrNull(const std::optional<T>& value, const Convert& convert)
{
    return value ? Json(convert(*value)) : Json::Null();
}

Json ValueOf(const form::Colour& colour)
{
    // Add returns a reference to the temporary builder, and the return type turns that into
    // finished text before the temporary is gone. Red 240, green 128, blue 0 comes out as
    // [240,128,0]; the page tells the three apart by position alone.
    return JsonArray().Add(Json::Number(colour.red)).Add(Json::Number(colour.green)).Add(Json::Number(colour.blue));
}

Json ValueOf(const form::Rect& rect)
{
    return JsonObject().With("left", rect.left).With("top", rect.top).With("width", rect.width).With("height", rect.height);
}

Json ValueOf(const form::Font& font)
{
    return JsonObject()
        .With("families", TextArray(font.families))
        .With("pixels", font.pixels)
        .With("bold", font.bold)
        .With("italic", font.italic);
}

Json ValueOf(const form::GridDesign& grid)
{
    return JsonObject()
        .With("columns", grid.columns)
        .With("rows", grid.rows)
        .With("growsOnWrite", grid.growsOnWrite)
        .With("fixed", ValueOf(grid.fixed))
        .With("background", OrNull(grid.background, [](const form::Colour& c) { return ValueOf(c); }))
        .With("columnWidth", grid.columnWidth)
        .With("rowHeight", grid.rowHeight)
        .With("captions", TextArray(grid.captions))
        .With("followsNewRows", grid.followsNewRows);
}

// The switch has no default case, so that a compiler which checks switches over enums can point
// out a kind added without a name. The empty text after it is reached only by a value that matches
// no case. The other name functions here are built the same way.
const char* KindName(form::Kind kind)
{
    switch (kind) {
    case form::Kind::Panel: return "panel";
    case form::Kind::GroupBox: return "groupBox";
    case form::Kind::Label: return "label";
    case form::Kind::StaticText: return "staticText";
    case form::Kind::BitBtn: return "bitBtn";
    case form::Kind::ListBox: return "listBox";
    case form::Kind::StringGrid: return "stringGrid";
    }
    return "";
}

const char* FocusName(form::Focus focus)
{
    switch (focus) {
    case form::Focus::Anywhere: return "anywhere";
    case form::Focus::Button: return "button";
    case form::Focus::Grid: return "grid";
    case form::Focus::List: return "list";
    }
    return "";
}

Json ValueOf(const form::Control& control)
{
    // ValueOf is overloaded, and an overloaded name cannot be passed to a template as it stands;
    // each lambda picks one overload for OrNull.
    const auto font = [](const form::Font& f) { return ValueOf(f); };
    const auto colour = [](const form::Colour& c) { return ValueOf(c); };
    const auto grid = [](const form::GridDesign& g) { return ValueOf(g); };
    return JsonObject()
        .With("name", control.name)
        .With("role", Name(RoleName(control.role)))
        .With("kind", Name(KindName(control.kind)))
        .With("parent", control.parent)
        .With("rect", ValueOf(control.rect))
        .With("caption", control.caption)
        .With("font", OrNull(control.font, font))
        .With("colour", OrNull(control.colour, colour))
        .With("accessibleName", control.accessibleName)
        .With("tabPosition", control.tabPosition)
        .With("glyph", form::GlyphFile(control.glyph))
        .With("defaultButton", control.defaultButton)
        .With("grid", OrNull(control.grid, grid))
        .With("itemHeight", control.itemHeight);
}

Json PaletteObject()
{
    using form::Palette;
    // Pairs each field name on the page with a pointer to the member that holds the colour, so
    // that one loop can write them all. A colour added to form::Palette reaches the page only once
    // it has a row here.
    static constexpr std::pair<const char*, form::Colour Palette::*> colours[] = {
        {"face", &Palette::face},
        {"text", &Palette::text},
        {"base", &Palette::base},
        {"alternateBase", &Palette::alternateBase},
        {"disabledText", &Palette::disabledText},
        {"light", &Palette::light},
        {"midlight", &Palette::midlight},
        {"mid", &Palette::mid},
        {"dark", &Palette::dark},
        {"shadow", &Palette::shadow},
        {"highlight", &Palette::highlight},
        {"highlightedText", &Palette::highlightedText},
        {"disabledHighlight", &Palette::disabledHighlight},
        {"toolTipBase", &Palette::toolTipBase},
        {"link", &Palette::link},
        {"linkVisited", &Palette::linkVisited},
    };
    JsonObject palette;
    // `colour` is a pointer to a member, not a colour: form::Colours.*colour reads that member
    // from the one palette in use. The row {"mid", &Palette::mid} gives the field "mid" with the
    // three numbers of form::Colours.mid.
    for (const auto& [name, colour] : colours)
        palette.With(name, ValueOf(form::Colours.*colour));
    return palette;
}

Json WindowObject()
{
    const form::WindowDesign& window = form::Window();
    return JsonObject()
        .With("name", window.name)
        .With("title", window.title)
        .With("client", ValueOf(window.client))
        .With("content", window.content)
        .With("contentWidth", window.contentWidth)
        .With("contentHeight", window.contentHeight);
}

Json BoardObject()
{
    const form::BoardDesign& board = form::Board();
    // The side comes from the logic's BoardSide, not from the design, so the page's board has as
    // many cells along a side as the terrain the logic works on.
    return JsonObject()
        .With("parent", board.parent)
        .With("left", board.left)
        .With("top", board.top)
        .With("pitch", board.pitch)
        .With("cellSize", board.cellSize)
        .With("side", BoardSide)
        .With("panelFont", ValueOf(board.panelFont))
        .With("labelFont", ValueOf(board.labelFont))
        .With("labelLeft", board.labelLeft)
        .With("labelTop", board.labelTop)
        .With("heightColour", ValueOf(board.heightColour))
        .With("startColour", ValueOf(board.startColour))
        .With("labelColour", ValueOf(board.labelColour));
}

Json StatusBarObject()
{
    const form::StatusBarDesign& bar = form::StatusBar();
    // Json::Number has a single signature, so it can be passed as the converter directly, without
    // a lambda to choose an overload.
    return JsonObject()
        .With("name", bar.name)
        .With("height", bar.height)
        .With("widths", ArrayOf(bar.widths, Json::Number))
        .With("texts", TextArray(bar.texts));
}

// A key rule with the letter it takes, where it is an accelerator's: the
// one the pressed button's caption marks.
Json ValueOf(const form::KeyRule& rule)
{
    // The keys are split in two here: whatever is not an accelerator is written as "enter". A
    // further kind of key needs a name of its own at this point.
    const bool accelerator = rule.key == form::KeyPress::Accelerator;
    // The letter is looked up from the caption of the control the rule presses, so a changed
    // caption carries its key along. For the enter key the lookup is skipped and the letter is an
    // empty text, not null.
    return JsonObject()
        .With("key", Name(accelerator ? "accelerator" : "enter"))
        .With("letter", accelerator ? form::AcceleratorOf(form::ControlFor(rule.presses).caption) : std::string())
        .With("alt", rule.alt)
        .With("where", ArrayOf(rule.where, [](form::Focus focus) { return Name(FocusName(focus)); }))
        .With("presses", Name(RoleName(rule.presses)));
}

Json QuestionObject()
{
    const form::QuestionDesign& question = form::Question();
    return JsonObject()
        .With("name", question.name)
        .With("closeCaption", question.closeCaption)
        .With("cancelCaption", question.cancelCaption);
}

const char* CommandName(form::MenuCommand command)
{
    switch (command) {
    case form::MenuCommand::RuleStep: return "ruleStep";
    case form::MenuCommand::RuleToEnd: return "ruleToEnd";
    case form::MenuCommand::Experiment: return "experiment";
    }
    return "";
}

Json ContextMenuObject()
{
    const form::ContextMenuDesign& menu = form::ContextMenu();
    return JsonObject()
        .With("name", menu.name)
        .With("entries", ArrayOf(menu.entries,
                                 [](const form::MenuEntry& entry) -> Json {
                                     // The stated return type turns the builder into text inside
                                     // the lambda; a deduced one would hand back a copy of the
                                     // builder instead.
                                     return JsonObject()
                                         .With("command", Name(CommandName(entry.command)))
                                         .With("text", entry.text)
                                         .With("key", entry.key);
                                 }))
        .With("ruleInterval", menu.ruleInterval);
}

} // namespace

// Controls carry these words as their role, and key rules and result pairs use them to refer to a
// control. They must therefore stay different from one another, or such a reference would fit two
// controls.
const char* RoleName(form::Role role)
{
    switch (role) {
    case form::Role::Frame: return "frame";
    case form::Role::Caption: return "caption";
    case form::Role::BoardBox: return "boardBox";
    case form::Role::ControlsBox: return "controlsBox";
    case form::Role::TrackingBox: return "trackingBox";
    case form::Role::CloseButton: return "closeButton";
    case form::Role::NewTerrainButton: return "newTerrainButton";
    case form::Role::StartButton: return "startButton";
    case form::Role::LastCellResult: return "lastCellResult";
    case form::Role::MaxHeightResult: return "maxHeightResult";
    case form::Role::MinHeightResult: return "minHeightResult";
    case form::Role::DistanceResult: return "distanceResult";
    case form::Role::PercentResult: return "percentResult";
    case form::Role::AverageDistanceResult: return "averageDistanceResult";
    case form::Role::AveragePercentResult: return "averagePercentResult";
    case form::Role::HeightList: return "heightList";
    case form::Role::MaxCellList: return "maxCellList";
    case form::Role::MinCellList: return "minCellList";
    case form::Role::HeightGrid: return "heightGrid";
    case form::Role::StepGrid: return "stepGrid";
    case form::Role::ProfileGrid: return "profileGrid";
    }
    return "";
}

std::string DesignText()
{
    // Each part is already finished text when With copies it in, so the parts do not depend on one
    // another and their order here only sets the order of the fields. The whole is built anew on
    // every call.
    const Json design = JsonObject()
        .With("window", WindowObject())
        .With("windowFont", ValueOf(form::WindowFont()))
        .With("statusBarFont", ValueOf(form::StatusBarFont()))
        .With("palette", PaletteObject())
        .With("controls", ArrayOf(form::Controls(), [](const form::Control& c) { return ValueOf(c); }))
        .With("board", BoardObject())
        .With("statusBar", StatusBarObject())
        .With("resultPairs", ArrayOf(form::ResultPairs(),
                                     [](const form::ResultPair& pair) -> Json {
                                         return JsonObject()
                                             .With("left", Name(RoleName(pair.left)))
                                             .With("right", Name(RoleName(pair.right)));
                                     }))
        .With("resultGap", form::ResultGap)
        .With("keyRules", ArrayOf(form::KeyRules(), [](const form::KeyRule& rule) { return ValueOf(rule); }))
        .With("question", QuestionObject())
        .With("contextMenu", ContextMenuObject())
        .With("experiment", ExperimentDesignJson());
    return design.Written();
}

} // namespace greedy::web
