/*
 * Steps single crowd units by hand and checks how one frame moves, turns, scales or captures them.
 * The fixture builds a bare scene with a leader that serves only as the unit's owner, and the
 * leader and units share one default settings object. StepToward sets leader and target, runs a
 * frame and measures the move, so expected distances follow from speed, factor and frame length.
 * Log output goes to a recorder so that reported errors can be counted.
 */
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "tests/Scripts/Gameplay/LogRecorder.h"
#include "tests/Scripts/Gameplay/TestLeader.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Engine::GameObject;
using Engine::Vector3;
using Game::Gameplay::CrowdUnit;
using Game::Gameplay::GameplaySettings;
using GameplayTests::TestLeader;

namespace {

constexpr double Frame = 0.02;

// Units on their own, driven by hand: the unit's leader is set but the leader does not place it, so each
// test gives the target itself. No navigation mesh is loaded.
class CrowdUnitTest : public ::testing::Test {
protected:
    // The scene has to exist before the leader is created in it, and the recorder is in place
    // before any unit can log.
    void SetUp() override {
        Engine::SceneManager::CreateScene("Units");
        Engine::Debug::SetLogHandler(log);
        leader = GameObject::Create("Leader")->AddComponent<TestLeader>();
        leader->Construct(settings, nullptr);
    }
    // The handler is set through a static call, so without this reset it would stay in place after
    // the fixture is gone.
    void TearDown() override { Engine::Debug::ResetLogHandler(); }

    // Does by hand what the container does in a real scene: Construct passes the settings in
    // before the first frame. The object gets no animator, which the last test relies on.
    CrowdUnit* MakeUnit(const Vector3& position) {
        GameObject* object = GameObject::Create("Unit");
        object->transform().SetPosition(position);
        object->AddComponent<Engine::CharacterController>();
        CrowdUnit* unit = object->AddComponent<CrowdUnit>();
        unit->Construct(settings);
        return unit;
    }

    // One frame of a member told to go to `target` at `speed`; returns how far it moved.
    float StepToward(CrowdUnit& unit, const Vector3& target, float speed) {
        // Set again on every step, so giving a unit the leader it already has must not disturb its
        // movement.
        unit.SetLeader(leader);
        unit.SetTargetPosition(target, speed);
        const Vector3 before = unit.transform().position();
        runtime.RunFrames(1, Frame);
        return Vector3::Distance(before, unit.transform().position());
    }

    // Declared first, so it is constructed before the other fields and destroyed after them.
    Engine::EngineRuntime runtime;
    std::shared_ptr<GameplayTests::LogRecorder> log = std::make_shared<GameplayTests::LogRecorder>();
    std::shared_ptr<GameplaySettings> settings = std::make_shared<GameplaySettings>();
    TestLeader* leader = nullptr;
};

} // namespace

TEST_F(CrowdUnitTest, AMemberSpeedsUpWithItsDistanceFromTheSlotUpToOneAndAHalfTimes) {
    const struct {
        float distance;
        // The factor rises linearly from 1 at the default speed-up distance of 0.1 to 1.5 at the
        // teleport distance of 15. At 7.55 that is (7.55 - 0.1) / 14.9 = 0.5 of the way, so 1.25,
        // and a speed of 2 moves 2 * 1.25 * 0.02 = 0.05 in the frame.
        float factor;
    } cases[] = {{0.08f, 1.0f}, {0.1f, 1.0f}, {7.55f, 1.25f}, {15.0f, 1.5f}, {40.0f, 1.5f}};
    for (const auto& c : cases) {
        CrowdUnit* unit = MakeUnit(Vector3(0.0f, 0.0f, 0.0f));
        const float moved = StepToward(*unit, Vector3(c.distance, 0.0f, 0.0f), 2.0f);
        EXPECT_NEAR(moved, 2.0f * c.factor * static_cast<float>(Frame), 1e-4f) << "distance " << c.distance;
        EXPECT_NEAR(unit->transform().position().z, 0.0f, 1e-5f);
        // The next case starts at the origin too, where a leftover unit's character controller
        // could get in its way.
        GameObject::DestroyImmediate(&unit->gameObject());
    }
}

