/*
 * Runs the boosters' own templates in the full test arena: a pickup touched by a player's member,
 * a spawner that fills the ground and replaces what is taken, and the boost button with its
 * cooldown. The fixture creates them through a child container, so their injected analytics sender
 * is a recorder the tests can count on. Tests advance by frames of 0.02 s and then read speed
 * multipliers, player statistics, active pickups and reports.
 */
#include "Scripts/Analytics/IMainAnalyticEventsSender.h"
#include "Scripts/Gameplay/Boosters/Booster.h"
#include "Scripts/Gameplay/Boosters/BoosterSpawner.h"
#include "Scripts/Gameplay/Boosters/RegisterBoosterTypes.h"
#include "Scripts/Gameplay/Boosters/SpeedBoostButton.h"
#include "Scripts/Gameplay/ComponentPrefabFactory.h"
#include "tests/Scripts/Gameplay/ArenaScenario.h"
#include "tests/Scripts/Gameplay/Boosters/BoosterUseRecorder.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using BoosterTests::BoosterUseRecorder;
using Engine::Vector3;
using Game::Gameplay::ComponentPrefabFactory;
using Game::Gameplay::CrowdUnit;
using Game::Gameplay::Boosters::Booster;
using Game::Gameplay::Boosters::BoosterSpawner;
using Game::Gameplay::UI::SpeedBoostButton;
using GameplayTests::TestLeader;

namespace {

// One second at the arena's step: 50 frames of 0.02 s.
constexpr int FramesPerSecond = 50;

// The boosters' templates in the test arena, instantiated through a child of the arena's container
// that counts the game's analytics reports (and binds the pickup factory while the arena's installer
// does not).
class BoosterScenario : public GameplayTests::ArenaScenario {
protected:
    void SetUp() override {
        // The base set-up comes first because it fills in the container that the child below is
        // made from.
        ArenaScenario::SetUp();
        Game::Gameplay::Boosters::RegisterBoosterTypes();
        round = container->CreateSubContainer();
        // A binding in the child takes precedence over the parent's for whatever is created
        // through the child, while other services still come from the arena.
        round->Bind<Game::Analytics::IMainAnalyticEventsSender>().FromInstance(reports).AsSingle();
        if (!container->HasBinding<Booster::Factory>())
            round->BindFactory<Booster, Booster::Factory>().FromMethod(Booster::PrefabFactory::Method());
    }
    void TearDown() override {
        // The child goes before the base class releases the parent container it was made from.
        round.reset();
        ArenaScenario::TearDown();
    }

    template <class T>
    T* Make(const char* path) {
        return ComponentPrefabFactory<T>(round).Create(database->Load<Engine::ObjectTemplate>(path));
    }

