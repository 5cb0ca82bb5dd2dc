// The page's way into the logic: the window's design as one JSON text, so
// that the page lays out what the desktop window lays out without a second
// copy of any place or size, and a demonstration whose outputs go to a
// JavaScript object that has one method per Outputs call.

#include "logic/demo.h"
#include "logic/messages.h"
#include "logic/outputs.h"
#include "logic/terrain.h"
#include "form/design.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <charconv>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace greedy::web {

namespace {

using emscripten::val;

// --- JSON for the design table. The texts are the table's own, in UTF-8;
// only what JSON needs escaped is escaped.
class Json {
public:
    const std::string& Text() const { return text_; }

    Json& Open(char bracket) { Separate(); text_ += bracket; first_ = true; return *this; }
    Json& Close(char bracket) { text_ += bracket; first_ = false; return *this; }
    Json& Key(std::string_view key) { Separate(); String(key); text_ += ':'; first_ = true; return *this; }

    Json& Value(std::string_view text) { Separate(); String(text); return *this; }
    Json& Value(const char* text) { return Value(std::string_view(text)); }
    Json& Value(int number) { Separate(); text_ += std::to_string(number); return *this; }
    Json& Value(bool flag) { Separate(); text_ += flag ? "true" : "false"; return *this; }
    Json& Null() { Separate(); text_ += "null"; return *this; }

    template <typename T>
    Json& Field(std::string_view key, const T& value) { Key(key); return Value(value); }

private:
    void Separate()
    {
        if (!first_)
            text_ += ',';
        first_ = false;
    }
    void String(std::string_view text)
    {
        text_ += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                constexpr char hex[] = "0123456789abcdef";
                text_ += "\\u00";
                text_ += hex[(c >> 4) & 0xf];
                text_ += hex[c & 0xf];
            } else {
                text_ += c;
            }
        }
        text_ += '"';
    }

    std::string text_;
    bool first_ = true;
};

void Write(Json& json, const form::Colour& colour)
{
    json.Open('[').Value(colour.red).Value(colour.green).Value(colour.blue).Close(']');
}

void Write(Json& json, const form::Rect& rect)
{
    json.Open('{').Field("left", rect.left).Field("top", rect.top).Field("width", rect.width)
        .Field("height", rect.height).Close('}');
}

void Write(Json& json, const form::Font& font)
{
    json.Open('{').Key("families").Open('[');
    for (const std::string& family : font.families)
        json.Value(family);
    json.Close(']').Field("pixels", font.pixels).Field("bold", font.bold).Field("italic", font.italic).Close('}');
}

template <typename T>
void WriteOptional(Json& json, std::string_view key, const std::optional<T>& value)
{
    json.Key(key);
    if (value)
        Write(json, *value);
    else
        json.Null();
}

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

const char* GlyphName(form::Glyph glyph)
{
    switch (glyph) {
    case form::Glyph::None: return "";
    case form::Glyph::Close: return "close";
    case form::Glyph::Retry: return "retry";
    case form::Glyph::Ok: return "ok";
    }
    return "";
}

void Write(Json& json, const form::GridDesign& grid)
{
    json.Open('{').Field("columns", grid.columns).Field("rows", grid.rows).Field("growsOnWrite", grid.growsOnWrite);
    json.Key("fixed");
    Write(json, grid.fixed);
    WriteOptional(json, "background", grid.background);
    json.Field("columnWidth", grid.columnWidth).Field("rowHeight", grid.rowHeight).Key("captions").Open('[');
    for (const std::string& caption : grid.captions)
        json.Value(caption);
    json.Close(']').Field("followsNewRows", grid.followsNewRows).Close('}');
}

void Write(Json& json, const form::Control& control)
{
    json.Open('{').Field("name", control.name).Field("kind", KindName(control.kind)).Field("parent", control.parent);
    json.Key("rect");
    Write(json, control.rect);
    json.Field("caption", control.caption);
    WriteOptional(json, "font", control.font);
    WriteOptional(json, "colour", control.colour);
    json.Field("accessibleName", control.accessibleName).Field("tabPosition", control.tabPosition)
        .Field("glyph", GlyphName(control.glyph)).Field("defaultButton", control.defaultButton);
    WriteOptional(json, "grid", control.grid);
    json.Field("itemHeight", control.itemHeight).Close('}');
}