TEST_F(CrowdUnitTest, AMemberStopsOnItsTargetInsteadOfOvershooting) {
    CrowdUnit* unit = MakeUnit(Vector3(1.0f, 0.0f, 1.0f));
    // The target is 0.05 away but a frame at speed 10 covers at least 0.2, so an unlimited step
    // would end near 1.2.
    StepToward(*unit, Vector3(1.05f, 0.0f, 1.0f), 10.0f);
    EXPECT_NEAR(unit->transform().position().x, 1.05f, 1e-4f);
    // The unit now stands on its target, so this step checks that a distance of about zero gives
    // no jump or invalid direction.
    StepToward(*unit, Vector3(1.05f, 0.0f, 1.0f), 10.0f);
    EXPECT_NEAR(unit->transform().position().x, 1.05f, 1e-4f);
}

TEST_F(CrowdUnitTest, AMemberWalksInTheHorizontalPlaneAndTurnsToItsHeading) {
    CrowdUnit* unit = MakeUnit(Vector3(0.0f, 0.0f, 0.0f));
    // Repeated frames give the unit time to turn round. A forward z below -0.95 leaves it at most
    // about 18 degrees off its heading.
    for (int i = 0; i < 40; ++i)
        StepToward(*unit, Vector3(0.0f, 5.0f, -10.0f), 1.0f);
    EXPECT_NEAR(unit->transform().position().y, 0.0f, 1e-4f) << "the target's height is ignored";
    EXPECT_LT(unit->transform().position().z, -0.5f);
    EXPECT_LT(unit->transform().forward().z, -0.95f) << "it faces where it walks";
}

TEST_F(CrowdUnitTest, WithoutANavigationMeshNearItsSlotAFarMemberKeepsWalking) {
    CrowdUnit* unit = MakeUnit(Vector3(0.0f, 0.0f, 0.0f));
    // 30 is beyond the teleport distance of 15, but with no mesh to land on the unit walks at the
    // capped factor: 2 * 1.5 * 0.02 = 0.06.
    const float moved = StepToward(*unit, Vector3(30.0f, 0.0f, 0.0f), 2.0f);
    EXPECT_NEAR(moved, 2.0f * 1.5f * static_cast<float>(Frame), 1e-4f);
}

TEST_F(CrowdUnitTest, AFreeUnitOrOneWithoutATargetStaysWhereItIs) {
    CrowdUnit* free = MakeUnit(Vector3(0.0f, 0.0f, 0.0f));
    // A target without a leader here, and a leader without a target below: movement needs both.
    free->SetTargetPosition(Vector3(5.0f, 0.0f, 0.0f), 3.0f);
    CrowdUnit* waiting = MakeUnit(Vector3(3.0f, 0.0f, 0.0f));
    waiting->SetLeader(leader);
    runtime.RunFrames(5, Frame);
    EXPECT_EQ(free->transform().position(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(waiting->transform().position(), Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_FALSE(waiting->HasTargetPosition());
}

TEST_F(CrowdUnitTest, ABigUnitWeighsTheSettingsBigUnitWeightAndGrowsAtStart) {
    // Both values differ from the defaults of 5 and 2, so the checks show that the settings are
    // really read.
    settings->SetBigUnitWeight(7);
    settings->SetBigUnitScaleFactor(3.0f);
    CrowdUnit* big = MakeUnit(Vector3(0.0f, 0.0f, 0.0f));
    big->SetBig();
    CrowdUnit* plain = MakeUnit(Vector3(4.0f, 0.0f, 0.0f));
    runtime.RunFrames(1, Frame);
    EXPECT_EQ(big->Weight(), 7);
    EXPECT_EQ(plain->Weight(), 1);
    EXPECT_EQ(big->transform().localScale(), Vector3(3.0f, 3.0f, 3.0f));
    EXPECT_EQ(plain->transform().localScale(), Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(CrowdUnitTest, StartingToMoveWithoutAnAnimatorIsReportedAndStillCapturesTheUnit) {
    CrowdUnit* unit = MakeUnit(Vector3(0.0f, 0.0f, 0.0f));
    runtime.RunFrames(1, Frame);
    unit->StartMovement();
    EXPECT_FALSE(unit->IsNeutral());
    // Stops the test here if nothing was logged, since the next line indexes the first error.
    ASSERT_EQ(log->errors.size(), 1u);
    EXPECT_NE(log->errors[0].find("no animator"), std::string::npos) << log->errors[0];
    unit->PlayWalkAnimation();
    EXPECT_EQ(log->errors.size(), 1u) << "walking without an animator is simply nothing";
}
