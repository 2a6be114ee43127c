/*
 * Checks when sequences, selectors and repeaters start, resume, end and abort their children, one
 * tick at a time. Probe, Composite and Graph assemble the graph as JSON; the probes count their
 * starts, updates and ends into variables named after their id, and the fixture reads those
 * counters after ticking. A probe's id must also be in the list passed to Graph, because that list
 * declares the variables the probe binds to.
 */
#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/behavior/Node.h"
#include "tests/engine/behavior/BehaviorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace BehaviorTests;

namespace {

// A probe node whose counters are the int variables "<id>.starts", "<id>.updates" and "<id>.ends".
Json Probe(const std::string& id, const std::string& result = "Success", int runningTicks = 0) {
    // Probe("b", "Success", 2) binds its counters to "b.starts", "b.updates" and "b.ends" and
    // succeeds on its third update. The result travels as text and is matched to an Outcome by its
    // registered name.
    return Json{{"type", "Probe"},
                {"name", id},
                {"fields",
                 {{"Result", result},
                  {"RunningTicks", runningTicks},
                  {"Starts", {{"variable", id + ".starts"}}},
                  {"Updates", {{"variable", id + ".updates"}}},
                  {"Ends", {{"variable", id + ".ends"}}}}}};
}

Json Composite(const std::string& type, std::vector<Json> children) {
    // Starting from an explicit empty array keeps "children" an array even for a composite without
    // any.
    Json node{{"type", type}, {"children", Json::array()}};
    for (Json& child : children)
        node["children"].push_back(std::move(child));
    return node;
}

// The id "a" declares the int variables a.starts, a.updates and a.ends. They get no value and read
// as 0 until the probe runs.
std::string Graph(const std::vector<std::string>& probes, const Json& root, bool repeat = true) {
    Json variables = Json::array();
    for (const std::string& id : probes)
        for (const char* counter : {".starts", ".updates", ".ends"})
            variables.push_back({{"name", id + counter}, {"type", "int"}});
    return Json{{"repeat", repeat}, {"variables", variables}, {"root", root}}.dump();
}

class Composites : public ::testing::Test {
protected:
    // The root's status after one tick.
    Node::Status Tick() {
        // Ticking the agent directly, without running frames, makes one call exactly one tick.
        harness.agent->Tick();
        EXPECT_TRUE(harness.agent->status().has_value());
        // EXPECT_TRUE records a failure but lets the test go on, so the empty status still needs a
        // fallback value here.
        return harness.agent->status().value_or(Node::Status::Running);
    }
    int Updates(const std::string& id) { return harness.Int(id + ".updates"); }
    int Starts(const std::string& id) { return harness.Int(id + ".starts"); }
    int Ends(const std::string& id) { return harness.Int(id + ".ends"); }

