/*
 * Checks that a spinner turns about Y at its set speed, keeps its starting X and Z tilt and holds
 * its angle within one turn. Tests build a spinner, run quarter-second frames and compare both the
 * stored angle and the actual transform rotation.
 */
#include "Scripts/Gameplay/Boosters/InfiniteYRotator.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Quaternion;
using Game::Gameplay::Boosters::InfiniteYRotator;

namespace {

constexpr double Frame = 0.25;

class InfiniteYRotatorTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::SceneManager::CreateScene("Spin"); }

    InfiniteYRotator* MakeSpinner(float x, float y, float z, float speed = 90.0f) {
        GameObject* object = GameObject::Create("Pickup");
        // The object stays inactive until rotation and speed are set, because the spinner takes
        // its starting angles when it awakes; activated earlier, it would miss the tilt.
        object->SetActive(false);
        object->transform().SetRotation(Quaternion::Euler(x, y, z));
        auto* spinner = object->AddComponent<InfiniteYRotator>();
        spinner->SetRotationSpeed(speed);
        object->SetActive(true);
        return spinner;
    }

    static void ExpectRotation(const InfiniteYRotator& spinner, float x, float y, float z) {
        // Compares the angle between two rotations, since different Euler triples, such as -90 and
        // 270 degrees, can describe the same one.
        EXPECT_LT(Quaternion::Angle(spinner.transform().rotation(), Quaternion::Euler(x, y, z)), 0.01f)
            << "expected (" << x << ", " << y << ", " << z << ")";
    }

    Engine::EngineRuntime runtime;
};

TEST_F(InfiniteYRotatorTest, SpinsAboutYByItsSpeedKeepingTheTiltItAwokeWith) {
    InfiniteYRotator* spinner = MakeSpinner(15.0f, 30.0f, 5.0f);
    EXPECT_NEAR(spinner->InitialX(), 15.0f, 1e-3f);
    EXPECT_NEAR(spinner->CurrentY(), 30.0f, 1e-3f);
    EXPECT_NEAR(spinner->InitialZ(), 5.0f, 1e-3f);

    // Four frames are one second, or 90 degrees: 30 + 90 = 120, then 210, then 210 + 180 = 390
    // wraps to 30, and six frames add 135 to give 165.
    const struct {
        int frames;
        float y;
    } timeline[] = {{4, 120.0f}, {4, 210.0f}, {8, 30.0f}, {6, 165.0f}};
    for (const auto& step : timeline) {
        runtime.RunFrames(step.frames, Frame);
        EXPECT_NEAR(spinner->CurrentY(), step.y, 1e-3f);
        ExpectRotation(*spinner, 15.0f, step.y, 5.0f);
    }
}

TEST_F(InfiniteYRotatorTest, NegativeAnglesAreReadAsPositiveAndBackwardSpinsStayInOneTurn) {
    InfiniteYRotator* spinner = MakeSpinner(-10.0f, -45.0f, 0.0f, -90.0f);
    EXPECT_NEAR(spinner->InitialX(), 350.0f, 1e-3f);
    EXPECT_NEAR(spinner->CurrentY(), 315.0f, 1e-3f);

    // Sixteen frames turn -360 degrees, back to 315; two more turn -45, giving 270, the same
    // heading as -90.
    runtime.RunFrames(16, Frame);
    EXPECT_NEAR(spinner->CurrentY(), 315.0f, 1e-3f);
    runtime.RunFrames(2, Frame);
    EXPECT_NEAR(spinner->CurrentY(), 270.0f, 1e-3f);
    ExpectRotation(*spinner, -10.0f, -90.0f, 0.0f);
}

TEST_F(InfiniteYRotatorTest, StandsStillWhileGameTimeIsStopped) {
    InfiniteYRotator* spinner = MakeSpinner(0.0f, 0.0f, 0.0f);
    Engine::Time::SetTimeScale(0.0f);
    runtime.RunFrames(8, Frame);
    EXPECT_NEAR(spinner->CurrentY(), 0.0f, 1e-3f);
    Engine::Time::SetTimeScale(1.0f);
    // The first frame after the stop adds just its own 0.25 s, 22.5 degrees, with no catching up
    // for the eight stopped frames.
    runtime.RunFrames(1, Frame);
    EXPECT_NEAR(spinner->CurrentY(), 22.5f, 1e-3f);
}

} // namespace
