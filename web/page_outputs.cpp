#include "web/page_outputs.h"

#include "form/design.h"
#include "logic/messages.h"
#include "web/page_design.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace greedy::web {

namespace {

using emscripten::val;

class PageOutputs final : public Outputs {
public:
    explicit PageOutputs(val target) : target_(std::move(target))
    {
        for (const form::Control& control : form::Controls()) {
            const auto at = static_cast<std::size_t>(control.role);
            if (roleNames_.size() <= at)
                roleNames_.resize(at + 1);
            if (!roleNames_[at])
                roleNames_[at] = val(RoleName(control.role));
        }
    }

    void SetLabel(ResultLabel label, std::string_view text) override
    {
        target_.call<void>("setLabel", NameOf(label), std::string(text));
    }
    void AppendToList(List list, std::string_view text) override
    {
        target_.call<void>("appendToList", NameOf(list), std::string(text));
    }
    void EmptyList(List list) override { target_.call<void>("emptyList", NameOf(list)); }
    void SetGridCell(Grid grid, int column, int row, std::string_view text) override
    {
        const std::vector<std::string>& captions = form::ControlFor(form::RoleOf(grid)).grid->captions;
        const std::string_view caption =
            column >= 0 && column < static_cast<int>(captions.size()) ? std::string_view(captions[column]) : "";
        target_.call<void>("setGridCell", NameOf(grid), column, row, std::string(text), GridCellName(caption, text));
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
        target_.call<void>("setPanelColour", k, std::string(colour == CellColour::Green ? "green" : "red"));
    }
    void SetButtonText(CellNo k, std::string_view text) override
    {
        target_.call<void>("setButtonText", k, std::string(text), CellName(k, text));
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
    // The name of the role of the control that shows `output`.
    template <typename Output>
    const val& NameOf(Output output) const
    {
        return *roleNames_.at(static_cast<std::size_t>(form::RoleOf(output)));
    }

    val target_;
    // Made once: a role's name made anew for each call would cost two more
    // calls into JavaScript per output.
    std::vector<std::optional<val>> roleNames_; // by the role's value
};

} // namespace

std::unique_ptr<Outputs> MakePageOutputs(val target) { return std::make_unique<PageOutputs>(std::move(target)); }

} // namespace greedy::web
