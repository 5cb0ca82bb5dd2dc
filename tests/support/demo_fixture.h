#pragma once
// A GoogleTest fixture for the logic tests: the demonstration on terrains the
// test chose, writing to a RecordingOutputs that the test reads.

#include "logic/demo.h"
#include "support/recording_outputs.h"
#include "support/scripted_heights.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace greedy::testing {

class DemoTest : public ::testing::Test {
protected:
    // Shows the first of `terrains`; each NewTerrain draws the next one, as
    // ScriptedHeights hands them out. Draw `failAt` fails (0: none).
    void Begin(std::vector<TerrainHeights> terrains, long failAt = 0)
    {
        demo_.reset();
        source_.emplace(std::move(terrains), failAt);
        demo_.emplace(*source_, out);
        demo_->ShowFirstTerrain();
    }

    // Throws std::bad_optional_access before Begin.
    Demo& demo() { return demo_.value(); }

    // One action of a scripted lesson: "start" starts the walk, "newTerrain" asks for a
    // new terrain, a number steps to that cell.
    void Act(const std::string& action)
    {
        if (action == "start")
            demo().StartWalk();
        else if (action == "newTerrain")
            demo().NewTerrain();
        else
            demo().StepTo(std::stoi(action));
    }

    RecordingOutputs out;

private:
    std::optional<ScriptedHeights> source_; // before the demonstration, which draws from it
    std::optional<Demo> demo_;
};

} // namespace greedy::testing
