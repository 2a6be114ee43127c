/*
 * Drives a CrowdLeaderBot through a simulated arena and checks its starting crowd, its animation,
 * the speed it hands to its agent graph, its outline and how it leaves the round. The fixture
 * starts the player and then spawns a bot that has not yet run a frame, so a test can still change
 * the bot's setup before the first Frames call makes it start. From then on a Level change on
 * either side reaches the bot, which compares the two Levels and moves its own skin and those of
 * its members to the matching outline layer.
 */
#include "Scripts/Animations/AnimatorStateChanger.h"
#include "Scripts/Gameplay/CrowdLeaderBot.h"
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "tests/Scripts/Gameplay/ArenaScenario.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using Engine::GameObject;
using Engine::LayerMask;
using Engine::Vector3;
using Game::Gameplay::CrowdLeaderBot;
using Game::Gameplay::CrowdUnit;
using Game::Gameplay::UnitSkinData;
using Game::Gameplay::UnitType;
using GameplayTests::ArenaScenario;

namespace {

// The arena's settings put the default outline on layer 10 (mask 1024) and the danger outline on layer
// 11 (mask 2048).
constexpr int DefaultLayer = 10;
constexpr int DangerLayer = 11;

// A bot of the game's template at (10, 0, -10), facing +z, with the arena's player (Level 1) started at
// (-10, 0, 10).
class BotLeader : public ArenaScenario {
protected:
    // The bot is still unstarted when this returns. Its starting crowd appears in the first frame,
    // which is why some tests call its setters before Frames(1).
    void SetUp() override {
        ArenaScenario::SetUp();
        ActivatePlayer(Vector3(-10.0f, 0.0f, 10.0f));
        bot = SpawnBot(Vector3(10.0f, 0.0f, -10.0f));
    }

    // The skin layers of the bot and of each member, all expected to be `layer`.
    void ExpectOutline(int layer, const std::string& when) const {
        ASSERT_NE(bot->Skin(), nullptr);
        EXPECT_EQ(bot->Skin()->layer(), layer) << when << ": the bot's skin";
        for (const Engine::Ref<CrowdUnit>& member : bot->Units())
            EXPECT_EQ(member->Skin()->layer(), layer) << when << ": " << member->gameObject().name();
    }

