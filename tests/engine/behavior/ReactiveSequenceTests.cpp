/*
 * Checks how a ReactiveSequence rechecks the children before its running one, and when it aborts
 * that child. Graph() builds the JSON for a guard, an instant probe and a long-running probe, and
 * the probes count their starts, updates and ends into blackboard variables. A test runs the graph
 * on the harness, steps frames of 0.05 s, flips "Go" and reads the counters, which show whether a
 * child was checked again, carried on or aborted. The last test needs no frames: it checks that
 * loading refuses a negative interval.
 */
#include "engine/assets/Json.h"
#include "engine/behavior/BehaviorGraph.h"
#include "engine/behavior/Node.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "tests/engine/behavior/BehaviorTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using namespace BehaviorTests;

namespace {

// A reactive sequence of the condition "Go is true", an instant probe "a" and a probe "walk" that runs
// for `walkTicks` updates, checked every `interval` seconds. Frames are 0.05 s.
std::string Graph(float interval, int walkTicks = 100, const std::string& extraGuard = "") {
    Json guard = Json::parse(R"({"type": "CompareBool", "fields": {"Variable": {"variable": "Go"}}})");
    // Json::array is spelled out because plain braces around a single Json value may be read as a
    // copy of that value instead of a one-element array.
    Json children = Json::array({guard});
    // The extra guard sits between the "Go" condition and the probes, so neither probe starts
    // until it has passed.
    if (!extraGuard.empty())
        children.push_back(Json::parse(extraGuard));
    children.push_back(
        {{"type", "Probe"},
         {"fields", {{"Starts", {{"variable", "a.starts"}}}, {"Updates", {{"variable", "a.updates"}}}}}});
    children.push_back({{"type", "Probe"},
                        {"name", "walk"},
                        {"fields",
                         {{"RunningTicks", walkTicks},
                          {"Starts", {{"variable", "walk.starts"}}},
                          {"Updates", {{"variable", "walk.updates"}}},
                          {"Ends", {{"variable", "walk.ends"}}}}}});
    Json variables = Json::array({{{"name", "Go"}, {"type", "bool"}, {"value", true}}});
    // The counters are declared up front, "slow.updates" included, although only a graph with the
    // slow guard writes to it.
    for (const char* name :
         {"a.starts", "a.updates", "walk.starts", "walk.updates", "walk.ends", "slow.updates"})
        variables.push_back({{"name", name}, {"type", "int"}});
    return Json{
        {"repeat", false},
        {"variables", variables},
        {"root",
         {{"type", "ReactiveSequence"}, {"fields", {{"Interval", interval}}}, {"children", children}}}}
        .dump();
}

class ReactiveSequence : public ::testing::Test {
protected:
    void Frames(int count) { harness.runtime.RunFrames(count, 0.05); }
    // ASSERT_TRUE returns from this helper only; a test calling it records the failure but carries
    // on.
    void SetGo(bool go) { ASSERT_TRUE(harness.agent->SetVariableValue("Go", go)); }
    std::optional<Node::Status> Status() const { return harness.agent->status(); }

