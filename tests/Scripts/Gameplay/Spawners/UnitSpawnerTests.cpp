/*
 * Checks when a unit spawner makes a unit, where it puts it, and when it makes the next one. A
 * spawner starts on the first frame after its creation, so each test configures it first and then
 * runs frames. Capturing or destroying the current unit starts the delay, and the two frame
 * constants step to just before and just after its end. Until a replacement is made, the spawner
 * goes on reporting a captured unit as its own.
 */
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/Spawners/UnitSpawner.h"
#include "tests/Scripts/Gameplay/Spawners/SpawnerScenario.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace GameplayTests {
namespace {

using Game::Gameplay::CrowdUnit;
using Game::Gameplay::UnitSpawner;

// One frame is 0.02 s: 340 frames are 6.8 s, 20 more reach 7.2 s.
constexpr int FramesBeforeDelay = 340;
// Counted on top of FramesBeforeDelay, so that together they pass a 7 s delay by 0.2 s.
constexpr int FramesPastDelay = 20;

using UnitSpawnerScenario = SpawnerScenario;

TEST_F(UnitSpawnerScenario, StartSpawnsOneFreeUnitUnderTheSpawner) {
    UnitSpawner* spawner = MakeUnitSpawner(Engine::Vector3(8.0f, 0.0f, 8.0f), UnitSpawner::DefaultSpawnDelay);
    EXPECT_EQ(spawner->Unit(), nullptr);
    Frames(1);

    CrowdUnit* unit = spawner->Unit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->transform().parent(), &spawner->transform());
    EXPECT_LT(Engine::Vector3::Distance(unit->transform().position(), spawner->transform().position()),
              1e-3f);
    EXPECT_TRUE(unit->IsNeutral());
    EXPECT_EQ(unit->Leader(), nullptr);
    EXPECT_FALSE(unit->IsBig());
    // 360 frames are 7.2 s, longer than the delay of 7 s used elsewhere here, and yet the unit
    // stays because nobody took it.
    Frames(FramesBeforeDelay + FramesPastDelay);
    EXPECT_EQ(spawner->Unit(), unit) << "a free unit is never replaced";
}

// Captured at t or destroyed at t (the zone does that), the last unit is followed by a new free unit at
// t + 7 s of game time, not earlier; a captured unit is left where it stands.
TEST_F(UnitSpawnerScenario, ACapturedOrDestroyedUnitIsReplacedAfterTheDelay) {
    UnitSpawner* captured = MakeUnitSpawner(Engine::Vector3(8.0f, 0.0f, 8.0f), 7.0f);
    UnitSpawner* destroyed = MakeUnitSpawner(Engine::Vector3(-8.0f, 0.0f, 8.0f), 7.0f, "Corgi");
    Frames(1);
    CrowdUnit* first = captured->Unit();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(destroyed->Unit(), nullptr);

    // The crowd stands well away, so that it does not take the next unit on the spot.
    TestLeader* leader = SpawnLeader(Engine::Vector3(8.0f, 0.0f, 20.0f));
    leader->AddUnit(*first);
    // Ten units away from the spawner at z = 8, so the captured unit is clear of the spot where
    // its replacement appears.
    first->transform().SetPosition(Engine::Vector3(8.0f, 0.0f, 18.0f));
    Engine::Object::Destroy(&destroyed->Unit()->gameObject());
    Frames(FramesBeforeDelay);
    // At 6.8 s the captured spawner still returns the old unit, while the destroyed one returns
    // null. Neither has spawned early.
    EXPECT_EQ(captured->Unit(), first);
    EXPECT_EQ(destroyed->Unit(), nullptr);
    EXPECT_GT(captured->DelayRemain(), 0.0f);

    Frames(FramesPastDelay);
    for (UnitSpawner* spawner : {captured, destroyed}) {
        CrowdUnit* next = spawner->Unit();
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, first);
        EXPECT_TRUE(next->IsNeutral());
        EXPECT_EQ(next->transform().parent(), &spawner->transform());
        // The remaining delay is back at 0 once the new unit is there, and stays so while that
        // unit is free.
        EXPECT_EQ(spawner->DelayRemain(), 0.0f);
    }
    EXPECT_EQ(first->Leader(), leader);
}

