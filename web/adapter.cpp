// The page's way into the logic: the window's design as JSON text
// (page_design.h), so that the page lays out what the desktop window lays
// out without a second copy of any place, size, key or caption; the logic's
// text rules, so that the page says what the desktop says; and a
// demonstration whose outputs go to a JavaScript object that has one method
// per Outputs call, each action's calls together as it ends (page_outputs.h).

#include "logic/demo.h"
#include "logic/messages.h"
#include "logic/rule.h"
#include "logic/seed.h"
#include "logic/terrain.h"
#include "web/page_design.h"
#include "web/page_experiment.h"
#include "web/page_outputs.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace greedy::web {

namespace {

using emscripten::val;

// One run on the page: its own heights, outputs and demonstration, as the
// desktop's window has. Each action returns what went wrong, or nothing:
// the desktop shows the same in a message box instead of ending.
class PageDemo {
public:
    // `seed` as SeedOf gives it: the page draws one itself where it has none.
    PageDemo(const std::string& seed, val outputs)
        : heights_(ParseSeed(seed).value_or(0)), outputs_(std::move(outputs)), demo_(heights_, outputs_)
    {
        outputs_.Deliver();
    }

    // `fromSettings`: the separator the browser's language writes.
    std::string SetDecimalSeparator(const std::string& fromSettings)
    {
        return Run([&] { demo_.SetDecimalSeparator(DecimalSeparator(fromSettings)); });
    }
    std::string ShowFirstTerrain() { return Run([&] { demo_.ShowFirstTerrain(); }); }
    std::string StartWalk() { return Run([&] { demo_.StartWalk(); }); }
    std::string StepTo(int k) { return Run([&] { demo_.StepTo(k); }); }
    std::string NewTerrain() { return Run([&] { demo_.NewTerrain(); }); }
    int ProfilesAtStake() const { return demo_.ProfilesAtStake(); }
    std::string DecimalSeparatorInUse() const { return demo_.DecimalSeparator(); }
    // For the experiment's panel: the class's figures, the filed profiles
    // from `fromProfile` on (page_experiment.h).
    std::string ClassFigures(int fromProfile) const
    {
        return ClassFiguresText(demo_.profiles(), fromProfile, demo_.DecimalSeparator());
    }
    // What the greedy rule does next: { kind: "start" | "step" | "stop", cell }.
    val NextRuleMove() const
    {
        const RuleMove move = demo_.NextRuleMove();
        const char* kind = move.kind == RuleMove::Kind::Start  ? "start"
                           : move.kind == RuleMove::Kind::Step ? "step"
                                                               : "stop";
        val object = val::object();
        object.set("kind", val(kind));
        object.set("cell", move.cell);
        return object;
    }

private:
    // What the action wrote reaches the page when it ends, even when it
    // failed half way: the desktop shows as much.
    template <typename Action>
    std::string Run(const Action& action)
    {
        std::string failure;
        try {
            action();
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = UnknownFailure();
        }
        outputs_.Deliver();
        return failure;
    }

    RandomHeights heights_;
    PageOutputs outputs_;
    Demo demo_;
};

// The seed in `text` as the desktop's --seed takes it, in plain digits;
// empty when the text is no seed.
std::string SeedOf(const std::string& text)
{
    const std::optional<std::uint64_t> seed = ParseSeed(text);
    return seed ? std::to_string(*seed) : std::string();
}

// embind takes no std::string_view: the rules with text arguments, taking
// std::string.
std::string CellNameOf(int cell, const std::string& height) { return CellName(cell, height); }
std::string NamedTextOf(const std::string& name, const std::string& text) { return NamedText(name, text); }
std::string UnusableSeedNoticeOf(const std::string& given) { return UnusableSeedNotice(given); }

} // namespace

EMSCRIPTEN_BINDINGS(greedy_page)
{
    emscripten::function("design", &DesignText);
    emscripten::function("seedOf", &SeedOf);
    emscripten::function("unusableSeedNotice", &UnusableSeedNoticeOf);
    emscripten::function("cellName", &CellNameOf);
    emscripten::function("namedText", &NamedTextOf);
    emscripten::function("closeQuestion", &CloseQuestion);
    emscripten::function("lessonEnded", &LessonEnded);
    emscripten::function("startAgain", &StartAgain);
    emscripten::class_<PageDemo>("Demo")
        .constructor<const std::string&, val>()
        .function("setDecimalSeparator", &PageDemo::SetDecimalSeparator)
        .function("showFirstTerrain", &PageDemo::ShowFirstTerrain)
        .function("startWalk", &PageDemo::StartWalk)
        .function("stepTo", &PageDemo::StepTo)
        .function("newTerrain", &PageDemo::NewTerrain)
        .function("profilesAtStake", &PageDemo::ProfilesAtStake)
        .function("decimalSeparator", &PageDemo::DecimalSeparatorInUse)
        .function("classFigures", &PageDemo::ClassFigures)
        .function("nextRuleMove", &PageDemo::NextRuleMove);
}

} // namespace greedy::web
