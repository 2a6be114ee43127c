/*
 * Checks how the bot spawner spreads its bots over the spawn points and how it fails when it
 * can't. The passing cases build points and a spawner, let frames run its Start, and hand the
 * result to one shared check of parent, position and registration. The failing cases deactivate
 * the object and call Start directly, so that the exception reaches the test.
 */
#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/Spawners/BotSpawner.h"
#include "tests/Scripts/Gameplay/Spawners/SpawnerScenario.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace GameplayTests {
namespace {

using Game::Gameplay::BotSpawner;
using Game::Gameplay::CrowdLeader;
using Game::Gameplay::CrowdLeaderBot;

class BotSpawnerScenario : public SpawnerScenario {
protected:
    // Every bot stands under its own spawn point of `spawner`, where the point is, and is in play.
    void ExpectBotsOnDistinctPoints(const BotSpawner& spawner, std::size_t expected) {
        // The count is settled first, because the loop below would find nothing wrong with an
        // empty list.
        ASSERT_EQ(spawner.Bots().size(), expected);
        std::set<const Engine::Transform*> used;
        const std::vector<CrowdLeader*> inPlay = state->Leaders();
        for (const Engine::Ref<CrowdLeaderBot>& bot : spawner.Bots()) {
            ASSERT_TRUE(bot);
            const Engine::Transform* point = bot->transform().parent();
            ASSERT_NE(point, nullptr);
            EXPECT_NE(std::find_if(spawner.SpawnPoints().begin(), spawner.SpawnPoints().end(),
                                   [point](const Engine::Ref<Engine::Transform>& p) { return p == point; }),
                      spawner.SpawnPoints().end())
                << bot->gameObject().name() << " is not under a spawn point";
            // insert reports false for a point that is already in the set, which is how a second
            // bot on the same point is noticed.
            EXPECT_TRUE(used.insert(point).second) << "two bots share " << point->gameObject().name();
            // The points made in these tests are 6 units apart, so a bot within 1 unit of its own
            // point can't be near another.
            EXPECT_LT(Engine::Vector3::Distance(bot->transform().position(), point->position()), 1.0f);
            EXPECT_NE(std::find(inPlay.begin(), inPlay.end(), bot.Get()), inPlay.end())
                << bot->gameObject().name() << " was not registered with the round state";
        }
    }
};

TEST_F(BotSpawnerScenario, TwoTemplatesOnFivePointsStandOnTwoDifferentPoints) {
    // Five points at the default spacing of 6 stand at x = -12, -6, 0, 6 and 12.
    Engine::GameObject* points = MakePoints("BotPoints", Engine::Vector3(-12.0f, 0.0f, -20.0f), 5);
    BotSpawner* spawner = MakeBotSpawner(*points, {BotTemplate("Corgi"), BotTemplate("Crab")});
    Frames(2);

    ExpectBotsOnDistinctPoints(*spawner, 2);
    EXPECT_EQ(spawner->Bots()[0]->gameObject().name(), "BotCorgi(Clone)");
    EXPECT_EQ(spawner->Bots()[1]->gameObject().name(), "BotCrab(Clone)");
}

TEST_F(BotSpawnerScenario, TheFiveGameBotsEachGetTheirOwnPointInTemplateOrder) {
    const std::vector<std::string> kinds = {"Corgi", "Crab", "Dolphin", "Pigeon", "Wheel"};
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> templates;
    for (const std::string& kind : kinds)
        templates.push_back(BotTemplate(kind));
    Engine::GameObject* points = MakePoints("BotPoints", Engine::Vector3(-12.0f, 0.0f, -20.0f), 5);
    BotSpawner* spawner = MakeBotSpawner(*points, templates);
    Frames(2);

    ExpectBotsOnDistinctPoints(*spawner, kinds.size());
    // The bot list follows the order of the templates. Which point each bot received is left open,
    // since only distinctness is checked.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(spawner->Bots()[i]->gameObject().name(), "Bot" + kinds[i] + "(Clone)");
}

TEST_F(BotSpawnerScenario, FewerPointsThanTemplatesMakesTheDrawnOnesAndThenFails) {
    Engine::GameObject* points = MakePoints("BotPoints", Engine::Vector3(-12.0f, 0.0f, -20.0f), 2);
    // Keeps the engine from running Start on its own, so the call below is the only one.
    points->SetActive(false);
    BotSpawner* spawner =
        MakeBotSpawner(*points, {BotTemplate("Corgi"), BotTemplate("Crab"), BotTemplate("Wheel")});

    EXPECT_THROW(spawner->Start(), Engine::InvalidOperationException);
    // With three templates and two points, two bots are made and registered before the third finds
    // no point. The failure undoes nothing: both stay in the spawner's list and in the round
    // state.
    EXPECT_EQ(spawner->Bots().size(), 2u);
    EXPECT_EQ(state->Leaders().size(), 2u);
}

TEST_F(BotSpawnerScenario, NotInjectedIsAClearError) {
    Engine::GameObject* points = MakePoints("BotPoints", Engine::Vector3(-12.0f, 0.0f, -20.0f), 2);
    points->SetActive(false);
    // Added directly and not through the container, so nothing is injected. Templates and points
    // are both set, which leaves the missing injection as the only cause of the error.
    BotSpawner* spawner = points->AddComponent<BotSpawner>();
    spawner->SetBotPrefabs({BotTemplate("Corgi")});
    spawner->SetupSpawnPoints();

    EXPECT_THROW(spawner->Start(), Engine::InvalidOperationException);
    // Unlike the shortage of points, this error comes before any bot is made.
    EXPECT_TRUE(spawner->Bots().empty());
}

} // namespace
} // namespace GameplayTests
