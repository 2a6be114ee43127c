/*
 * Takes the arena's player leader through joins, losses, boosts, steering and defeat, and checks
 * what it passes on to the movement, the round's statistics, the haptics and the analytics. Tests
 * begin one frame after the player was activated, so its start has already registered it, replaced
 * the template's skin and reset the statistics. Which counter a joining unit raises depends on its
 * history: neutral, former member of another crowd, or demoted leader. Opposing leaders are
 * spawned by the tests that need them.
 */
#include "Scripts/DangerZone/ZoneUnit.h"
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/PlayerMovement.h"
#include "Scripts/Gameplay/PlayerSkinSelection.h"
#include "Scripts/Gameplay/State/PlayerStats.h"
#include "Scripts/Haptics/FeedbackActionType.h"
#include "tests/Scripts/Gameplay/ArenaScenario.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Engine::Vector3;
using Game::Gameplay::CrowdLeaderPlayer;
using Game::Gameplay::CrowdUnit;
using Game::Gameplay::PlayerStats;
using Game::Haptics::FeedbackActionType;
using GameplayTests::ArenaScenario;
using GameplayTests::TestLeader;

namespace {

// The arena's player leader, started at (0, 0, 10): away from the obstacles on the x axis.
class PlayerLeader : public ArenaScenario {
protected:
    void SetUp() override {
        ArenaScenario::SetUp();
        // Must be taken before the player is activated, because its start destroys this object and
        // puts on another skin.
        templateSkin = player->Skin();
        ActivatePlayer(Vector3(0.0f, 0.0f, 10.0f));
        Frames(1);
    }

    // A unit that has been a member of another crowd (started, then captured): no longer neutral.
    CrowdUnit* FormerMember(const Vector3& position) {
        CrowdUnit* unit = SpawnUnit(position);
        Frames(1);
        // The unit has had a frame to start. StartMovement ends its neutral state, so a later
        // capture counts it as an enemy's unit.
        unit->StartMovement();
        return unit;
    }

