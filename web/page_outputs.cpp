/*
 * Turns each output of the logic into a small JSON array and gathers these in one string until
 * Deliver hands them to the page together. The constructor prepares the roles' names once, already
 * quoted, so that writing a record only has to copy them. Each output method opens a record with
 * Begin, adds its arguments in the order the page's method takes them, and closes it. Nothing
 * reaches the page before Deliver, which keeps the order of the calls.
 */
#include "web/page_outputs.h"

#include "form/design.h"
#include "logic/messages.h"
#include "web/json_text.h"
#include "web/page_design.h"

#include <cstddef>
#include <utility>

namespace greedy::web {

PageOutputs::PageOutputs(emscripten::val target) : target_(std::move(target))
{
    for (const form::Control& control : form::Controls()) {
        const auto at = static_cast<std::size_t>(control.role);
        if (roleNames_.size() <= at)
            roleNames_.resize(at + 1);
        // Controls may share a role. AppendJsonText adds to what is there, so a second pass would
        // leave two JSON strings in one slot.
        if (roleNames_[at].empty())
            AppendJsonText(roleNames_[at], RoleName(control.role));
    }
}

void PageOutputs::Begin(const char* method)
{
    // Only the first record goes without a comma before it, so calls_ must be empty at the start
    // of a batch. SetButtonEnabled(5, true) as the first call leaves ["setButtonEnabled",5,true].
    calls_ += calls_.empty() ? "[" : ",[";
    AppendJsonText(calls_, method);
}

void PageOutputs::Number(int number)
{
    calls_ += ',';
    calls_ += std::to_string(number);
}

void PageOutputs::Flag(bool flag) { calls_ += flag ? ",true" : ",false"; }

void PageOutputs::Text(std::string_view text)
{
    calls_ += ',';
    AppendJsonText(calls_, text);
}

template <typename Output>
void PageOutputs::Role(Output output)
{
    calls_ += ',';
    // The name is stored with its quotes, so it is copied as it is; Text would quote it again.
    calls_ += roleNames_.at(static_cast<std::size_t>(form::RoleOf(output)));
}

void PageOutputs::SetLabel(ResultLabel label, std::string_view text)
{
    Begin("setLabel");
    Role(label);
    Text(text);
    calls_ += ']';
}

void PageOutputs::AppendToList(List list, std::string_view text)
{
    Begin("appendToList");
    Role(list);
    Text(text);
    calls_ += ']';
}

void PageOutputs::EmptyList(List list)
{
    Begin("emptyList");
    Role(list);
    calls_ += ']';
}

void PageOutputs::SetGridCell(Grid grid, int column, int row, std::string_view text)
{
    const std::vector<std::string>& captions = form::ControlFor(form::RoleOf(grid)).grid->captions;
    // A column without a caption gets an empty one: with 3 captions, columns -1 and 3 both do. The
    // cell is still written.
    const std::string_view caption =
        column >= 0 && column < static_cast<int>(captions.size()) ? std::string_view(captions[column]) : "";
    Begin("setGridCell");
    Role(grid);
    Number(column);
    Number(row);
    Text(text);
    Text(GridCellName(caption, text));
    calls_ += ']';
}

void PageOutputs::SetStatusPanel(int panel, std::string_view text)
{
    Begin("setStatusPanel");
    Number(panel);
    Text(text);
    calls_ += ']';
}

void PageOutputs::SetStartEnabled(bool enabled)
{
    Begin("setStartEnabled");
    Flag(enabled);
    calls_ += ']';
}

void PageOutputs::SetPanelText(CellNo k, std::string_view text)
{
    Begin("setPanelText");
    Number(k);
    Text(text);
    calls_ += ']';
}

void PageOutputs::SetPanelColour(CellNo k, CellColour colour)
{
    Begin("setPanelColour");
    Number(k);
    // Every colour but Green goes over as red.
    Text(colour == CellColour::Green ? "green" : "red");
    calls_ += ']';
}

void PageOutputs::SetButtonText(CellNo k, std::string_view text)
{
    Begin("setButtonText");
    Number(k);
    Text(text);
    Text(CellName(k, text));
    calls_ += ']';
}

void PageOutputs::SetButtonVisible(CellNo k, bool visible)
{
    Begin("setButtonVisible");
    Number(k);
    Flag(visible);
    calls_ += ']';
}

void PageOutputs::SetButtonEnabled(CellNo k, bool enabled)
{
    Begin("setButtonEnabled");
    Number(k);
    Flag(enabled);
    calls_ += ']';
}

void PageOutputs::DisableAllButtons()
{
    Begin("disableAllButtons");
    calls_ += ']';
}

void PageOutputs::SetCellLabelText(CellNo k, std::string_view text)
{
    Begin("setCellLabelText");
    Number(k);
    Text(text);
    calls_ += ']';
}

void PageOutputs::Announce(std::string_view text)
{
    Begin("announce");
    Text(text);
    calls_ += ']';
}

void PageOutputs::Deliver()
{
    if (calls_.empty())
        return;
    std::string calls = "[" + std::move(calls_) + "]";
    // A moved-from string may hold anything, and Begin and the test above rely on it being empty.
    // Clearing before the call also lets outputs written during apply start a new batch.
    calls_.clear();
    target_.call<void>("apply", calls);
}

} // namespace greedy::web
