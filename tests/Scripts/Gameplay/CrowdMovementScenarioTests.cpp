/*
 * Runs a spawned leader and its crowd in the test arena and checks where a member stands after one
 * frame. The fixture spawns the pair and stores the world position of the leader's first slot,
 * which the tests compare with the landing point. The cases differ in how far the slot lies from
 * the member and from the navigation mesh.
 */
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/UI/UnitUI.h"
#include "tests/Scripts/Gameplay/ArenaScenario.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

using Engine::Vector3;
using Game::Gameplay::CrowdUnit;
using GameplayTests::ArenaScenario;
using GameplayTests::TestLeader;

namespace {

class CrowdMovement : public ArenaScenario {
protected:
    // A leader of speed 5 at `position` with one member standing at `memberAt`; returns the member after
    // the first frame, in which it got its slot.
    CrowdUnit* MemberOfMovingLeader(const Vector3& position, const Vector3& memberAt) {
        TestLeader* leader = SpawnLeader(position);
        leader->SetSpeed(5.0f);
        Frames(1);
        CrowdUnit* member = SpawnUnit(memberAt);
        leader->AddUnit(*member);
        // Grid slots are offsets from the leader, so this sum is a world position that holds for
        // the place where the leader was spawned.
        slot = position + leader->GridSlots()[0];
        return member;
    }

    static float Flat(const Vector3& a, const Vector3& b) {
        return Vector3::Distance(Vector3(a.x, 0.0f, a.z), Vector3(b.x, 0.0f, b.z));
    }

    Vector3 slot;
};

} // namespace

TEST_F(CrowdMovement, AMemberFartherThanTheTeleportDistanceLandsOnTheNavigationMeshAtItsSlot) {
    CrowdUnit* member = MemberOfMovingLeader(Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 25.0f));
    Frames(1);
    // The member began about 25 units away, so being this close after one frame means a jump, not
    // a walk.
    EXPECT_LT(Flat(member->transform().position(), slot), 0.3f);
    EXPECT_FLOAT_EQ(member->transform().position().y, 0.0f);
}

TEST_F(CrowdMovement, ASlotOffTheMeshSendsTheMemberToTheNearestPointOfTheMesh) {
    // The ground ends at z = 30; the mesh keeps half a unit from its edge.
    CrowdUnit* member = MemberOfMovingLeader(Vector3(0.0f, 0.0f, 33.0f), Vector3(0.0f, 0.0f, 5.0f));
    Frames(1);
    const Vector3 landed = member->transform().position();
    // The ground's edge at 30 less the half unit gives 29.5, while x stays that of the slot.
    EXPECT_NEAR(landed.z, 29.5f, 0.6f);
    EXPECT_NEAR(landed.x, slot.x, 0.6f);
}

TEST_F(CrowdMovement, WithNoMeshWithinTheTeleportDistanceOfItsSlotTheMemberWalks) {
    CrowdUnit* member = MemberOfMovingLeader(Vector3(0.0f, 0.0f, 60.0f), Vector3(0.0f, 0.0f, 5.0f));
    Frames(1);
    const float moved = Flat(member->transform().position(), Vector3(0.0f, 0.0f, 5.0f));
    // Above zero rules out standing still, and the bound of 0.5 below rules out a teleport.
    EXPECT_GT(moved, 0.0f);
    EXPECT_LT(moved, 0.5f);
}

TEST_F(CrowdMovement, AFreeUnitShowsItsWeightOnlyWhenBigAndCanWalkAlongAPathBeforeItStarts) {
    CrowdUnit* plain = SpawnUnit(Vector3(-5.0f, 0.0f, 10.0f));
    CrowdUnit* carried = SpawnUnit(Vector3(5.0f, 0.0f, 10.0f), "Pigeon");
    // Called before the unit's first frame, so the walk state has to survive the unit's start.
    carried->PlayWalkAnimation();
    Frames(2);
    EXPECT_FALSE(plain->GetComponentInChildren<Game::Gameplay::UI::UnitUI>(true)->gameObject().activeSelf());
    const auto* animator = carried->GetComponentInChildren<Engine::Animator>();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash(),
              Engine::Animator::StringToHash("Walk"));
    EXPECT_EQ(plain->transform().position(), Vector3(-5.0f, 0.0f, 10.0f)) << "a free unit does not walk";
}