    AgentHarness harness;
};

TEST_F(Composites, SequenceFailsAtTheFirstFailureWithoutRunningTheRest) {
    harness.Run(
        Graph({"a", "b", "c"}, Composite("Sequence", {Probe("a"), Probe("b", "Failure"), Probe("c")})));
    EXPECT_EQ(Tick(), Node::Status::Failure);
    EXPECT_EQ(Updates("a"), 1);
    EXPECT_EQ(Updates("b"), 1);
    EXPECT_EQ(Starts("c"), 0);
}

TEST_F(Composites, SequenceSucceedsWhenEveryChildSucceedsInOneTick) {
    harness.Run(Graph({"a", "b"}, Composite("Sequence", {Probe("a"), Probe("b")})));
    EXPECT_EQ(Tick(), Node::Status::Success);
    EXPECT_EQ(Updates("a"), 1);
    EXPECT_EQ(Updates("b"), 1);
    EXPECT_EQ(Ends("b"), 1);
}

TEST_F(Composites, SequenceResumesItsRunningChildOnTheNextTick) {
    harness.Run(
        Graph({"a", "b", "c"}, Composite("Sequence", {Probe("a"), Probe("b", "Success", 2), Probe("c")})));
    // Probe b stays running for two updates. On the third tick it succeeds, and c starts and ends
    // within that same tick.
    EXPECT_EQ(Tick(), Node::Status::Running);
    EXPECT_EQ(Tick(), Node::Status::Running);
    EXPECT_EQ(Starts("c"), 0);
    EXPECT_EQ(Tick(), Node::Status::Success);
    // The first child is not run again while the second one runs.
    EXPECT_EQ(Updates("a"), 1);
    // One start against three updates shows that b was resumed, not started afresh.
    EXPECT_EQ(Starts("b"), 1);
    EXPECT_EQ(Updates("b"), 3);
    EXPECT_EQ(Updates("c"), 1);
}

TEST_F(Composites, SelectorSucceedsAtTheFirstSuccessWithoutRunningTheRest) {
    harness.Run(
        Graph({"a", "b", "c"}, Composite("Selector", {Probe("a", "Failure"), Probe("b"), Probe("c")})));
    EXPECT_EQ(Tick(), Node::Status::Success);
    EXPECT_EQ(Updates("a"), 1);
    EXPECT_EQ(Updates("b"), 1);
    EXPECT_EQ(Starts("c"), 0);
}

TEST_F(Composites, SelectorFailsWhenEveryChildFails) {
    harness.Run(Graph({"a", "b"}, Composite("Selector", {Probe("a", "Failure"), Probe("b", "Failure")})));
    EXPECT_EQ(Tick(), Node::Status::Failure);
    EXPECT_EQ(Updates("a"), 1);
    EXPECT_EQ(Updates("b"), 1);
}

TEST_F(Composites, EmptyCompositesEndAtOnce) {
    // An empty selector has no child that succeeds, so it fails; an empty sequence has none that
    // fails, so it succeeds. The outer sequence passes the selector's failure up.
    harness.Run(Graph({}, Composite("Sequence", {Composite("Selector", {})})));
    EXPECT_EQ(Tick(), Node::Status::Failure);
    harness.Run(Graph({}, Composite("Sequence", {})));
    EXPECT_EQ(Tick(), Node::Status::Success);
}

TEST_F(Composites, RepeatRestartsItsChildOnEachTickAfterItEnds) {
    // Without a Count the repeater keeps running, and a failing child does not stop it. It starts
    // the child once per tick; looping inside one tick would not return with a child that ends at
    // once.
    harness.Run(Graph({"a"}, Json{{"type", "Repeat"}, {"children", {Probe("a", "Failure")}}}));
    for (int tick = 1; tick <= 4; ++tick) {
        EXPECT_EQ(Tick(), Node::Status::Running);
        EXPECT_EQ(Starts("a"), tick);
        EXPECT_EQ(Ends("a"), tick);
    }
}

TEST_F(Composites, RepeatWithACountSucceedsAfterThatManyRuns) {
    harness.Run(Graph(
        {"a"},
        Json{{"type", "Repeat"}, {"fields", {{"Count", 3}}}, {"children", {Probe("a", "Success", 1)}}}));
    std::vector<Node::Status> statuses;
    for (int tick = 0; tick < 6; ++tick)
        statuses.push_back(Tick());
    // Each run takes two ticks; the third run ends on the sixth tick.
    const std::vector<Node::Status> expected{Node::Status::Running, Node::Status::Running,
                                             Node::Status::Running, Node::Status::Running,
                                             Node::Status::Running, Node::Status::Success};
    // Success arrives in the tick in which the third run ends, with no extra tick to notice that
    // the count is reached.
    EXPECT_EQ(statuses, expected);
    EXPECT_EQ(Starts("a"), 3);
}

TEST_F(Composites, RootStartsAgainAfterItEndsWhenTheGraphRepeats) {
    harness.Run(Graph({"a"}, Probe("a")));
    Tick();
    // The first tick ends the root and the second starts it again, so a repeating graph does not
    // count as ended in between.
    Tick();
    EXPECT_EQ(Starts("a"), 2);
    EXPECT_FALSE(harness.agent->isEnded());
}

TEST_F(Composites, GraphThatDoesNotRepeatStopsAfterItsRootEnds) {
    harness.Run(Graph({"a"}, Probe("a"), /*repeat=*/false));
    EXPECT_EQ(Tick(), Node::Status::Success);
    // The graph has ended, so this tick runs nothing and the start count stays at 1.
    harness.agent->Tick();
    EXPECT_EQ(Starts("a"), 1);
    EXPECT_TRUE(harness.agent->isEnded());
    harness.agent->Restart();
    harness.agent->Tick();
    // Reaching 2 shows two things: Restart lets an ended graph run again, and it keeps the
    // variable values, since a reset counter would read 1.
    EXPECT_EQ(Starts("a"), 2);
}

TEST_F(Composites, RestartAbortsTheRunningNodesInnermostToo) {
    harness.Run(Graph({"a"}, Composite("Sequence", {Composite("Selector", {Probe("a", "Success", 5)})})));
    EXPECT_EQ(Tick(), Node::Status::Running);
    EXPECT_EQ(Ends("a"), 0);
    harness.agent->Restart();
    // The abort happens inside Restart, before another tick: OnEnd reaches the probe two levels
    // down although it had not finished.
    EXPECT_EQ(Ends("a"), 1);
    // A restarted graph has no status until it is ticked again.
    EXPECT_FALSE(harness.agent->status().has_value());
    Tick();
    EXPECT_EQ(Starts("a"), 2);
}

} // namespace