void WritePalette(Json& json)
{
    const form::Palette& p = form::Colours;
    const std::pair<const char*, const form::Colour*> colours[] = {
        {"face", &p.face},           {"text", &p.text},
        {"base", &p.base},           {"alternateBase", &p.alternateBase},
        {"disabledText", &p.disabledText}, {"light", &p.light},
        {"midlight", &p.midlight},   {"mid", &p.mid},
        {"dark", &p.dark},           {"shadow", &p.shadow},
        {"highlight", &p.highlight}, {"highlightedText", &p.highlightedText},
        {"disabledHighlight", &p.disabledHighlight}, {"toolTipBase", &p.toolTipBase},
        {"link", &p.link},           {"linkVisited", &p.linkVisited},
    };
    json.Open('{');
    for (const auto& [name, colour] : colours) {
        json.Key(name);
        Write(json, *colour);
    }
    json.Close('}');
}

std::string DesignJson()
{
    Json json;
    json.Open('{');

    const form::WindowDesign& window = form::Window();
    json.Key("window").Open('{').Field("name", window.name).Field("title", window.title).Key("client");
    Write(json, window.client);
    json.Field("content", window.content).Field("contentWidth", window.contentWidth)
        .Field("contentHeight", window.contentHeight).Close('}');

    json.Key("windowFont");
    Write(json, form::WindowFont());
    json.Key("statusBarFont");
    Write(json, form::StatusBarFont());
    json.Key("palette");
    WritePalette(json);

    json.Key("controls").Open('[');
    for (const form::Control& control : form::Controls())
        Write(json, control);
    json.Close(']');

    const form::BoardDesign& board = form::Board();
    json.Key("board").Open('{').Field("parent", board.parent).Field("left", board.left).Field("top", board.top)
        .Field("pitch", board.pitch).Field("cellSize", board.cellSize).Field("side", BoardSide);
    json.Key("panelFont");
    Write(json, board.panelFont);
    json.Key("labelFont");
    Write(json, board.labelFont);
    json.Field("labelLeft", board.labelLeft).Field("labelTop", board.labelTop).Key("heightColour");
    Write(json, board.heightColour);
    json.Key("startColour");
    Write(json, board.startColour);
    json.Key("labelColour");
    Write(json, board.labelColour);
    json.Close('}');

    const form::StatusBarDesign& bar = form::StatusBar();
    json.Key("statusBar").Open('{').Field("name", bar.name).Field("height", bar.height).Key("widths").Open('[');
    for (const int width : bar.widths)
        json.Value(width);
    json.Close(']').Key("texts").Open('[');
    for (const std::string& text : bar.texts)
        json.Value(text);
    json.Close(']').Close('}');

    json.Close('}');
    return json.Text();
}

// --- The demonstration.

// Every output goes to the page's object, one method per call, with the
// numbers the logic uses (enums as their values, cells 1..256).
class PageOutputs final : public Outputs {
public:
    explicit PageOutputs(val target) : target_(std::move(target)) {}

