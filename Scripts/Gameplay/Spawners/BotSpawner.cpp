/*
 * Places the round's bots when the component starts. It draws points for the whole template list
 * in one go, then makes the bots one by one, parents each to its point and hands it to the round
 * state, which from then on counts it as a leader. Construct has to run before Start, which
 * refuses to work without the factory and the round state.
 */
#include "Scripts/Gameplay/Spawners/BotSpawner.h"

#include "Scripts/Gameplay/Spawners/SpawnPointList.h"
#include "Scripts/Gameplay/State/GameStateController.h"

#include "packages/common/Runtime/Extensions/LinqExtensions.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"

#include <string>

namespace Game::Gameplay {

using Kelmora::Common::Extensions::LinqExtensions;

void BotSpawner::Describe(Engine::TypeDescription<BotSpawner>& type) {
    type.Field("botPrefabs", &BotSpawner::botPrefabs).Field("spawnPoints", &BotSpawner::spawnPoints);
}

void BotSpawner::Construct(std::shared_ptr<CrowdLeaderBot::Factory> newFactory,
                           std::shared_ptr<GameStateController> newGameStateController) {
    factory = std::move(newFactory);
    gameStateController = std::move(newGameStateController);
}

// Replaces the whole list, so points assigned by hand are lost unless they are children of this
// object.
void BotSpawner::SetupSpawnPoints() {
    spawnPoints = SpawnPointList::ChildrenOf(transform());
}

void BotSpawner::Start() {
    if (!factory || !gameStateController)
        throw Engine::InvalidOperationException(
            "The bot spawner '" + gameObject().name() +
            "' was not injected with the bot factory and the round state.");

    // One draw for all templates keeps the points distinct; a separate draw per bot could pick the
    // same point twice. The result can be shorter than requested, which the loop checks. With 5
    // templates and 3 points, at most three bots are made and the next pass throws.
    const std::vector<Engine::Ref<Engine::Transform>> points =
        LinqExtensions::TakeRandom(spawnPoints, static_cast<int>(botPrefabs.size()));
    for (std::size_t i = 0; i < botPrefabs.size(); ++i) {
        // A bot without a point is not made at all: it would stand wherever its template says, outside
        // the round's bookkeeping.
        if (i >= points.size())
            throw Engine::InvalidOperationException(
                "The bot spawner '" + gameObject().name() + "' has " + std::to_string(spawnPoints.size()) +
                " spawn points for " + std::to_string(botPrefabs.size()) +
                " bot templates; it needs at least one point per template.");
        // The point is resolved before the factory is called, so a point that is gone leaves no
        // unplaced bot behind.
        Engine::Transform* point = points[i].Get();
        if (point == nullptr)
            throw Engine::InvalidOperationException("The bot spawner '" + gameObject().name() +
                                                    "' drew a spawn point that no longer exists.");
        CrowdLeaderBot* bot = factory->Create(botPrefabs[i]);
        // Passing false keeps the template's local position and rotation, now measured from the
        // point.
        bot->transform().SetParent(point, false);
        bots.emplace_back(bot);
        // Registration comes last, when the bot already stands in its place.
        gameStateController->AddLeader(*bot);
    }
}

} // namespace Game::Gameplay
