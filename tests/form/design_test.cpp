// What both front ends rely on when they read the design: each control a
// front end looks for is there once, of the kind it needs, and every key rule
// and glyph names something that exists.

#include "form/design.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace greedy::form {
namespace {

// Roles that several controls may carry, and which therefore cannot be used to look up a single
// one.
bool Shared(Role role) { return role == Role::Frame || role == Role::Caption; }

TEST(Design, EveryRoleButFramesAndCaptionsBelongsToOneControl)
{
    std::map<Role, int> seen;
    for (const Control& control : Controls()) {
        if (!Shared(control.role))
            ++seen[control.role];
    }
    for (const auto& [role, count] : seen)
        EXPECT_EQ(count, 1) << ControlFor(role).name;
    // A lookup by a shared role has to be refused, not answered with one of the matches.
    EXPECT_THROW(ControlFor(Role::Caption), std::logic_error);
}

TEST(Design, EachOutputOfTheLogicHasAControlOfItsKind)
{
    // The enumerators are reached by casting 1 to 7, so a new label needs a higher bound here and
    // in the check for 8 below, the first number without a role.
    for (int label = 1; label <= 7; ++label)
        EXPECT_EQ(ControlFor(RoleOf(static_cast<ResultLabel>(label))).kind, Kind::Label) << label;
    for (int list = 1; list <= 3; ++list)
        EXPECT_EQ(ControlFor(RoleOf(static_cast<List>(list))).kind, Kind::ListBox) << list;
    for (int grid = 1; grid <= 3; ++grid)
        EXPECT_EQ(ControlFor(RoleOf(static_cast<Grid>(grid))).kind, Kind::StringGrid) << grid;
    EXPECT_THROW(RoleOf(static_cast<ResultLabel>(8)), std::out_of_range);
    EXPECT_EQ(ControlFor(Role::StartButton).kind, Kind::BitBtn);
    EXPECT_TRUE(ControlFor(Role::StartButton).defaultButton);
}

TEST(Design, ParentsComeBeforeTheirChildrenAndTabPositionsRunFromOne)
{
    // The window's content is the root: it counts as made although it need not be among the
    // controls.
    std::set<std::string> made{Window().content};
    std::set<int> positions;
    for (const Control& control : Controls()) {
        // Checked before the control's own name goes in, so a control that names itself or a later
        // one as its parent fails.
        EXPECT_TRUE(made.contains(control.parent)) << control.name;
        EXPECT_TRUE(made.insert(control.name).second) << control.name << " twice";
        if (control.tabPosition > 0) {
            EXPECT_TRUE(positions.insert(control.tabPosition).second) << control.name;
        }
    }
    // Stops the test here if there are no positions, as the set's first and last elements are read
    // next.
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(*positions.begin(), 1);
    // The positions are distinct and start at 1, so a largest one equal to their number leaves no
    // gap: 1, 2, 4 would give 4 against 3.
    EXPECT_EQ(*positions.rbegin(), static_cast<int>(positions.size()));
}

TEST(Design, KeyRulesPressButtonsThatCanBePressedSo)
{
    for (const KeyRule& rule : KeyRules()) {
        const Control& pressed = ControlFor(rule.presses);
        EXPECT_EQ(pressed.kind, Kind::BitBtn) << pressed.name;
        EXPECT_FALSE(rule.where.empty()) << pressed.name;
        // Only a rule for the accelerator depends on the caption, which must then yield a letter.
        if (rule.key == KeyPress::Accelerator) {
            EXPECT_FALSE(AcceleratorOf(pressed.caption).empty()) << pressed.name;
        }
    }
}

TEST(Design, TheAcceleratorIsTheLetterAfterTheAmpersand)
{
    // The letter comes back in lower case; a caption without an ampersand, with one at its end or
    // with just a double one yields an empty text.
    EXPECT_EQ(AcceleratorOf("S&chließen"), "c");
    EXPECT_EQ(AcceleratorOf("&Abbrechen"), "a");
    EXPECT_EQ(AcceleratorOf("neues Geländeprofil"), "");
    EXPECT_EQ(AcceleratorOf("am Ende&"), "");
    EXPECT_EQ(AcceleratorOf("&&"), "");
}

TEST(Design, EveryGlyphIsAFileOfItsOwn)
{
    std::set<std::string> files;
    for (const Control& control : Controls()) {
        if (control.glyph == Glyph::None)
            continue;
        const std::string file = GlyphFile(control.glyph);
        EXPECT_TRUE(files.insert(file).second) << file;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(GREEDY_GLYPHS) / file)) << file;
    }
    // A further glyph in the design needs this number raised.
    EXPECT_EQ(files.size(), 3U);
}

} // namespace
} // namespace greedy::form