    void SetLabel(ResultLabel label, std::string_view text) override
    {
        target_.call<void>("setLabel", static_cast<int>(label), std::string(text));
    }
    void AppendToList(List list, std::string_view text) override
    {
        target_.call<void>("appendToList", static_cast<int>(list), std::string(text));
    }
    void EmptyList(List list) override { target_.call<void>("emptyList", static_cast<int>(list)); }
    void SetGridCell(Grid grid, int column, int row, std::string_view text) override
    {
        target_.call<void>("setGridCell", static_cast<int>(grid), column, row, std::string(text));
    }
    void SetStatusPanel(int panel, std::string_view text) override
    {
        target_.call<void>("setStatusPanel", panel, std::string(text));
    }
    void SetStartEnabled(bool enabled) override { target_.call<void>("setStartEnabled", enabled); }
    void SetPanelText(CellNo k, std::string_view text) override
    {
        target_.call<void>("setPanelText", k, std::string(text));
    }
    void SetPanelColour(CellNo k, CellColour colour) override
    {
        target_.call<void>("setPanelColour", k, colour == CellColour::Green ? std::string("green") : std::string("red"));
    }
    void SetButtonText(CellNo k, std::string_view text) override
    {
        target_.call<void>("setButtonText", k, std::string(text));
    }
    void SetButtonVisible(CellNo k, bool visible) override { target_.call<void>("setButtonVisible", k, visible); }
    void SetButtonEnabled(CellNo k, bool enabled) override { target_.call<void>("setButtonEnabled", k, enabled); }
    void DisableAllButtons() override { target_.call<void>("disableAllButtons"); }
    void SetCellLabelText(CellNo k, std::string_view text) override
    {
        target_.call<void>("setCellLabelText", k, std::string(text));
    }
    void Announce(std::string_view text) override { target_.call<void>("announce", std::string(text)); }

private:
    val target_;
};

// The seed as the desktop's --seed takes it: decimal digits only, 0 to
// 2^64 - 1. Empty when the text is no such seed.
std::string SeedText(const std::string& text)
{
    std::uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end)
        return {};
    return std::to_string(value);
}

std::string LargestSeed() { return std::to_string(std::numeric_limits<std::uint64_t>::max()); }

std::uint64_t SeedValue(const std::string& text)
{
    const std::string seed = SeedText(text);
    std::uint64_t value = 0;
    std::from_chars(seed.data(), seed.data() + seed.size(), value);
    return value;
}

// One run on the page: its own heights, outputs and demonstration, as the
// desktop's window has. Each action returns what went wrong, or nothing:
// the desktop shows the same in a message box instead of ending.
class PageDemo {
public:
    // `seed` must be a seed as SeedText takes it (the page draws one itself
    // where it has none).
    PageDemo(const std::string& seed, val outputs)
        : heights_(SeedValue(seed)), outputs_(std::move(outputs)), demo_(heights_, outputs_)
    {
    }

    std::string SetDecimalSeparator(const std::string& separator)
    {
        return Run([&] { demo_.SetDecimalSeparator(separator); });
    }
    std::string ShowFirstTerrain() { return Run([&] { demo_.ShowFirstTerrain(); }); }
    std::string StartWalk() { return Run([&] { demo_.StartWalk(); }); }
    std::string StepTo(int k) { return Run([&] { demo_.StepTo(k); }); }
    std::string NewTerrain() { return Run([&] { demo_.NewTerrain(); }); }
    int ProfilesAtStake() const { return demo_.ProfilesAtStake(); }

private:
    template <typename Action>
    static std::string Run(const Action& action)
    {
        try {
            action();
            return {};
        } catch (const std::exception& error) {
            return error.what();
        } catch (...) {
            return "Unbekannter Fehler";
        }
    }

    RandomHeights heights_;
    PageOutputs outputs_;
    Demo demo_;
};

} // namespace

EMSCRIPTEN_BINDINGS(greedy_page)
{
    emscripten::function("designJson", &DesignJson);
    emscripten::function("seedText", &SeedText);
    emscripten::function("largestSeed", &LargestSeed);
    emscripten::function("closeQuestion", &CloseQuestion);
    emscripten::class_<PageDemo>("Demo")
        .constructor<const std::string&, val>()
        .function("setDecimalSeparator", &PageDemo::SetDecimalSeparator)
        .function("showFirstTerrain", &PageDemo::ShowFirstTerrain)
        .function("startWalk", &PageDemo::StartWalk)
        .function("stepTo", &PageDemo::StepTo)
        .function("newTerrain", &PageDemo::NewTerrain)
        .function("profilesAtStake", &PageDemo::ProfilesAtStake);
}

} // namespace greedy::web
