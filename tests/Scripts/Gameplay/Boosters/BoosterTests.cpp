/*
 * Checks who gets a speed boost from a pickup, and how often. The fixture puts one trigger sphere
 * into a fresh scene, subscribes to its use event and builds leaders and units around it. The
 * tests then either pass a collider straight to OnTriggerEnter or move units and let the runtime
 * step the physics. Results are read on two sides: the boosts a CountingLeader stored and the
 * pickups gathered in raised. Neither list is cleared within a test, so expected sizes are running
 * totals.
 */
#include "Scripts/Gameplay/Boosters/Booster.h"
#include "Scripts/Gameplay/Boosters/SpeedBooster.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "tests/Scripts/Gameplay/Boosters/CountingLeader.h"
#include "tests/Scripts/Gameplay/LogRecorder.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using BoosterTests::CountingLeader;
using Engine::GameObject;
using Engine::Vector3;
using Game::Gameplay::CrowdUnit;
using Game::Gameplay::GameplaySettings;
using Game::Gameplay::Boosters::Booster;
using Game::Gameplay::Boosters::SpeedBooster;

namespace {

constexpr double Step = 0.02;

// A pickup and crowds built in code; contacts either handed to the pickup directly or found by the
// physics world (one step per frame).
class BoosterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::CreateScene("Boosters");
        Engine::Debug::SetLogHandler(log);
        GameObject* object = GameObject::Create("Pickup");
        auto* trigger = object->AddComponent<Engine::SphereCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetRadius(1.0f);
        pickup = object->AddComponent<SpeedBooster>();
        pickup->Construct(settings);
        // The subscription is kept in a member so that it lasts as long as the fixture, whose
        // raised list the handler writes to through this.
        used = pickup->OnUsed().Subscribe([this](Booster& booster) { raised.push_back(&booster); });
    }
    void TearDown() override {
        // GoogleTest evaluates the streamed message only when the expectation fails, so front() is
        // not called on an empty list.
        EXPECT_TRUE(log->exceptions.empty()) << log->exceptions.front();
        Engine::Debug::ResetLogHandler();
    }

    // The default position keeps a leader 30 units from the pickup, whose sphere has radius 1, so
    // in the physics test contacts come from the units alone.
    CountingLeader* MakeLeader(const std::string& name, const Vector3& position = Vector3(30, 0, 0)) {
        GameObject* object = GameObject::Create(name);
        object->SetTag("Unit");
        object->transform().SetPosition(position);
        object->AddComponent<Engine::CharacterController>();
        auto* leader = object->AddComponent<CountingLeader>();
        leader->Construct(settings, nullptr);
        return leader;
    }
    // The unit belongs to no crowd until a test passes it to AddUnit.
    CrowdUnit* MakeUnit(const Vector3& position, const std::string& tag = "Unit") {
        GameObject* object = GameObject::Create("Unit");
        object->SetTag(tag);
        object->transform().SetPosition(position);
        object->AddComponent<Engine::CharacterController>();
        auto* unit = object->AddComponent<CrowdUnit>();
        unit->Construct(settings);
        return unit;
    }
    // The component's object must have a collider, since the result is dereferenced unchecked. For
    // objects from MakeLeader and MakeUnit it is the CharacterController.
    static Engine::Collider& ColliderOf(Engine::Component& component) {
        return *component.GetComponent<Engine::Collider>();
    }

    // Declared first and so destroyed last: the subscription and the shared log and settings are
    // released while the runtime still exists.
    Engine::EngineRuntime runtime;
    std::shared_ptr<GameplayTests::LogRecorder> log = std::make_shared<GameplayTests::LogRecorder>();
    std::shared_ptr<GameplaySettings> settings = std::make_shared<GameplaySettings>();
    SpeedBooster* pickup = nullptr;
    Engine::EventSubscription used;
    std::vector<Booster*> raised;
};

TEST_F(BoosterTest, AMemberBoostsItsOwnLeaderWithTheSettingsSpeedBoost) {
    CountingLeader* leader = MakeLeader("Leader");
    CrowdUnit* member = MakeUnit(Vector3(0, 0, 0));
    leader->AddUnit(*member);

    // Calling the handler directly needs no frame, so the boost must have reached the leader by
    // the time the call returns.
    pickup->OnTriggerEnter(ColliderOf(*member));

    ASSERT_EQ(leader->boosts.size(), 1u);
    // 1.5 and 5 are what a default-constructed GameplaySettings supplies; the fixture overrides
    // neither.
    EXPECT_FLOAT_EQ(leader->boosts[0].multiplier, 1.5f);
    EXPECT_FLOAT_EQ(leader->boosts[0].duration, 5.0f);
    EXPECT_FLOAT_EQ(leader->SpeedMultiplier(), 1.5f);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], pickup);
}