    std::shared_ptr<BoosterUseRecorder> reports = std::make_shared<BoosterUseRecorder>();
    std::shared_ptr<Engine::DI::DiContainer> round;
};

TEST_F(BoosterScenario, APlayerMemberRunningIntoAPickupBoostsThePlayerAndReportsNothing) {
    ActivatePlayer(Vector3(0.0f, 0.0f, -10.0f));
    // The player starts on the frame after its activation, so it gets one before a member joins.
    Frames(1);
    CrowdUnit* member = SpawnUnit(Vector3(8.0f, 0.0f, -10.0f));
    player->AddUnit(*member);
    Frames(1);

    Booster* pickup = Make<Booster>("Gameplay/Boosters/SpeedBooster.prefab.json");
    // The same settings object, not merely equal values, shows that the pickup was injected
    // through the container chain.
    EXPECT_EQ(pickup->Settings(), settings);
    // Placed right on the member, so the next physics step brings the contact.
    pickup->transform().SetPosition(member->transform().position());
    Frames(1);

    EXPECT_FLOAT_EQ(player->SpeedMultiplier(), 1.5f);
    EXPECT_EQ(player->PlayerStats().boosterUseCount, 1);
    EXPECT_EQ(reports->boosterUses, 0) << "pickups send no booster-use report";
    // 250 frames are 5 s, after which the boost must have run out.
    Frames(5 * FramesPerSecond);
    EXPECT_FLOAT_EQ(player->SpeedMultiplier(), 1.0f);
}

TEST_F(BoosterScenario, TheSpawnerTemplateFillsTheArenaOnTheMeshAndReplacesWhatIsTaken) {
    BoosterSpawner* spawner = Make<BoosterSpawner>("Gameplay/Boosters/BoosterSpawner.prefab.json");
    ASSERT_GT(spawner->Count(), 1);
    Frames(1);
    // Pickups arrive one per 5 s interval, so a full set needs Count() intervals, counted from the
    // start that the single frame above allows for.
    Frames(5 * FramesPerSecond * spawner->Count());
    std::vector<Booster*> placed = spawner->ActiveBoosters();
    ASSERT_EQ(static_cast<int>(placed.size()), spawner->Count());
    for (Booster* booster : placed) {
        const Vector3 at = booster->transform().position();
        // The arena's zone is wider than the spawner's reach of 50, and its ground ends 30 out.
        EXPECT_LE(at.Magnitude(), 50.0f);
        EXPECT_LE(std::abs(at.x), 30.0f);
        EXPECT_LE(std::abs(at.z), 30.0f);
        EXPECT_NEAR(at.y, 0.0f, 0.05f);
    }

    // A pickup with no other within reach of the leader standing on it.
    Booster* target = nullptr;
    // Looks for a pickup with no neighbour closer than 4 units, so that the leader placed on it
    // takes exactly one and the count drops by exactly one.
    for (Booster* candidate : placed) {
        bool alone = true;
        for (Booster* other : placed)
            if (other != candidate &&
                Vector3::Distance(other->transform().position(), candidate->transform().position()) < 4.0f)
                alone = false;
        if (alone) {
            target = candidate;
            break;
        }
    }
    ASSERT_NE(target, nullptr);
    // Waits at z = 40, at least 10 units from the pickups, since the checks above keep them within
    // 30 of the centre on each axis.
    TestLeader* leader = SpawnLeader(Vector3(0.0f, 0.0f, 40.0f));
    Frames(1);
    leader->transform().SetPosition(target->transform().position());
    Frames(1);
    EXPECT_FLOAT_EQ(leader->SpeedMultiplier(), 1.5f);
    // Moved off again so that it cannot pick up the replacement or anything else while the count
    // is being checked.
    leader->transform().SetPosition(Vector3(0.0f, 0.0f, 40.0f));
    Frames(1);
    EXPECT_EQ(static_cast<int>(spawner->ActiveBoosters().size()), spawner->Count() - 1);
    Frames(5 * FramesPerSecond);
    EXPECT_EQ(static_cast<int>(spawner->ActiveBoosters().size()), spawner->Count());
    EXPECT_EQ(reports->boosterUses, 0);
}

TEST_F(BoosterScenario, TheBoostButtonTemplateBoostsThePlayerReportsOnceAndCoolsDown) {
    ActivatePlayer(Vector3(0.0f, 0.0f, -10.0f));
    SpeedBoostButton* button = Make<SpeedBoostButton>("Gameplay/Boosters/SpeedBoostButton.prefab.json");
    Frames(1);

    // Press returns whether the press was accepted. The boost and the report follow at once, with
    // no frame in between.
    ASSERT_TRUE(button->TheButton()->Press());
    EXPECT_FLOAT_EQ(player->SpeedMultiplier(), 1.5f);
    EXPECT_EQ(player->PlayerStats().boosterUseCount, 1);
    EXPECT_EQ(reports->boosterUses, 1);

    // The boost lasts 5 s but the cooldown 10 s: at this point the speed is normal again, the
    // button still refuses, and the image is half filled.
    Frames(5 * FramesPerSecond);
    EXPECT_FLOAT_EQ(player->SpeedMultiplier(), 1.0f);
    EXPECT_FALSE(button->TheButton()->Press());
    EXPECT_NEAR(button->CooldownImage()->fillAmount(), 0.5f, 0.01f);
    Frames(5 * FramesPerSecond);
    EXPECT_TRUE(button->TheButton()->Press());
    // Two, not three: the press refused during the cooldown sent no report.
    EXPECT_EQ(reports->boosterUses, 2);
}

} // namespace