    AgentHarness harness;
};

TEST_F(ReactiveSequence, RunsLikeASequenceWhileItsGuardsHold) {
    // With 3 running ticks the probe reports running in frames 1 to 3 and succeeds on its fourth
    // update, which is why 4 updates are expected at the end.
    harness.Run(Graph(0.0f, 3));
    Frames(1);
    EXPECT_EQ(Status(), Node::Status::Running);
    EXPECT_EQ(harness.Int("a.starts"), 1);
    EXPECT_EQ(harness.Int("walk.starts"), 1);
    Frames(2);
    EXPECT_EQ(Status(), Node::Status::Running);
    EXPECT_EQ(harness.Int("a.starts"), 3) << "the instant child is checked again on every tick (interval 0)";
    EXPECT_EQ(harness.Int("walk.starts"), 1) << "the running child carries on, it is not restarted";
    Frames(1);
    EXPECT_EQ(Status(), Node::Status::Success);
    EXPECT_EQ(harness.Int("walk.updates"), 4);
}

TEST_F(ReactiveSequence, AGuardThatTurnsAbortsTheRunningChildAtTheNextCheck) {
    harness.Run(Graph(0.0f));
    Frames(3);
    SetGo(false);
    Frames(1);
    EXPECT_EQ(Status(), Node::Status::Failure);
    EXPECT_EQ(harness.Int("walk.ends"), 1) << "aborted";
    // One update for each of the three frames before the change: the guards are checked before the
    // running child gets its turn.
    EXPECT_EQ(harness.Int("walk.updates"), 3) << "and not run in the tick that found the guard false";
}

TEST_F(ReactiveSequence, WithAnIntervalTheGuardsAreCheckedThatOftenOnly) {
    harness.Run(Graph(0.2f));
    Frames(1); // t = 0: everything starts
    EXPECT_EQ(harness.Int("a.starts"), 1);
    Frames(3); // 0.15 s later: no check yet
    EXPECT_EQ(harness.Int("a.starts"), 1);
    SetGo(false);
    Frames(1); // 0.2 s: the check finds the guard false
    EXPECT_EQ(Status(), Node::Status::Failure);
    // Updates at 0, 0.05, 0.10 and 0.15 s. The frame at 0.2 s checks first and aborts the child,
    // so there is no fifth.
    EXPECT_EQ(harness.Int("walk.updates"), 4);
    EXPECT_EQ(harness.Int("walk.ends"), 1);
}

TEST_F(ReactiveSequence, ChecksStandStillWhileGameTimeIsStopped) {
    harness.Run(Graph(0.2f));
    Frames(1);
    SetGo(false);
    Time::SetTimeScale(0.0f);
    // A full second of unscaled frames, five times the interval. A check that counted frames or
    // unscaled time would have found "Go" false here.
    Frames(20);
    EXPECT_EQ(Status(), Node::Status::Running);
    Time::SetTimeScale(1.0f);
    // Four frames of 0.05 s make up the 0.2 s interval, none of which had passed while time was
    // stopped.
    Frames(4);
    EXPECT_EQ(Status(), Node::Status::Failure);
}

TEST_F(ReactiveSequence, AGuardThatDoesNotFinishAtOnceCountsAsFailingWhenChecked) {
    // A slow guard that takes two extra updates: it passes the first time (the sequence waits for it as
    // any sequence would), but on a check it is aborted and counts as failing.
    harness.Run(Graph(0.0f, 100,
                      R"({"type": "Probe", "name": "slow",
                          "fields": {"RunningTicks": 2, "Updates": {"variable": "slow.updates"}}})"));
    // The slow guard runs in frames 1 and 2 and passes in frame 3, and the probes behind it start
    // in that same frame.
    Frames(3);
    EXPECT_EQ(harness.Int("walk.starts"), 1);
    EXPECT_EQ(Status(), Node::Status::Running);
    // The check starts the slow guard afresh. It needs three updates to pass but gets one, so it
    // counts as failing and the walk is aborted.
    Frames(1);
    EXPECT_EQ(Status(), Node::Status::Failure);
    EXPECT_EQ(harness.Int("walk.ends"), 1);
}

TEST_F(ReactiveSequence, AFailingChildFailsItAndAnEmptyOneSucceeds) {
    harness.Run(Graph(0.0f));
    // Set before the first frame, so the guard fails on the first pass and the probe behind it
    // never starts.
    SetGo(false);
    Frames(1);
    EXPECT_EQ(Status(), Node::Status::Failure);
    EXPECT_EQ(harness.Int("a.starts"), 0);

    // A second Run on the same harness puts a new graph in place of the failed one; without
    // children there is nothing that could fail.
    harness.Run(R"({"repeat": false, "root": {"type": "ReactiveSequence"}})");
    Frames(1);
    EXPECT_EQ(Status(), Node::Status::Success);
}

TEST(ReactiveSequenceFile, ANegativeIntervalIsRefusedWhenTheGraphLoads) {
    RegisterTestTypes();
    for (const char* interval : {"-0.1", "-5"}) {
        const std::string text =
            std::string(R"({"root": {"type": "ReactiveSequence", "fields": {"Interval": )") + interval +
            "}}}";
        try {
            BehaviorGraph::FromJson(Json::parse(text), "Behavior/Bad.asset.json");
            // ADD_FAILURE does not end the test, so the second value is tried even if the first is
            // accepted.
            ADD_FAILURE() << "accepted " << interval;
        } catch (const JsonException& error) {
            EXPECT_NE(std::string(error.what()).find("Interval"), std::string::npos) << error.what();
            // The message has to give the place in the JSON as well as the field name, so that the
            // faulty node can be found in a large graph.
            EXPECT_NE(std::string(error.what()).find("/fields/root"), std::string::npos) << error.what();
        }
    }
}

} // namespace
