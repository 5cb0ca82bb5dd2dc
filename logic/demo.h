#pragma once
// One run of the demonstration: the terrain, the walk on it and the profiles
// closed so far, bound to where heights come from and where texts go.

#include "logic/outputs.h"
#include "logic/profiles.h"
#include "logic/rule.h"
#include "logic/terrain.h"
#include "logic/walk.h"

#include <string>
#include <string_view>

namespace greedy {

class Demo {
public:
    // Shows nothing yet: the window builds its board first, then calls
    // ShowFirstTerrain. Both references must outlive the Demo.
    Demo(HeightSource& source, Outputs& out);

    void ShowFirstTerrain();    // GenerateTerrain, then ShowExtremes
    void StartWalk();           // "Startposition wählen"
    void StepTo(CellNo k);      // a cell button; ignored unless k is offered
    // "neues Geländeprofil": files the current profile, shows a new terrain
    // with the walk and its tracking cleared, shows the averages, moves on to
    // the next profile.
    void NewTerrain();

    // What the greedy rule would do now (logic/rule.h): a front end plays it
    // through the same handlers as the user's start and clicks.
    RuleMove NextRuleMove() const { return greedy::NextRuleMove(walk_, terrain_); }

    // How many profiles' results ending the program now would lose: every
    // profile filed so far, and the current one once its walk has left the
    // start cell. A walk that has only started has nothing to lose yet.
    int ProfilesAtStake() const;

    // Used for texts written from now on; texts already shown stay.
    void SetDecimalSeparator(std::string_view separator) { separator_ = separator; }
    const std::string& DecimalSeparator() const { return separator_; }

    const Walk& walk() const { return walk_; }
    const Profiles& profiles() const { return profiles_; }

private:
    HeightSource& source_;
    Outputs& out_;
    std::string separator_ = ".";
    Terrain terrain_;
    Walk walk_;
    Profiles profiles_;
};

} // namespace greedy