    // Held as a Ref, which tests false once its object has been destroyed; a raw pointer could not
    // show that.
    Engine::Ref<Engine::GameObject> templateSkin;
};

TEST_F(PlayerLeader, StartsByRegisteringAndPuttingOnTheSelectedSkin) {
    const std::vector<Game::Gameplay::CrowdLeader*> leaders = state->Leaders();
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_EQ(leaders[0], player);

    EXPECT_FALSE(templateSkin) << "the template's own skin object is gone";
    Engine::GameObject* skin = player->Skin();
    ASSERT_NE(skin, nullptr);
    // The "(Clone)" suffix shows that the skin was instantiated from a prefab and is not the one
    // built into the player's template.
    EXPECT_EQ(skin->name(), "CatSkin(Clone)");
    EXPECT_EQ(skin->transform().parent(), &player->transform());

    auto selection = container->Resolve<std::shared_ptr<Game::Gameplay::PlayerSkinSelection>>();
    const Game::Gameplay::PlayerSkinData& selected = selection->SelectedSkin();
    EXPECT_EQ(player->Type(), selected.type);
    ASSERT_EQ(player->UnitSkins().size(), selected.unitSkins.size());
    // Compared index by index, so the order of the unit skins has to match as well as their
    // content.
    for (std::size_t i = 0; i < selected.unitSkins.size(); ++i) {
        EXPECT_EQ(player->UnitSkins()[i].unitType, selected.unitSkins[i].unitType);
        EXPECT_EQ(player->UnitSkins()[i].mesh, selected.unitSkins[i].mesh);
    }

    // Movement and zone must both be given the new skin's components, since those of the
    // template's skin are gone with it.
    EXPECT_EQ(player->Movement()->SkinAnimator(), skin->GetComponent<Engine::Animator>());
    EXPECT_EQ(player->GetComponent<Game::DangerZone::ZoneUnit>()->UnitRenderer(),
              skin->GetComponent<Engine::SkinnedMeshRenderer>())
        << "the zone tints the skin the player wears";
    EXPECT_NE(player->LeaderLabel(), nullptr);
}

TEST_F(PlayerLeader, StartsTheRoundsStatisticsAfresh) {
    const PlayerStats stats = player->PlayerStats();
    // Fields not set here keep their defaults, so the comparison also demands that no counter has
    // moved yet. Level 1 is the player alone.
    PlayerStats expected;
    expected.startTime = static_cast<float>(Engine::Time::time());
    expected.maxLevel = 1;
    expected.currentLevel = 1;
    // Started in the one frame run so far.
    EXPECT_EQ(stats, expected) << stats.ToString();
    EXPECT_GT(stats.startTime, 0.0f);
}

TEST_F(PlayerLeader, HandsItsCrowdSpeedToTheMovement) {
    EXPECT_GT(player->CurrentSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(player->Movement()->Speed(), player->CurrentSpeed());
    GiveMembers(*player, 3, Vector3(-10.0f, 0.0f, 20.0f));
    EXPECT_FLOAT_EQ(player->Movement()->Speed(), player->CurrentSpeed());
    // The movement must have the new speed without a frame in between.
    player->SetSpeedMultiplier(2.0f, 1.0f);
    EXPECT_FLOAT_EQ(player->Movement()->Speed(), player->CurrentSpeed());
    // Three members and the player make Level 4, so the speed is the boost of 2 times the
    // settings' factor for Level 4 times the base speed 6.
    EXPECT_FLOAT_EQ(player->CurrentSpeed(), 2.0f * player->Settings()->GetSpeedMultiplier(4) * 6.0f);
}

TEST_F(PlayerLeader, RunsWhereTheJoystickPointsThroughItsController) {
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    // Stamped with the present real time, as the fixture has already run a frame and the script
    // follows that clock.
    source->Add(Engine::InputScriptEntry::Joystick(Engine::Time::realtimeSinceStartup(),
                                                   Engine::Vector2(0.0f, 1.0f)));
    Engine::Input::SetSource(source);
    // Fifty frames of 0.02 s make one second, so the distance run equals the speed.
    Frames(50);
    const Vector3 position = player->transform().position();
    EXPECT_NEAR(position.x, 0.0f, 1e-3f);
    EXPECT_NEAR(position.z, 10.0f + player->CurrentSpeed() * 1.0f, 0.05f)
        << "one second at the crowd's speed";
    EXPECT_GT(player->GetComponent<Engine::CharacterController>()->velocity().z, 0.0f);
}

TEST_F(PlayerLeader, CountsWhereEveryUnitCameFromAndVibratesForEachChange) {
    std::vector<CrowdUnit*> joined;
    Engine::EventSubscription added = player->OnUnitAdd().Subscribe([&](CrowdUnit& unit) {
        joined.push_back(&unit);
        EXPECT_EQ(unit.Leader(), player);
    });

    // Stands 0.6 from the player, close enough to touch it; the join happens during the frame,
    // with no AddUnit call.
    CrowdUnit* free = SpawnUnit(Vector3(0.6f, 0.0f, 10.0f));
    Frames(1);
    ASSERT_EQ(free->Leader(), player) << "a free unit touched by the player joins";
    CrowdUnit* stolen = FormerMember(Vector3(-12.0f, 0.0f, 22.0f));
    player->AddUnit(*stolen);
    TestLeader* loser = SpawnLeader(Vector3(12.0f, 0.0f, 22.0f));
    Frames(1);
    // Demote returns the unit that the leader becomes. Taking it counts as a captured leader, not
    // as an enemy's unit.
    CrowdUnit* demoted = loser->Demote();
    player->AddUnit(*demoted);

    // The flag tells how the unit was lost: true counts as a capture by an enemy, false as one by
    // an obstacle.
    player->RemoveUnit(*stolen, true);
    player->RemoveUnit(*free, false);

    const PlayerStats stats = player->PlayerStats();
    EXPECT_EQ(stats.neutralUnitCount, 1);
    EXPECT_EQ(stats.enemiesUnitCount, 1);
    EXPECT_EQ(stats.captureLeader, 1);
    EXPECT_EQ(stats.captureByEnemyCount, 1);
    EXPECT_EQ(stats.captureByObstacleCount, 1);
    // Three joins take the Level from 1 to 4 and two losses bring it down to 2, while the maximum
    // stays at 4.
    EXPECT_EQ(stats.maxLevel, 4);
    EXPECT_EQ(stats.currentLevel, 2);
    EXPECT_EQ(joined, (std::vector<CrowdUnit*>{free, stolen, demoted}));
    // One signal per change, in order: three joins, then two losses, whatever the cause of the
    // loss.
    EXPECT_EQ(haptics->played,
              (std::vector<FeedbackActionType>{FeedbackActionType::UnitAdded, FeedbackActionType::UnitAdded,
                                               FeedbackActionType::UnitAdded, FeedbackActionType::UnitRemoved,
                                               FeedbackActionType::UnitRemoved}));
}

TEST_F(PlayerLeader, AUnitFromABotsStartingCrowdCountsAsNeutral) {
    Game::Gameplay::CrowdLeaderBot* bot = SpawnBot(Vector3(15.0f, 0.0f, 15.0f));
    Frames(1);
    ASSERT_GT(bot->UnitCount(), 0);
    CrowdUnit* unit = bot->Units().front().Get();
    // Taken out of the bot's crowd, the unit is still neutral, because starting units never went
    // through StartMovement.
    bot->RemoveUnit(*unit, true);
    player->AddUnit(*unit);
    EXPECT_EQ(player->PlayerStats().neutralUnitCount, 1);
    EXPECT_EQ(player->PlayerStats().enemiesUnitCount, 0);
}

TEST_F(PlayerLeader, ADemotedLeaderCountsAsACapturedLeaderEveryTimeItIsTaken) {
    TestLeader* loser = SpawnLeader(Vector3(12.0f, 0.0f, 22.0f));
    TestLeader* rival = SpawnLeader(Vector3(-12.0f, 0.0f, 22.0f));
    Frames(1);
    // The mark of a former leader must outlast changes of crowd: taken by the player, by the rival
    // and by the player again makes 2, with the neutral and enemy counters untouched.
    CrowdUnit* demoted = loser->Demote();
    player->AddUnit(*demoted);
    player->RemoveUnit(*demoted, true);
    rival->AddUnit(*demoted);
    rival->RemoveUnit(*demoted, true);
    player->AddUnit(*demoted);
    EXPECT_EQ(player->PlayerStats().captureLeader, 2);
    EXPECT_EQ(player->PlayerStats().neutralUnitCount, 0);
    EXPECT_EQ(player->PlayerStats().enemiesUnitCount, 0);
}

TEST_F(PlayerLeader, EveryBoostCountsAsABoosterUse) {
    player->SetSpeedMultiplier(1.5f, 5.0f); // the button
    // Ten frames are 0.2 s, well within the first boost's 5 s, so the second call overlaps it and
    // must still be counted.
    Frames(10);
    player->SetSpeedMultiplier(1.5f, 5.0f); // a pickup during it
    EXPECT_EQ(player->PlayerStats().boosterUseCount, 2);
}

TEST_F(PlayerLeader, DemotedItStopsMovingAndTheRoundEnds) {
    // With a second leader in the round, the player's fall leaves a rival standing, hence place 2
    // below.
    state->AddLeader(*SpawnLeader(Vector3(-12.0f, 0.0f, 22.0f)));
    // Demotion alone must end the round and report it: no frame runs between this call and the
    // checks.
    CrowdUnit* unit = player->Demote();
    ASSERT_NE(unit, nullptr);
    EXPECT_FALSE(player->Movement()->enabled());
    EXPECT_FALSE(player->enabled()) << "the template disables the demoted leader";
    EXPECT_TRUE(state->IsGameOver());
    ASSERT_EQ(analytics->levelEnds.size(), 1u);
    EXPECT_EQ(analytics->levelEnds[0].place, 2);
    EXPECT_EQ(analytics->levelEnds[0].result, Game::Gameplay::GameResult::Defeat);
    EXPECT_EQ(unit->Skin(), player->Skin()) << "the unit wears the player's skin";
}

} // namespace
