/*
 * Plays out what happens when units, leaders and obstacles touch in the arena. Each test puts its
 * objects within or out of reach of one another, runs frames so that the contacts are reported,
 * and then reads leaders, levels and recorded removals. A crowd's level is one plus the weights of
 * its members, and the comparison of levels decides who takes whom. Pairs meant to touch stand
 * about half a unit apart, and the rest are kept well away so that no other contact interferes.
 */
#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/UI/UnitUI.h"
#include "Scripts/Gameplay/UnitTrigger.h"
#include "tests/Scripts/Gameplay/ArenaScenario.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Ref;
using Engine::Vector3;
using Game::Gameplay::CrowdLeader;
using Game::Gameplay::CrowdUnit;
using Game::Gameplay::UnitTrigger;
using GameplayTests::ArenaScenario;
using GameplayTests::TestLeader;

namespace {

UnitTrigger* TriggerOf(const CrowdUnit& unit) {
    return unit.GetComponentInChildren<UnitTrigger>();
}

// Compares the state on layer 0 by name hash. A unit without an animator counts as not being in
// the state.
bool AnimatorHas(const CrowdUnit& unit, const char* state) {
    const Engine::Animator* animator = unit.GetComponentInChildren<Engine::Animator>();
    return animator != nullptr &&
           animator->GetCurrentAnimatorStateInfo(0).shortNameHash() == Engine::Animator::StringToHash(state);
}

class ContactRules : public ArenaScenario {};

} // namespace