    CrowdLeaderBot* bot = nullptr;
};

TEST_F(BotLeader, StartsWithItsOwnCrowdScatteredBehindIt) {
    Frames(1);
    // Level counts the leader itself, so 10 members give Level 11.
    ASSERT_EQ(bot->UnitCount(), 10);
    EXPECT_EQ(bot->Level(), 11);
    // Within `radius` of the point `radius` behind the leader, on the ground; a frame of walking at
    // most 0.15 beyond.
    const Vector3 centre(10.0f, 0.0f, -13.0f);
    for (const Engine::Ref<CrowdUnit>& member : bot->Units()) {
        const CrowdUnit& unit = *member;
        const Vector3 position = unit.transform().position();
        EXPECT_EQ(unit.Leader(), bot);
        EXPECT_TRUE(unit.IsNeutral()) << "starting units never went through StartMovement";
        EXPECT_EQ(unit.transform().parent(), nullptr) << "the template names no unit root";
        EXPECT_NEAR(position.y, 0.0f, 1e-4f);
        EXPECT_LE(Vector3::Distance(Vector3(position.x, 0.0f, position.z), centre), 3.0f + 0.15f)
            << unit.gameObject().name();
        EXPECT_EQ(unit.Type(), UnitType::Corgi);
    }
}

TEST_F(BotLeader, ScattersItsStartingCrowdWithTheEnginesRandomStream) {
    // With game time stopped the bot starts in the frame's update step and nothing moves after it.
    Frames(1);
    Engine::Time::SetTimeScale(0.0f);
    // Seeding comes after the fixture's bot has started; its scatter would otherwise use up part
    // of this stream and put the replay below out of step.
    Engine::Random::InitState(5);
    CrowdLeaderBot* seeded = SpawnBot(Vector3(0.0f, 0.0f, 20.0f));
    Frames(1);
    ASSERT_EQ(seeded->UnitCount(), 10);

    Engine::Random::InitState(5);
    // Replays the stream from the same seed, one insideUnitSphere draw per unit in the order of
    // Units(), so an extra draw or another order in the bot breaks the match. The sphere's y is
    // dropped: a draw of (0.5, 0.2, -0.5) puts the unit at (1.5, 0, 15.5).
    for (const Engine::Ref<CrowdUnit>& member : seeded->Units()) {
        const Vector3 scatter = Engine::Random::insideUnitSphere();
        const Vector3 expected(scatter.x * 3.0f, 0.0f, 20.0f - 3.0f + scatter.z * 3.0f);
        EXPECT_LT(Vector3::Distance(member->transform().position(), expected), 1e-4f)
            << member->gameObject().name();
    }
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(BotLeader, ItsStartingUnitsWearItsUnitSkins) {
    auto crab = database->Load<Engine::Mesh>("Gameplay/Meshes/Crab.asset.json");
    // Both setters must come before the first frame, since the bot makes and dresses its starting
    // units when it starts.
    bot->SetStartingUnits(database->Load<Engine::ObjectTemplate>("Gameplay/Units/Cat.prefab.json"), 4, 2.0f);
    bot->SetUnitSkins({UnitSkinData{UnitType::Cat, crab}});
    Frames(1);
    ASSERT_EQ(bot->UnitCount(), 4);
    for (const Engine::Ref<CrowdUnit>& member : bot->Units()) {
        ASSERT_NE(member->SkinRenderer(), nullptr);
        EXPECT_EQ(member->SkinRenderer()->sharedMesh(), crab)
            << "added before its own start, the unit still found its renderer";
    }
    Frames(2);
    EXPECT_EQ(bot->Units().front()->SkinRenderer()->sharedMesh(), crab) << "and its start kept the mesh";
}

TEST_F(BotLeader, StartsRunning) {
    // The state name is read after a second frame, so that the animator has had time to act on the
    // parameter set at the bot's start.
    Frames(2);
    Engine::Animator* animator = bot->Skin()->GetComponent<Engine::Animator>();
    EXPECT_EQ(bot->Skin()->GetComponent<Game::Animations::AnimatorStateChanger>()->TargetAnimator(),
              animator);
    EXPECT_FLOAT_EQ(animator->GetFloat("velocityForward"), 1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Move"));
}

TEST_F(BotLeader, TellsItsGraphTheCrowdSpeed) {
    Frames(1);
    // A negative start value cannot pass the check below, so the lookup must really have written
    // the speed.
    float speed = -1.0f;
    ASSERT_TRUE(bot->Agent()->GetVariableValue("Speed", speed));
    EXPECT_GT(speed, 0.0f);
    EXPECT_FLOAT_EQ(speed, bot->CurrentSpeed());
    // The new speed must reach the graph at once, as no frame runs before it is read again.
    bot->SetSpeedMultiplier(1.5f, 2.0f);
    ASSERT_TRUE(bot->Agent()->GetVariableValue("Speed", speed));
    EXPECT_FLOAT_EQ(speed, bot->CurrentSpeed());
}

TEST_F(BotLeader, OutlinesItsCrowdInDangerWhileStrongerThanThePlayer) {
    Frames(1);
    ASSERT_GT(bot->Level(), player->Level());
    // The Levels are 11 and 1 here, yet the outline is still the default: starting does not apply
    // the comparison, a later Level change does.
    ExpectOutline(DefaultLayer, "at start, whatever the Levels");

    // Parented after the bot's start, so its danger layer can only come from the update that the
    // Level change sets off.
    GameObject* hat = GameObject::Create("Hat");
    hat->transform().SetParent(&bot->Skin()->transform());
    GiveMembers(*player, 1, Vector3(-20.0f, 0.0f, 20.0f), Vector3(0.0f, 0.0f, -2.0f));
    ExpectOutline(DangerLayer, "the player's Level changed and is below the bot's");
    EXPECT_EQ(hat->layer(), DangerLayer) << "the whole skin hierarchy";

    // Ten members and the player itself make 11, the bot's own Level. The danger outline needs a
    // strictly higher bot, so a tie goes back to the default.
    GiveMembers(*player, 9, Vector3(-20.0f, 0.0f, 18.0f), Vector3(0.0f, 0.0f, -2.0f));
    ASSERT_EQ(player->Level(), bot->Level());
    ExpectOutline(DefaultLayer, "equal Levels");

    // The bot goes to 12 against 11, this time by its own Level change, and the joining unit must
    // get the layer as well as the older members.
    bot->AddUnit(*SpawnUnit(Vector3(20.0f, 0.0f, -20.0f)));
    ExpectOutline(DangerLayer, "the bot's own Level rose above the player's");
    EXPECT_EQ(bot->Units().back()->Skin()->layer(), DangerLayer) << "a new member too";
}

TEST_F(BotLeader, AnOutlineMaskWithoutALayerIsReportedAndChangesNothing) {
    Frames(1);
    // An empty danger mask yields no layer to apply. The player's Level of 2 stays below 11, so
    // the bot does want the danger outline and has to keep its current layers when that fails.
    settings->SetOutlineMasks(LayerMask(1024), LayerMask(0));
    GiveMembers(*player, 1, Vector3(-20.0f, 0.0f, 20.0f));
    ExpectOutline(DefaultLayer, "kept");
    ASSERT_FALSE(log->errors.empty());
    EXPECT_NE(log->errors.back().find("dangerOutlineMask"), std::string::npos) << log->errors.back();
    EXPECT_NE(log->errors.back().find("selects no layer"), std::string::npos) << log->errors.back();
    log->errors.clear();
}

// The layer is the index of the highest set bit. Mask 3 has bits 0 and 1 and gives 1; mask 0 has
// none and gives -1. In 0x80000000 and -1 the sign bit is set, so a negative mask must count as 32
// plain bits to reach 31.
TEST(CrowdLeaderBot, AnOutlineLayerIsTheHighestLayerOfItsMask) {
    const struct {
        std::int32_t mask;
        int layer;
    } cases[] = {{0, -1}, {1, 0},   {1024, 10},      {2048, 11}, {static_cast<std::int32_t>(0x80000000u), 31},
                 {3, 1},  {-1, 31}, {0x00010000, 16}};
    for (const auto& entry : cases)
        EXPECT_EQ(CrowdLeaderBot::OutlineLayer(LayerMask(entry.mask)), entry.layer) << "mask " << entry.mask;
}

TEST_F(BotLeader, DemotedItStopsItsAgentsAndNoLongerFollowsThePlayer) {
    Frames(1);
    // Compared with the present count rather than a fixed number, because the player's event may
    // have other listeners.
    const std::size_t followers = player->OnLevelChanged().HandlerCount();
    bot->Demote();
    EXPECT_FALSE(bot->Agent()->enabled());
    EXPECT_FALSE(bot->NavigationAgent()->enabled());
    EXPECT_FALSE(bot->enabled()) << "the template disables the demoted leader";
    EXPECT_EQ(player->OnLevelChanged().HandlerCount(), followers - 1);
    const std::vector<Game::Gameplay::CrowdLeader*> leaders = state->Leaders();
    EXPECT_EQ(leaders, std::vector<Game::Gameplay::CrowdLeader*>{player}) << "defeated";

    // Read after the demotion, so a difference below could only come from a reaction to the
    // player's next Level change.
    const int layer = bot->Skin()->layer();
    GiveMembers(*player, 1, Vector3(-20.0f, 0.0f, 20.0f));
    EXPECT_EQ(bot->Skin()->layer(), layer);
}

TEST_F(BotLeader, ADestroyedBotNoLongerFollowsThePlayer) {
    Frames(1);
    const std::size_t followers = player->OnLevelChanged().HandlerCount();
    GameObject::Destroy(&bot->gameObject());
    // A frame runs before the count, so that a removal deferred to the end of the frame has taken
    // place.
    Frames(1);
    EXPECT_EQ(player->OnLevelChanged().HandlerCount(), followers - 1);
    // Raises the player's Level with the bot gone; a handler left behind would run on a destroyed
    // object here.
    GiveMembers(*player, 1, Vector3(-20.0f, 0.0f, 20.0f));
    EXPECT_EQ(player->Level(), 2);
}

TEST_F(BotLeader, AStartingCrowdWithoutAUnitTemplateIsAClearError) {
    // The count of 3 turns up in the expected message. The failure comes at the bot's start,
    // inside the frame, and is recorded in the log instead of being thrown out of Frames.
    bot->SetStartingUnits(nullptr, 3, 2.0f);
    Frames(1);
    ASSERT_EQ(log->exceptions.size(), 1u);
    EXPECT_NE(log->exceptions[0].find("cannot make its 3 starting units"), std::string::npos)
        << log->exceptions[0];
    log->exceptions.clear();
}

} // namespace
