/*
 * Builds the objects the spawner tests share: templates loaded by kind, rows of points, and
 * spawners injected by the container. SetUp extends the arena's own setup and must finish before
 * the helpers are used, because they rely on its container, its database and the registered types.
 */
#include "tests/Scripts/Gameplay/Spawners/SpawnerScenario.h"

#include "Scripts/Gameplay/Spawners/RegisterSpawnerTypes.h"

#include "packages/common/Runtime/Extensions/LinqExtensions.h"

#include "engine/core/Transform.h"

namespace GameplayTests {

using Game::Gameplay::BotSpawner;
using Game::Gameplay::UnitSpawner;

void SpawnerScenario::SetUp() {
    ArenaScenario::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be asked for
    // here before going on.
    if (HasFatalFailure())
        return;
    Game::Gameplay::RegisterSpawnerTypes();
    spawnerFixtures = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) +
                                                              "/tests/Scripts/Gameplay/Spawners/assets");
    // The generator is shared by the whole process, so draws made in an earlier test would
    // otherwise shift the picks in this one.
    Kelmora::Common::Extensions::LinqExtensions::Random() = {};
}

std::shared_ptr<Engine::ObjectTemplate> SpawnerScenario::UnitTemplate(const std::string& kind) const {
    return database->Load<Engine::ObjectTemplate>("Gameplay/Units/" + kind + ".prefab.json");
}

std::shared_ptr<Engine::ObjectTemplate> SpawnerScenario::BotTemplate(const std::string& kind) const {
    // The kind is given without its prefix: "Corgi" loads "Gameplay/Bots/BotCorgi.prefab.json".
    return database->Load<Engine::ObjectTemplate>("Gameplay/Bots/Bot" + kind + ".prefab.json");
}

Engine::GameObject* SpawnerScenario::MakePoints(const std::string& name, const Engine::Vector3& position,
                                                int count, float spacing) {
    Engine::GameObject* root = Engine::GameObject::Create(name);
    root->transform().SetPosition(position);
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* point = Engine::GameObject::Create(name + std::to_string(i));
        point->transform().SetParent(&root->transform(), false);
        // Local to the root: with the root at x = -12 and a spacing of 6, child 3 stands at x = 6.
        point->transform().SetLocalPosition(Engine::Vector3(spacing * static_cast<float>(i), 0.0f, 0.0f));
    }
    return root;
}

UnitSpawner* SpawnerScenario::MakeUnitSpawner(const Engine::Vector3& position, float spawnDelay,
                                              const std::string& kind) {
    Engine::GameObject* object = Engine::GameObject::Create("UnitSpawner");
    object->transform().SetPosition(position);
    UnitSpawner* spawner = container->InstantiateComponent<UnitSpawner>(*object);
    spawner->SetUnitPrefabs({UnitTemplate(kind)});
    spawner->SetSpawnDelay(spawnDelay);
    return spawner;
}

BotSpawner* SpawnerScenario::MakeBotSpawner(Engine::GameObject& points,
                                            std::vector<std::shared_ptr<Engine::ObjectTemplate>> bots) {
    BotSpawner* spawner = container->InstantiateComponent<BotSpawner>(points);
    spawner->SetBotPrefabs(std::move(bots));
    // Reads the children of `points`, so they have to exist before this helper is called.
    spawner->SetupSpawnPoints();
    return spawner;
}

} // namespace GameplayTests
