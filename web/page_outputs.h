#pragma once
// Where the logic's outputs reach the page: every output is written down as
// a call of the page's object (outputs.js), one method per Outputs call, and
// an action's calls go over together when it ends, as one JSON array of
// [method, arguments...]: one crossing into JavaScript per action, not one
// per output (a new terrain writes about two thousand). The control written
// to goes as its role's name (page_design.h), cells as their numbers
// 1..256. Where the desktop names what a control shows by a rule of
// logic/messages.h, the name goes along.

#include "logic/outputs.h"

#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <vector>

namespace greedy::web {

class PageOutputs final : public Outputs {
public:
    // `target`'s apply(text) takes each action's calls.
    explicit PageOutputs(emscripten::val target);

    void SetLabel(ResultLabel label, std::string_view text) override;
    void AppendToList(List list, std::string_view text) override;
    void EmptyList(List list) override;
    void SetGridCell(Grid grid, int column, int row, std::string_view text) override;
    void SetStatusPanel(int panel, std::string_view text) override;
    void SetStartEnabled(bool enabled) override;
    void SetPanelText(CellNo k, std::string_view text) override;
    void SetPanelColour(CellNo k, CellColour colour) override;
    void SetButtonText(CellNo k, std::string_view text) override;
    void SetButtonVisible(CellNo k, bool visible) override;
    void SetButtonEnabled(CellNo k, bool enabled) override;
    void DisableAllButtons() override;
    void SetCellLabelText(CellNo k, std::string_view text) override;
    void Announce(std::string_view text) override;

    // Hands the calls written since the last time to the page, in their order.
    void Deliver();

private:
    // Starts the record of one call of `method`; its arguments follow, each
    // after a comma, and a "]" ends it.
    void Begin(const char* method);
    void Number(int number);
    void Flag(bool flag);
    void Text(std::string_view text);
    template <typename Output>
    void Role(Output output);

    emscripten::val target_;
    std::string calls_;                  // the JSON array's items so far
    std::vector<std::string> roleNames_; // as JSON strings, by the role's value
};

} // namespace greedy::web
