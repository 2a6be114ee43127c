/*
 * Checks which spawn point the player is put on, how the list of points is built, and which errors
 * an incomplete setup gives. The placement happens while the prefab is instantiated, so a test
 * that wants a certain pick seeds the shared random generator before calling Place. The tests then
 * compare the player with the chosen point without running a frame.
 */
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/Spawners/PlayerSpawnPoint.h"
#include "tests/Scripts/Gameplay/Spawners/SpawnerScenario.h"

#include "packages/common/Runtime/Extensions/LinqExtensions.h"
#include "packages/common/Runtime/Extensions/XorShiftRandom.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

namespace GameplayTests {
namespace {

using Game::Gameplay::PlayerSpawnPoint;
using Kelmora::Common::Extensions::LinqExtensions;
using Kelmora::Common::Extensions::XorShiftRandom;

class PlayerSpawnPointScenario : public SpawnerScenario {
protected:
    // The fixture's spawn point object; its list names the children in reverse order (D, C, B, A).
    PlayerSpawnPoint* Place() {
        // The player is handed over in the callback because Awake throws without one.
        Engine::GameObject* root = Engine::Instantiate(
            spawnerFixtures->Load<Engine::ObjectTemplate>("PlayerSpawnPoints.prefab.json"), nullptr,
            [this](Engine::GameObject& clone) { clone.GetComponent<PlayerSpawnPoint>()->SetPlayer(player); });
        return root->GetComponent<PlayerSpawnPoint>();
    }

    // Compares position and facing on the ground plane only, so a difference in height does not
    // fail the check.
    void ExpectPlayerOn(const Engine::Transform& point) {
        const Engine::Vector3 position = player->transform().position();
        EXPECT_NEAR(position.x, point.position().x, 1e-4f);
        EXPECT_NEAR(position.z, point.position().z, 1e-4f);
        const Engine::Vector3 forward = player->transform().forward();
        EXPECT_NEAR(forward.x, point.forward().x, 1e-4f);
        EXPECT_NEAR(forward.z, point.forward().z, 1e-4f);
    }
};

TEST_F(PlayerSpawnPointScenario, FreshProcessPutsThePlayerOnTheFirstListedPointWithItsRotation) {
    PlayerSpawnPoint* spawn = Place();

    ASSERT_EQ(spawn->SpawnPoints().size(), 4u);
    // A generator in its start state picks index 0, and PointD shows that the index refers to the
    // listed order, not to the child order.
    EXPECT_EQ(spawn->SpawnPoints()[0]->gameObject().name(), "PointD");
    ExpectPlayerOn(*spawn->SpawnPoints()[0]);
}

TEST_F(PlayerSpawnPointScenario, PickFollowsTheSharedRandomSequence) {
    // (0x90000000 * 4) >> 32 == 2: the third listed point.
    LinqExtensions::Random() = XorShiftRandom(0x90000000u);
    PlayerSpawnPoint* spawn = Place();

    // The list is D, C, B, A, so index 2 is PointB.
    EXPECT_EQ(spawn->SpawnPoints()[2]->gameObject().name(), "PointB");
    ExpectPlayerOn(*spawn->SpawnPoints()[2]);
    EXPECT_NE(LinqExtensions::Random().State(), 0x90000000u)
        << "the pick did not draw from the shared generator";
}

TEST_F(PlayerSpawnPointScenario, SetupSpawnPointsListsTheChildrenInChildOrder) {
    PlayerSpawnPoint* spawn = Place();
    // Rebuilds the list from the children instead of adding to it: the size stays 4, and the
    // prefab's reversed order is gone.
    spawn->SetupSpawnPoints();

    ASSERT_EQ(spawn->SpawnPoints().size(), 4u);
    const char* names[] = {"PointA", "PointB", "PointC", "PointD"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(spawn->SpawnPoints()[i]->gameObject().name(), names[i]);
}

TEST_F(PlayerSpawnPointScenario, MissingPointsOrPlayerAreClearErrors) {
    Engine::GameObject* object = Engine::GameObject::Create("EmptySpawnPoint");
    // Deactivated before the component is added, so that Awake runs only when called below.
    object->SetActive(false);
    PlayerSpawnPoint* spawn = object->AddComponent<PlayerSpawnPoint>();

    // Both the player and the points are missing here, and the player is reported first. The
    // points are reported only once a player is set.
    EXPECT_THROW(spawn->Awake(), Engine::InvalidOperationException) << "no player";
    spawn->SetPlayer(player);
    EXPECT_THROW(spawn->Awake(), Engine::ArgumentOutOfRangeException) << "no spawn points";
}

} // namespace
} // namespace GameplayTests