TEST_F(BoosterTest, ALeaderRunningIntoAPickupBoostsItself) {
    CountingLeader* leader = MakeLeader("Leader");

    pickup->OnTriggerEnter(ColliderOf(*leader));

    EXPECT_EQ(leader->boosts.size(), 1u);
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(BoosterTest, FreeUnitsUntaggedCollidersAndStrangersTakeNothing) {
    CountingLeader* leader = MakeLeader("Leader");
    CrowdUnit* free = MakeUnit(Vector3(0, 0, 0));
    CrowdUnit* untaggedMember = MakeUnit(Vector3(0, 0, 0), "Untagged");
    leader->AddUnit(*untaggedMember);
    GameObject* stranger = GameObject::Create("Stranger");
    stranger->SetTag("Unit");
    stranger->AddComponent<Engine::SphereCollider>();
    GameObject* untaggedLeader = GameObject::Create("UntaggedLeader");
    untaggedLeader->AddComponent<Engine::SphereCollider>();
    untaggedLeader->AddComponent<CountingLeader>()->Construct(settings, nullptr);

    // Each collider fails on a different ground: the free unit has the tag but no leader, the
    // member has a leader but the wrong tag, the stranger has the tag but neither component, and
    // the last is a leader without the tag.
    const struct {
        const char* what;
        Engine::Collider* collider;
    } cases[] = {
        {"a free unit", &ColliderOf(*free)},
        {"a member's untagged collider", &ColliderOf(*untaggedMember)},
        {"a tagged object that is neither unit nor leader", stranger->GetComponent<Engine::Collider>()},
        {"an untagged leader", untaggedLeader->GetComponent<Engine::Collider>()}};
    for (const auto& c : cases) {
        pickup->OnTriggerEnter(*c.collider);
        // Since raised accumulates, one wrong boost also fails the cases after it; the first
        // reported name is the culprit.
        EXPECT_TRUE(raised.empty()) << c.what;
    }
    EXPECT_TRUE(leader->boosts.empty());
    EXPECT_TRUE(untaggedLeader->GetComponent<CountingLeader>()->boosts.empty());
}

TEST_F(BoosterTest, ADemotedLeaderNowAMemberBoostsTheCrowdItJoined) {
    CountingLeader* winner = MakeLeader("Winner");
    CountingLeader* loser = MakeLeader("Loser", Vector3(0, 0, 0));
    // One object now carries both a leader and a unit component. Membership must win over its own
    // leader component, or the loser would boost itself.
    CrowdUnit* demoted = loser->gameObject().AddComponent<CrowdUnit>();
    demoted->Construct(settings);
    winner->AddUnit(*demoted);

    pickup->OnTriggerEnter(ColliderOf(*loser));

    EXPECT_EQ(winner->boosts.size(), 1u);
    EXPECT_TRUE(loser->boosts.empty());
}

TEST_F(BoosterTest, ThePhysicsWorldBoostsOnEnteringOnlyAndTwoUnitsOfOneStepBothBoost) {
    CountingLeader* leader = MakeLeader("Leader");
    CrowdUnit* first = MakeUnit(Vector3(0, 0, 10));
    CrowdUnit* second = MakeUnit(Vector3(0, 0, -10));
    leader->AddUnit(*first);
    leader->AddUnit(*second);
    // Frames with both units 10 away set a baseline without contact, so the moves below count as
    // entering.
    runtime.RunFrames(2, Step);
    ASSERT_TRUE(leader->boosts.empty());

    first->transform().SetPosition(Vector3(0.5f, 0, 0));
    second->transform().SetPosition(Vector3(-0.5f, 0, 0));
    runtime.RunFrames(1, Step);
    // The first unit's contact must not use up the pickup, or the second unit in the same step
    // would get nothing.
    EXPECT_EQ(leader->boosts.size(), 2u) << "both units entered in one step";
    EXPECT_EQ(raised.size(), 2u);

    runtime.RunFrames(10, Step);
    EXPECT_EQ(leader->boosts.size(), 2u) << "staying in contact boosts no more";

    // One frame outside the sphere ends the contact; without it the move back would be staying,
    // not entering, and the total would remain 2.
    first->transform().SetPosition(Vector3(0, 0, 10));
    runtime.RunFrames(1, Step);
    first->transform().SetPosition(Vector3(0.5f, 0, 0));
    runtime.RunFrames(1, Step);
    EXPECT_EQ(leader->boosts.size(), 3u) << "a pickup nobody removes boosts every new contact";
}

} // namespace