TEST_F(UnitSpawnerScenario, ZeroDelaySpawnsOnceAndNeverAgain) {
    UnitSpawner* spawner = MakeUnitSpawner(Engine::Vector3(8.0f, 0.0f, 8.0f), 0.0f);
    Frames(1);
    CrowdUnit* only = spawner->Unit();
    ASSERT_NE(only, nullptr);

    SpawnLeader(Engine::Vector3(8.0f, 0.0f, 14.0f))->AddUnit(*only);
    // 3400 frames are 68 s, many times the usual delay. A delay of 0 therefore means no
    // replacement at all, not an immediate one.
    Frames(10 * FramesBeforeDelay);
    EXPECT_EQ(spawner->Unit(), only);
    EXPECT_EQ(spawner->DelayRemain(), 0.0f);
    // Counts the units in the whole scene, so an extra one that the spawner did not report would
    // be noticed too.
    EXPECT_EQ(Engine::GameObject::FindObjectsOfType<CrowdUnit>().size(), 1u);
}

TEST_F(UnitSpawnerScenario, BigSpawnerMakesBigUnits) {
    UnitSpawner* spawner = MakeUnitSpawner(Engine::Vector3(8.0f, 0.0f, 8.0f), 7.0f);
    // Set before the first frame, because the unit is made then.
    spawner->SetIsBig(true);
    Frames(2);

    ASSERT_NE(spawner->Unit(), nullptr);
    EXPECT_TRUE(spawner->Unit()->IsBig());
    EXPECT_EQ(spawner->Unit()->Weight(), settings->BigUnitWeight());
}

// With a path carrier the free unit rides under the carrier; once captured it is moved under the spawner
// where it stands, so the carrier no longer drags it along.
TEST_F(UnitSpawnerScenario, CarriedUnitRidesTheCarrierUntilCaptured) {
    UnitSpawner* spawner = MakeUnitSpawner(Engine::Vector3(8.0f, 0.0f, 8.0f), 7.0f);
    Engine::GameObject* carrier = Engine::GameObject::Create("PathCarrier");
    carrier->transform().SetPosition(Engine::Vector3(0.0f, 0.0f, -10.0f));
    // The carrier has to be known before the first spawn, which takes its parent from it.
    spawner->SetSplineAnimate(&carrier->transform());
    Frames(1);

    CrowdUnit* unit = spawner->Unit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->transform().parent(), &carrier->transform());
    carrier->transform().SetPosition(Engine::Vector3(4.0f, 0.0f, -10.0f));
    // No frame has run since the carrier moved from x = 0 to x = 4, so the unit follows purely as
    // its child.
    EXPECT_NEAR(unit->transform().position().x, 4.0f, 1e-3f);

    SpawnLeader(Engine::Vector3(4.0f, 0.0f, -4.0f))->AddUnit(*unit);
    const Engine::Vector3 before = unit->transform().position();
    // The capture alone does not change the parent. The spawner does that on the next frame, and
    // the 0.5 limit below allows for a small move of the unit in the same frame.
    Frames(1);
    EXPECT_EQ(unit->transform().parent(), &spawner->transform());
    EXPECT_LT(Engine::Vector3::Distance(unit->transform().position(), before), 0.5f);
    carrier->transform().SetPosition(Engine::Vector3(-10.0f, 0.0f, -10.0f));
    // The carrier went 14 units towards -x. A unit still attached would have gone from about x = 4
    // to about x = -10.
    EXPECT_GT(unit->transform().position().x, 0.0f) << "the captured unit still rides the carrier";

    Frames(FramesBeforeDelay + FramesPastDelay);
    ASSERT_NE(spawner->Unit(), unit);
    // The replacement starts on the carrier again, even though the captured unit now hangs under
    // the spawner.
    EXPECT_EQ(spawner->Unit()->transform().parent(), &carrier->transform());
}

TEST_F(UnitSpawnerScenario, SpawningWithoutTemplatesOrFactoryIsAClearError) {
    Engine::GameObject* object = Engine::GameObject::Create("BrokenSpawner");
    object->SetActive(false);
    // Injected but without templates, so the empty list is what fails. The second spawner is the
    // reverse: it has a template but was added without the container.
    UnitSpawner* injected = container->InstantiateComponent<UnitSpawner>(*object);
    EXPECT_THROW(injected->Spawn(), Engine::ArgumentOutOfRangeException);

    UnitSpawner* bare = object->AddComponent<UnitSpawner>();
    bare->SetUnitPrefabs({UnitTemplate("Cat")});
    EXPECT_THROW(bare->Spawn(), Engine::InvalidOperationException);
}

} // namespace
} // namespace GameplayTests