TEST_F(ContactRules, AFreeUnitJoinsTheFirstCrowdThatTouchesItAndStartsMoving) {
    TestLeader* first = SpawnLeader(Vector3(0.0f, 0.0f, 0.0f));
    CrowdUnit* unit = SpawnUnit(Vector3(0.6f, 0.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(unit->Leader(), first);
    EXPECT_EQ(first->Level(), 2);
    EXPECT_FALSE(unit->IsNeutral());
    // The search is passed true because the label's object is expected to be inactive by now.
    EXPECT_FALSE(unit->GetComponentInChildren<Game::Gameplay::UI::UnitUI>(true)->gameObject().activeSelf())
        << "the weight label goes when the unit starts moving";
    // The animator is looked at one frame after the join, when its new state shows.
    Frames(1);
    EXPECT_TRUE(AnimatorHas(*unit, "Move"));

    // A second crowd of the same Level touching the unit now takes nothing.
    TestLeader* second = SpawnLeader(Vector3(1.2f, 0.0f, 0.0f));
    // The member is given before any frame runs. A leader still alone would be demoted on touching
    // the first crowd, and one member also brings both crowds to level 2.
    GiveMembers(*second, 1, Vector3(1.2f, 0.0f, -4.0f));
    Frames(10);
    EXPECT_EQ(unit->Leader(), first);
    EXPECT_EQ(first->UnitCount(), 1);
    EXPECT_EQ(second->UnitCount(), 1);
}

TEST_F(ContactRules, ABigUnitJoinsOnlyACrowdWhoseLevelExceedsItsWeight) {
    TestLeader* leader = SpawnLeader(Vector3(0.0f, 0.0f, 0.0f));
    // Four members of weight 1 make level 5, which equals the big unit's weight, and an equal
    // level is not enough.
    GiveMembers(*leader, 4, Vector3(-3.0f, 0.0f, -6.0f));
    CrowdUnit* big = SpawnUnit(Vector3(1.5f, 0.0f, 0.0f));
    big->SetBig();
    Frames(5);
    ASSERT_EQ(leader->Level(), 5);
    EXPECT_EQ(big->Leader(), nullptr) << "Level 5 does not exceed the weight 5";
    EXPECT_FLOAT_EQ(big->transform().localScale().x, 2.0f);
    EXPECT_EQ(big->GetComponentInChildren<Engine::UI::TextLabel>()->text(), "5")
        << "the label shows the weight";

    // The new member stands far from the big unit and nobody is moved, so the take must come from
    // the contact that already existed.
    GiveMembers(*leader, 1, Vector3(5.0f, 0.0f, -6.0f));
    ASSERT_EQ(leader->Level(), 6);
    Frames(1);
    EXPECT_EQ(big->Leader(), leader) << "the contact that stayed now counts";
    // The level rises by the unit's weight and not by one: 6 + 5 = 11.
    EXPECT_EQ(leader->Level(), 11);
    EXPECT_FALSE(big->GetComponent<Engine::SphereCollider>()->enabled()) << "the big unit's reach is off";
}

TEST_F(ContactRules, CrowdsOfEqualLevelExchangeNothing) {
    TestLeader* left = SpawnLeader(Vector3(-8.0f, 0.0f, 0.0f));
    TestLeader* right = SpawnLeader(Vector3(8.0f, 0.0f, 0.0f));
    // Two pairs of members stand 0.5 apart, one at z = 0 and one at z = 4, while both leaders are
    // about 8 away. The contacts are therefore between members alone.
    std::vector<CrowdUnit*> leftMembers = GiveMembers(*left, 2, Vector3(-0.5f, 0.0f, 0.0f), Vector3(0, 0, 4));
    std::vector<CrowdUnit*> rightMembers =
        GiveMembers(*right, 2, Vector3(0.0f, 0.0f, 0.0f), Vector3(0, 0, 4));
    Frames(15);
    EXPECT_EQ(left->Level(), 3);
    EXPECT_EQ(right->Level(), 3);
    for (CrowdUnit* unit : leftMembers)
        EXPECT_EQ(unit->Leader(), left);
    for (CrowdUnit* unit : rightMembers)
        EXPECT_EQ(unit->Leader(), right);
}

TEST_F(ContactRules, AStrongerCrowdTakesATouchingMemberWhichCannotBeTakenBackDuringTheCoolDown) {
    TestLeader* strong = SpawnLeader(Vector3(-8.0f, 0.0f, 0.0f));
    TestLeader* weak = SpawnLeader(Vector3(8.0f, 0.0f, 0.0f));
    std::vector<CrowdUnit*> strongMembers = GiveMembers(*strong, 7, Vector3(-8.0f, 0.0f, -6.0f));
    std::vector<CrowdUnit*> weakMembers = GiveMembers(*weak, 2, Vector3(8.0f, 0.0f, -6.0f));
    ASSERT_EQ(strong->Level(), 8);
    ASSERT_EQ(weak->Level(), 3);
    // One member of each crowd is brought to the middle, far from both leaders, so that a single
    // pair touches.
    strongMembers[0]->transform().SetPosition(Vector3(0.0f, 0.0f, 0.0f));
    CrowdUnit* taken = weakMembers[0];
    taken->transform().SetPosition(Vector3(0.5f, 0.0f, 0.0f));
    Frames(1);
    ASSERT_EQ(taken->Leader(), strong);
    EXPECT_EQ(strong->Level(), 9);
    EXPECT_EQ(weak->Level(), 2);
    EXPECT_TRUE(taken->IsNeutral()) << "changing crowd does not mark a unit as captured from the wild";
    UnitTrigger* cooling = TriggerOf(*taken);
    // The take starts the wait on the unit's own trigger. Its collider is off meanwhile, which
    // keeps new contacts from being reported.
    EXPECT_GT(cooling->DelayRemain(), 0.4f);
    EXPECT_FALSE(cooling->GetComponent<Engine::Collider>()->enabled());
    EXPECT_EQ(strong->removed.size(), 0u);
    // One entry is recorded per removal, and true means the unit was captured by another crowd.
    EXPECT_EQ(weak->removed, (std::vector<bool>{true}));

    // The weak crowd grows past the strong one and touches the taken unit again at once.
    GiveMembers(*weak, 10, Vector3(-1.0f, 0.0f, 6.0f));
    ASSERT_GT(weak->Level(), strong->Level());
    weakMembers[1]->transform().SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    // With the frame of the take this makes 20 frames of 0.02 s.
    Frames(19); // 0.4 s
    EXPECT_EQ(taken->Leader(), strong) << "still cooling down";
    Frames(11); // 0.62 s
    EXPECT_EQ(taken->Leader(), weak) << "after the cool-down the stronger crowd takes it";
}

TEST_F(ContactRules, ALoneLeaderTouchedByACrowdIsDemotedDefeatedAndJoinsTheWinner) {
    TestLeader* winner = SpawnLeader(Vector3(-8.0f, 0.0f, 0.0f));
    std::vector<CrowdUnit*> members = GiveMembers(*winner, 1, Vector3(0.0f, 0.0f, 0.0f));
    // Without members the loser is at level 1 against the winner's 2.
    TestLeader* loser = SpawnLeader(Vector3(0.5f, 0.0f, 0.0f));
    std::vector<std::string> defeated;
    // The subscription is held in a local so that it lasts for the whole test. It is declared
    // after the list its callback writes to and is therefore destroyed before it.
    Engine::EventSubscription subscription =
        loser->OnDefeated().Subscribe([&](CrowdLeader& who) { defeated.push_back(who.gameObject().name()); });
    Frames(1);

    // A leader carries no CrowdUnit until its demotion adds one to the same object.
    CrowdUnit* demoted = loser->GetComponent<CrowdUnit>();
    ASSERT_NE(demoted, nullptr);
    EXPECT_EQ(defeated, (std::vector<std::string>{loser->gameObject().name()}));
    EXPECT_EQ(demoted->Leader(), winner);
    EXPECT_EQ(winner->UnitCount(), 2);
    // The demoted leader counts as a unit of weight 1: 2 + 1 = 3.
    EXPECT_EQ(winner->Level(), 3);
    EXPECT_EQ(demoted->Type(), Game::Gameplay::UnitType::Corgi) << "the leader's own kind";
    EXPECT_FALSE(loser->enabled()) << "the template's OnDemoted call switches the leader off";
    // The leader's own trigger is kept and changes its role: it now reports the new unit and,
    // through it, the winner.
    UnitTrigger* trigger = loser->GetComponentInChildren<UnitTrigger>();
    EXPECT_FALSE(trigger->IsLeader());
    EXPECT_EQ(trigger->SelfUnit(), demoted);
    EXPECT_EQ(trigger->Leader(), winner);
    Frames(1);
    EXPECT_FALSE(loser->LeaderLabel()->gameObject().activeSelf()) << "a demoted leader's label stays hidden";
    // The two stay close for thirty more frames, which must not raise the defeat a second time.
    Frames(30);
    EXPECT_EQ(defeated.size(), 1u);
    EXPECT_EQ(demoted->Leader(), winner);
}

TEST_F(ContactRules, TwoLoneLeadersTouchingLeaveEachOtherAlone) {
    TestLeader* one = SpawnLeader(Vector3(0.0f, 0.0f, 0.0f));
    TestLeader* two = SpawnLeader(Vector3(0.5f, 0.0f, 0.0f));
    // Ten frames of contact at level 1 against level 1: neither side has a member, so no demotion
    // starts.
    Frames(10);
    EXPECT_EQ(one->GetComponent<CrowdUnit>(), nullptr);
    EXPECT_EQ(two->GetComponent<CrowdUnit>(), nullptr);
    EXPECT_TRUE(one->enabled());
    EXPECT_TRUE(two->enabled());
}

TEST_F(ContactRules, AMemberOfAWeakerCrowdTouchingAStrongerLeaderPassesToItButTheLeaderIsNeverTaken) {
    // The names describe the end of the test. At first this crowd is the lower one, at level 4
    // against 6.
    TestLeader* strong = SpawnLeader(Vector3(0.0f, 0.0f, 0.0f));
    GiveMembers(*strong, 3, Vector3(-2.0f, 0.0f, -6.0f));
    TestLeader* weak = SpawnLeader(Vector3(8.0f, 0.0f, 0.0f));
    std::vector<CrowdUnit*> weakMembers = GiveMembers(*weak, 5, Vector3(6.0f, 0.0f, -6.0f));
    ASSERT_EQ(strong->Level(), 4);
    ASSERT_EQ(weak->Level(), 6);
    // The weak leader's member touches the strong crowd's leader: nothing passes, the member's crowd is
    // the stronger one and a leader with members is never taken.
    weakMembers[0]->transform().SetPosition(Vector3(0.5f, 0.0f, 0.0f));
    Frames(5);
    EXPECT_EQ(weakMembers[0]->Leader(), weak);
    EXPECT_TRUE(strong->enabled());
    EXPECT_EQ(strong->GetComponent<CrowdUnit>(), nullptr);

    // Now the other way round: the crowd at the leader grows stronger.
    GiveMembers(*strong, 3, Vector3(-4.0f, 0.0f, -8.0f));
    ASSERT_EQ(strong->Level(), 7);
    Frames(1);
    EXPECT_EQ(weakMembers[0]->Leader(), strong);
    EXPECT_EQ(weak->Level(), 6 - 1);
}

TEST_F(ContactRules, AnObstacleDestroysMembersButNeverFreeUnitsOrLeaders) {
    // The leader, the first member and the free unit all stand 1.4 from the point (20, 0, 0), so
    // distance cannot explain why just the member is destroyed. The second member, at z = 4, is
    // out of reach and survives.
    TestLeader* leader = SpawnLeader(Vector3(20.0f, 0.0f, 1.4f));
    std::vector<CrowdUnit*> members = GiveMembers(*leader, 2, Vector3(18.6f, 0.0f, 0.0f), Vector3(0, 0, 4));
    CrowdUnit* free = SpawnUnit(Vector3(21.4f, 0.0f, 0.0f));
    // A Ref turns false once its object is destroyed, while the raw pointer in the list would be
    // left dangling.
    const Ref<CrowdUnit> member(members[0]);
    Frames(1);
    EXPECT_FALSE(member) << "destroyed at the end of the frame of the contact";
    EXPECT_EQ(leader->UnitCount(), 1);
    EXPECT_EQ(leader->removed, (std::vector<bool>{false})) << "removed as not captured";
    Frames(5);
    EXPECT_TRUE(free->IsAlive());
    EXPECT_EQ(free->Leader(), nullptr);
    EXPECT_TRUE(leader->IsAlive());
    EXPECT_TRUE(leader->enabled());
    EXPECT_EQ(leader->UnitCount(), 1);
}

TEST_F(ContactRules, TheCatCarrierPlaysItsCatchWhenItTakesAUnit) {
    Engine::GameObject* carrier = Engine::GameObject::Find("CatCarrier");
    ASSERT_NE(carrier, nullptr);
    auto* animator = carrier->GetComponent<Engine::Animator>();
    TestLeader* leader = SpawnLeader(Vector3(-14.0f, 0.0f, 0.0f));
    // The member stands 4.6 away from its leader, so it meets the carrier alone.
    std::vector<CrowdUnit*> members = GiveMembers(*leader, 1, Vector3(-18.6f, 0.0f, 0.0f));
    const Ref<CrowdUnit> member(members[0]);
    // The second frame gives the animator time to enter its state after the catch.
    Frames(2);
    EXPECT_FALSE(member);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash(),
              Engine::Animator::StringToHash("Catch"));
}
