/*
 * Exercises agents that walk a baked mesh, mostly in an arena where a wall forces a detour. A test
 * sets a destination, runs frames and then checks position, remaining distance and velocity
 * against figures worked out from the arena's size and the agent's speed. The mesh has to be in
 * the world before a destination is set, because an agent that stands on no mesh refuses it.
 * Further cases cover stopping, warping, a mesh replaced during the walk, and invalid settings.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "tests/engine/navigation/NavigationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace Engine;
using namespace NavigationTests;

namespace {

constexpr double Frame = 0.02;

// Drops the height, since the baked surface may lie slightly above or below the floor it was made
// from.
Vector3 Flat(const Vector3& v) {
    return Vector3(v.x, 0.0f, v.z);
}

// A 20 x 20 floor with a wall across the middle (x = 0, z from -10 to 6): the way from -x to +x goes
// round the wall's end near z = 6.5.
class WalledArena : public ::testing::Test {
protected:
    // The fixture's members are built before this runs, so the mesh is already in the world when
    // the agent is added.
    void SetUp() override {
        SceneManager::CreateScene("Test");
        bot = GameObject::Create("Bot");
        bot->transform().SetPosition(Vector3(-5, 0, 0));
        agent = bot->AddComponent<NavMeshAgent>();
    }

    // Runs frames until the agent has no path (or the frame limit), recording the farthest z reached
    // and whether it ever stood inside the wall.
    int RunUntilArrived(int maxFrames) {
        // Returns the number of frames run, counted from 1, or -1 when the limit is reached first.
        // The farthest z and the wall flag are not reset, so they cover every call made within a
        // test.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            runtime.RunFrames(1, Frame);
            const Vector3 at = bot->transform().position();
            farthestZ = std::max(farthestZ, at.z);
            // The wall is 1 wide and centred on x = 0, hence half a unit to either side, and it
            // ends at z = 6.
            if (std::abs(at.x) < 0.5f && at.z < 6.0f)
                enteredWall = true;
            if (!agent->hasPath())
                return frame;
        }
        return -1;
    }

    // Declared before the mesh so that the runtime exists when the mesh is baked and added, and is
    // destroyed after it.
    EngineRuntime runtime;
    // Centre z = -2 with a depth of 16 gives the wall its span from -10 to 6. It touches the
    // floor's -z edge, which leaves a way round at the +z end only.
    NavMeshDataInstance mesh = BakeAndAdd({Floor(20, 20), Obstacle(Vector3(0, 0, -2), Vector3(1, 2, 16))});
    GameObject* bot = nullptr;
    NavMeshAgent* agent = nullptr;
    // Starts below any z on the floor, so the first frame's position replaces it.
    float farthestZ = -100.0f;
    bool enteredWall = false;
};

TEST_F(WalledArena, AgentWalksRoundTheWallToItsDestination) {
    agent->SetSpeed(5.0f);
    ASSERT_TRUE(agent->SetDestination(Vector3(5, 0, 0)));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    const float planned = agent->remainingDistance();
    // The straight line is 10 long. Going by (0, 6.5) takes two legs of about 8.2, some 16.4 in
    // total, so a length above 16 shows that the plan includes the detour.
    EXPECT_GT(planned, 16.0f);
    EXPECT_EQ(Flat(agent->destination()), Vector3(5, 0, 0));

    const int frames = RunUntilArrived(1000);
    ASSERT_GT(frames, 0) << "never arrived";
    // planned / speed seconds, give or take a frame.
    EXPECT_NEAR(frames * Frame, planned / 5.0f, 2 * Frame);
    EXPECT_FALSE(enteredWall);
    EXPECT_GT(farthestZ, 6.0f);
    EXPECT_NEAR(bot->transform().position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(bot->transform().position().z, 0.0f, 1e-3f);
    EXPECT_NEAR(bot->transform().position().y, 0.0f, 0.2f);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_EQ(Flat(agent->destination()), Vector3(5, 0, 0));

    // Standing still afterwards.
    runtime.RunFrames(5, Frame);
    EXPECT_NEAR(bot->transform().position().x, 5.0f, 1e-3f);
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
}

TEST_F(WalledArena, EachFrameMovesSpeedTimesDeltaAlongThePath) {
    agent->SetSpeed(2.0f);
    agent->SetUpdateRotation(false);
    ASSERT_TRUE(agent->SetDestination(Vector3(-5, 0, 5)));
    const float before = agent->remainingDistance();
    runtime.RunFrames(1, 0.25);
    // Speed 2 for 0.25 s covers 0.5, which takes the agent from z = 0 to z = 0.5.
    EXPECT_NEAR(agent->remainingDistance(), before - 0.5f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(bot->transform().position(), Vector3(-5, 0, 0.5f)), 0.0f, 0.2f);
    EXPECT_NEAR(agent->velocity().Magnitude(), 2.0f, 1e-3f);
    EXPECT_GT(agent->velocity().z, 1.9f);

    // Time scale 0: no movement.
    Time::SetTimeScale(0.0f);
    runtime.RunFrames(3, 0.25);
    EXPECT_NEAR(agent->remainingDistance(), before - 0.5f, 1e-3f);
    // Puts the scale back to normal at the end of the test.
    Time::SetTimeScale(1.0f);
}

TEST_F(WalledArena, AgentTurnsTowardItsTravelAtTheAngularSpeed) {
    agent->SetAngularSpeed(90.0f);
    bot->transform().SetRotation(Quaternion::LookRotation(Vector3(1, 0, 0)));
    ASSERT_TRUE(agent->SetDestination(Vector3(-5, 0, 9)));
    // Two frames make half a second, and at 90 degrees per second that is a turn of 45 of the 90
    // degrees between +x and +z. The next two frames complete it.
    runtime.RunFrames(2, 0.25);
    EXPECT_NEAR(Vector3::Angle(bot->transform().forward(), Vector3(1, 0, 0)), 45.0f, 0.5f);
    EXPECT_GT(bot->transform().forward().z, 0.0f);
    runtime.RunFrames(2, 0.25);
    EXPECT_NEAR(Vector3::Angle(bot->transform().forward(), Vector3(0, 0, 1)), 0.0f, 0.5f);
}

TEST_F(WalledArena, StoppingDistanceStopsShortAndKeepsThePath) {
    agent->SetSpeed(10.0f);
    agent->SetStoppingDistance(2.0f);
    ASSERT_TRUE(agent->SetDestination(Vector3(-5, 0, 8)));
    // Two seconds at speed 10 would cover 20, far more than the 6 needed, so the agent is held by
    // the stopping distance and not by lack of time. It rests at 8 - 2 = 6.
    runtime.RunFrames(100, Frame);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->remainingDistance(), 2.0f, 1e-3f);
    EXPECT_NEAR(bot->transform().position().z, 6.0f, 1e-3f);
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
}

TEST_F(WalledArena, StoppedOrDisabledAgentsStandStill) {
    ASSERT_TRUE(agent->SetDestination(Vector3(-5, 0, 8)));
    agent->SetIsStopped(true);
    runtime.RunFrames(10, Frame);
    EXPECT_NEAR(bot->transform().position().z, 0.0f, 1e-4f);
    EXPECT_TRUE(agent->hasPath());

    // Clears the stop before disabling, so that being disabled is the one thing left holding the
    // agent still.
    agent->SetIsStopped(false);
    agent->SetEnabled(false);
    runtime.RunFrames(10, Frame);
    EXPECT_NEAR(bot->transform().position().z, 0.0f, 1e-4f);
    EXPECT_FALSE(agent->isOnNavMesh());

    agent->SetEnabled(true);
    runtime.RunFrames(10, Frame);
    // The walk resumes without a new destination. Ten frames last 0.2 s, and at the default speed
    // of 3.5 that is about 0.7.
    EXPECT_GT(bot->transform().position().z, 0.5f);
}

TEST_F(WalledArena, AnAgentMovedByOtherCodeReplansFromWhereItStands) {
    agent->SetSpeed(5.0f);
    ASSERT_TRUE(agent->SetDestination(Vector3(5, 0, 0)));
    runtime.RunFrames(10, Frame);
    // Carried to the far side of the wall: the old corners would lead back round the wall.
    bot->transform().SetPosition(Vector3(5, 0, -8));
    runtime.RunFrames(1, Frame);
    // The destination is now 8 away in a straight line and one frame covers 0.1 of it. Keeping the
    // old corners would leave a much longer path.
    EXPECT_LT(agent->remainingDistance(), 8.0f);
    const int frames = RunUntilArrived(200);
    ASSERT_GT(frames, 0);
    // 8 / 5 is 1.6 s, or 80 frames, with three frames of slack.
    EXPECT_NEAR(frames * Frame, 8.0f / 5.0f, 3 * Frame);
    EXPECT_NEAR(bot->transform().position().x, 5.0f, 1e-3f);
}

TEST_F(WalledArena, DestinationInsideTheWallEndsBesideIt) {
    // Nearer the wall's +x face, so the agent walks round to that side.
    ASSERT_TRUE(agent->SetDestination(Vector3(0.2f, 0, 0)));
    // The wall's face is at x = 0.5 and the mesh keeps about another 0.5 away from it, so the
    // nearest reachable point is near x = 1.
    EXPECT_NEAR(agent->destination().x, 1.0f, 0.2f);
    ASSERT_GT(RunUntilArrived(500), 0);
    EXPECT_NEAR(bot->transform().position().x, 1.0f, 0.2f);
    EXPECT_GT(farthestZ, 6.0f);
}

TEST_F(WalledArena, DestinationFarFromTheMeshIsRefused) {
    ASSERT_TRUE(agent->SetDestination(Vector3(-5, 0, 5)));
    EXPECT_FALSE(agent->SetDestination(Vector3(40, 0, 0)));
    // A refused destination also drops the path that the earlier, accepted call had set.
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->SetDestination(Vector3(std::numeric_limits<float>::quiet_NaN(), 0, 0)));
}

TEST_F(WalledArena, WarpPutsTheAgentOnTheMeshAndDropsThePath) {
    ASSERT_TRUE(agent->SetDestination(Vector3(5, 0, 0)));
    ASSERT_TRUE(agent->Warp(Vector3(3, 0.5f, 3)));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(bot->transform().position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(bot->transform().position().y, 0.0f, 0.2f);
    // A warp that finds no mesh near its target leaves the agent where it was, still on the mesh.
    EXPECT_FALSE(agent->Warp(Vector3(30, 0, 0)));
    EXPECT_NEAR(bot->transform().position().x, 3.0f, 1e-4f);
    EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(WalledArena, AnAgentOffTheMeshCannotTakeADestination) {
    auto log = LogCapture::Install();
    bot->transform().SetPosition(Vector3(0, 0, 30));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination(Vector3(5, 0, 0)));
    EXPECT_TRUE(log->Contains(LogType::Error,
                              "\"SetDestination\" can only be called on an active agent that has "
                              "been placed on a NavMesh."));
    runtime.RunFrames(3, Frame);
    // Frames must not pull a stray agent back to the mesh: its position stays exactly as the test
    // set it.
    EXPECT_EQ(bot->transform().position(), Vector3(0, 0, 30));
    log->Uninstall();
}

TEST(NavMeshAgent, WithoutAMeshTheAgentIsNotOnIt) {
    EngineRuntime runtime;
    SceneManager::CreateScene("Test");
    auto log = LogCapture::Install();
    GameObject* bot = GameObject::Create("Bot");
    auto* agent = bot->AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination(Vector3(1, 0, 0)));
    // Exactly one error, from SetDestination. Asking whether the agent is on a mesh logs none.
    EXPECT_EQ(log->Count(LogType::Error), 1);
    runtime.RunFrames(2, Frame);
    EXPECT_EQ(bot->transform().position(), Vector3::Zero());
    log->Uninstall();
}

TEST(NavMeshAgent, AgentFollowsAReplacedMesh) {
    EngineRuntime runtime;
    SceneManager::CreateScene("Test");
    // This handle stays in scope while the walled mesh is added, so the agent has to move over to
    // the newer mesh by itself.
    NavMeshDataInstance open = BakeAndAdd({Floor(20, 20)});
    GameObject* bot = GameObject::Create("Bot");
    bot->transform().SetPosition(Vector3(-5, 0, 0));
    auto* agent = bot->AddComponent<NavMeshAgent>();
    agent->SetSpeed(5.0f);
    ASSERT_TRUE(agent->SetDestination(Vector3(5, 0, 0)));
    runtime.RunFrames(1, Frame);
    // A wall appears across the straight way: the agent plans round it.
    NavMeshDataInstance walled = BakeAndAdd({Floor(20, 20), Obstacle(Vector3(0, 0, -2), Vector3(1, 2, 16))});
    float farthestZ = -100.0f;
    for (int frame = 0; frame < 500 && agent->hasPath(); ++frame) {
        runtime.RunFrames(1, Frame);
        farthestZ = std::max(farthestZ, bot->transform().position().z);
    }
    EXPECT_FALSE(agent->hasPath());
    // Passing z = 6 proves the replanning: the path planned on the open floor ran straight along z
    // = 0.
    EXPECT_GT(farthestZ, 6.0f);
    EXPECT_NEAR(bot->transform().position().x, 5.0f, 1e-3f);
}

TEST(NavMeshAgent, SettersRejectNegativeAndNaN) {
    EngineRuntime runtime;
    SceneManager::CreateScene("Test");
    auto* agent = GameObject::Create("Bot")->AddComponent<NavMeshAgent>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(agent->SetSpeed(-1.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(agent->SetSpeed(nan), ArgumentOutOfRangeException);
    EXPECT_THROW(agent->SetAngularSpeed(-1.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(agent->SetStoppingDistance(nan), ArgumentOutOfRangeException);
    EXPECT_THROW(agent->SetRadius(-0.1f), ArgumentOutOfRangeException);
    EXPECT_THROW(agent->SetHeight(-2.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(agent->Update(-0.1f), ArgumentOutOfRangeException);
    // The rejected calls left the default speed unchanged. Zero, unlike negative values, is
    // accepted below.
    EXPECT_EQ(agent->speed(), 3.5f);
    agent->SetSpeed(0.0f);
    EXPECT_EQ(agent->speed(), 0.0f);
}

} // namespace
