/*
 * Checks when a Wait node ends, measured in scaled game time. The fixture starts a sequence of a
 * wait and a probe, and the probe's update count stays 0 until the wait is over. The frame that
 * starts the wait adds nothing to its elapsed time, so a wait of 1 s needs one frame more than the
 * deltas alone suggest.
 */
#include "engine/behavior/Node.h"
#include "engine/core/Time.h"
#include "tests/engine/behavior/BehaviorTestSupport.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace BehaviorTests;

namespace {

// Wait, then a probe counting into "after.updates": the probe runs once the wait is over.
const char* const WaitThenProbe = R"({
  "repeat": false,
  "variables": [{"name": "Delay", "type": "float", "value": 1.0},
                {"name": "after.updates", "type": "int"}],
  "root": {"type": "Sequence", "children": [
    {"type": "Wait", "fields": {"Duration": {"variable": "Delay"}}},
    {"type": "Probe", "fields": {"Updates": {"variable": "after.updates"}}}]}
})";

class Waiting : public ::testing::Test {
protected:
    void SetUp() override { harness.Run(WaitThenProbe); }
    int After() { return harness.Int("after.updates"); }

    AgentHarness harness;
};

TEST_F(Waiting, EndsOnceItsDurationOfGameTimeHasPassed) {
    // The wait starts in the first frame; four more frames of 0.25 s make a second.
    harness.runtime.RunFrames(4, 0.25);
    EXPECT_EQ(After(), 0);
    EXPECT_EQ(harness.agent->status(), Node::Status::Running);
    harness.runtime.RunFrames(1, 0.25);
    EXPECT_EQ(After(), 1);
    EXPECT_EQ(harness.agent->status(), Node::Status::Success);
}

TEST_F(Waiting, FrameDeltasThatAddUpToAHairUnderTheDurationStillEndIt) {
    // The first frame starts the wait and nine deltas follow. The eleventh frame adds the tenth
    // delta, and ten times 0.1 summed in doubles is 0.9999999999999999, so a strict comparison
    // with 1 would need another frame.
    harness.runtime.RunFrames(10, 0.1);
    EXPECT_EQ(After(), 0);
    harness.runtime.RunFrames(1, 0.1);
    EXPECT_EQ(After(), 1);
}

TEST_F(Waiting, StandsStillWhileTheTimeScaleIsZero) {
    // One starting frame and two deltas leave 0.5 s on the clock. The 100 stopped frames add
    // nothing, so two more frames of 0.25 s are needed.
    harness.runtime.RunFrames(3, 0.25);
    Time::SetTimeScale(0.0f);
    harness.runtime.RunFrames(100, 0.25);
    EXPECT_EQ(After(), 0);
    Time::SetTimeScale(1.0f);
    harness.runtime.RunFrames(1, 0.25);
    EXPECT_EQ(After(), 0);
    harness.runtime.RunFrames(1, 0.25);
    EXPECT_EQ(After(), 1);
}

TEST_F(Waiting, FollowsTheScaledTime) {
    Time::SetTimeScale(2.0f);
    // At scale 2 a frame counts as 0.5 s: the start, then 0.5, then 1.0 in the third frame.
    harness.runtime.RunFrames(2, 0.25);
    EXPECT_EQ(After(), 0);
    harness.runtime.RunFrames(1, 0.25);
    EXPECT_EQ(After(), 1);
}

TEST_F(Waiting, ReadsItsDurationFromTheBlackboardWhenItStarts) {
    // The graph is already set, but no frame has run, so the wait has not read "Delay" yet. A zero
    // duration ends in the frame that starts it.
    ASSERT_TRUE(harness.agent->SetVariableValue("Delay", 0.0f));
    harness.runtime.RunFrames(1, 0.25);
    EXPECT_EQ(After(), 1);
}

} // namespace
