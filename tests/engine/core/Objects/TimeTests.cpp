/*
 * Checks how frame time becomes scaled time, unscaled time and fixed steps. Each test constructs
 * its own runtime and feeds it chosen frame lengths, so the results do not depend on the real
 * clock.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

struct FixedCounter : MonoBehaviour {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

} // namespace

TEST(Time, ScaleZeroStopsScaledTimeAndFixedStepsButNotUnscaledTime) {
    EngineRuntime runtime;
    SceneManager::CreateScene("Test");
    auto* counter = GameObject::Create("Host")->AddComponent<FixedCounter>();

    runtime.RunFrames(10, 0.02);
    EXPECT_EQ(counter->steps, 10);
    EXPECT_NEAR(Time::time(), 0.2, 1e-6);

    // Ten more frames add 0.2 seconds to unscaled time only, making 0.4, while the step count
    // stays at 10.
    Time::SetTimeScale(0.0f);
    runtime.RunFrames(10, 0.02);
    EXPECT_EQ(counter->steps, 10);
    EXPECT_NEAR(Time::time(), 0.2, 1e-6);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledTime(), 0.4, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.4, 1e-6);
    EXPECT_EQ(Time::frameCount(), 20);

    Time::SetTimeScale(2.0f);
    // Five frames of 0.02 at double speed are 0.2 scaled seconds, hence ten more steps.
    runtime.RunFrames(5, 0.02);
    EXPECT_EQ(counter->steps, 20);
    EXPECT_NEAR(Time::time(), 0.4, 1e-6);
}

TEST(Time, LongStallCountsAsAtMostTheMaximumDelta) {
    EngineRuntime runtime;
    runtime.RunFrames(1, 5.0);
    // The delta is capped, but real time below still counts the full five seconds.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::maximumDeltaTime());
    EXPECT_NEAR(Time::realtimeSinceStartup(), 5.0, 1e-9);
}

TEST(Time, NegativeTimeScaleIsRefused) {
    EngineRuntime runtime;
    EXPECT_THROW(Time::SetTimeScale(-1.0f), ArgumentOutOfRangeException);
}
