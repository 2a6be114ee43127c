/*
 * Tests the component that bakes a mesh from a scene's own geometry and keeps it in the world
 * while enabled. Becoming active triggers the bake, so tests either build the geometry first or
 * keep the object inactive until it is set up. Results are checked through nearest-point queries
 * and through the identity of the active data. The later tests load whole scenes from JSON in a
 * temporary folder and cover baking on load, using a baked file, and falling back to a bake when
 * that file cannot be read.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/RegisterNavigationTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "tests/engine/navigation/NavigationTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using namespace NavigationTests;

namespace {

// Expected misses depend on the distance being too short to reach any neighbouring mesh.
bool Found(const Vector3& point, float maxDistance) {
    NavMeshHit hit;
    return NavMesh::SamplePosition(point, hit, maxDistance, NavMesh::AllAreas);
}

GameObject* Child(GameObject& parent, const std::string& name, Vector3 localPosition) {
    GameObject* child = GameObject::Create(name);
    // With false the child does not keep its world placement, so it takes on the parent's frame
    // and the local position set next is relative to the parent.
    child->transform().SetParent(&parent.transform(), false);
    child->transform().SetLocalPosition(localPosition);
    return child;
}

BoxCollider* AddBox(GameObject& object, Vector3 size) {
    auto* box = object.AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

TEST(NavMeshSurface, BakesItsBoxesInItsOwnSpaceWhenEnabled) {
    EngineRuntime runtime;
    SceneManager::CreateScene("Test");
    GameObject* arena = GameObject::Create("Arena");
    // Kept inactive because an active object would bake as soon as the surface is added, before it
    // has any boxes.
    arena->SetActive(false);
    arena->transform().SetPosition(Vector3(100, 0, 0));
    arena->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    auto* surface = arena->AddComponent<NavMeshSurface>();
    NavMeshBox ground;
    ground.center = Vector3(0, -0.5f, 0);
    // The arena stands at x = 100, so the turned ground covers x from 95 to 105 and z from -10 to
    // 10.
    ground.size = Vector3(20, 1, 10); // 10 along world x once turned
    NavMeshBox rock;
    rock.center = Vector3(5, 1, 0); // at world (100, 1, -5)
    rock.size = Vector3(2, 2, 2);
    surface->SetWalkableBoxes({ground});
    surface->SetObstacleBoxes({rock});
    EXPECT_EQ(NavMesh::activeData(), nullptr);

    arena->SetActive(true);
    ASSERT_NE(surface->navMeshData(), nullptr);
    EXPECT_EQ(NavMesh::activeData(), surface->navMeshData());
    // z = 8 is on the ground only because it was turned: unturned, it would end at z = 5.
    EXPECT_TRUE(Found(Vector3(100, 0, 8), 0.2f));
    // The ground ends at x = 105, so a radius of 0.9 from 106 misses it. Unturned ground would
    // reach x = 110 and be found.
    EXPECT_FALSE(Found(Vector3(106, 0, 0), 0.9f));
    EXPECT_FALSE(Found(Vector3(100, 0, -5), 1.0f));
    // The mirror image of the rock's place is clear, which fixes the direction of the turn.
    EXPECT_TRUE(Found(Vector3(100, 0, 5), 0.2f));
}

TEST(NavMeshSurface, CollectsBoxCollidersUnlessModifiersSayOtherwise) {
    EngineRuntime runtime;
    SceneManager::CreateScene("Test");
    GameObject* arena = GameObject::Create("Arena");
    arena->SetActive(false);
    auto* surface = arena->AddComponent<NavMeshSurface>();
    AddBox(*Child(*arena, "Ground", Vector3(0, -0.5f, 0)), Vector3(20, 1, 20));
    GameObject* rock = Child(*arena, "Rock", Vector3(5, 1, 5));
    AddBox(*rock, Vector3(2, 2, 2));
    auto* rockModifier = rock->AddComponent<NavMeshModifier>();
    // The override keeps the rock in the build as an obstacle. It is still counted as a source,
    // but it cuts a hole instead of adding ground.
    rockModifier->SetOverrideArea(true);
    rockModifier->SetArea(NavMesh::NotWalkableArea);
    // Ignored: a trigger, a disabled collider, a collider under an ignoring modifier, an inactive object.
    AddBox(*Child(*arena, "Trigger", Vector3(30, -0.5f, 0)), Vector3(6, 1, 6))->SetIsTrigger(true);
    AddBox(*Child(*arena, "Disabled", Vector3(40, -0.5f, 0)), Vector3(6, 1, 6))->SetEnabled(false);
    GameObject* props = Child(*arena, "Props", Vector3(50, 0, 0));
    props->AddComponent<NavMeshModifier>()->SetIgnoreFromBuild(true);
    AddBox(*Child(*props, "Crate", Vector3(0, -0.5f, 0)), Vector3(6, 1, 6));
    AddBox(*Child(*arena, "Hidden", Vector3(60, -0.5f, 0)), Vector3(6, 1, 6))->gameObject().SetActive(false);
    // A collider outside the surface's hierarchy does not count.
    AddBox(*GameObject::Create("Elsewhere"), Vector3(6, 1, 6))
        ->transform()
        .SetPosition(Vector3(70, -0.5f, 0));

    // Ground and Rock. Collecting works even though the arena itself is still inactive.
    EXPECT_EQ(surface->CollectSources().size(), 2u);
    arena->SetActive(true);
    EXPECT_TRUE(Found(Vector3(-5, 0, -5), 0.2f));
    EXPECT_FALSE(Found(Vector3(5, 0, 5), 1.0f));
    for (float x : {30.0f, 40.0f, 50.0f, 60.0f, 70.0f})
        EXPECT_FALSE(Found(Vector3(x, 0, 0), 1.0f)) << x;

    surface->SetUseColliders(false);
    // No boxes were set on the surface itself, so without colliders nothing is left to collect.
    EXPECT_TRUE(surface->CollectSources().empty());
}

TEST(NavMeshSurface, DisablingTakesTheMeshOutAndEnablingPutsTheSameMeshBack) {
    EngineRuntime runtime;
    SceneManager::CreateScene("Test");
    GameObject* arena = GameObject::Create("Arena");
    // The ground comes before the surface because the arena is active and adding the surface bakes
    // at once.
    AddBox(*Child(*arena, "Ground", Vector3(0, -0.5f, 0)), Vector3(10, 1, 10));
    auto* surface = arena->AddComponent<NavMeshSurface>();
    const auto baked = surface->navMeshData();
    ASSERT_NE(baked, nullptr);

    surface->SetEnabled(false);
    EXPECT_EQ(NavMesh::activeData(), nullptr);
    surface->SetEnabled(true);
    // The same data object returns, so enabling again did not bake a second time.
    EXPECT_EQ(NavMesh::activeData(), baked);

    // Rebaking after the geometry changed replaces the mesh in the world.
    AddBox(*Child(*arena, "Annex", Vector3(20, -0.5f, 0)), Vector3(10, 1, 10));
    // New geometry alone does not update the mesh. It takes the explicit build below.
    EXPECT_FALSE(Found(Vector3(20, 0, 0), 0.5f));
    surface->BuildNavMesh();
    EXPECT_NE(surface->navMeshData(), baked);
    EXPECT_TRUE(Found(Vector3(20, 0, 0), 0.5f));

    Object::Destroy(arena);
    // The check follows a full frame, so it does not demand that the mesh disappear within the
    // Destroy call itself.
    runtime.RunFrames(1, 0.02);
    EXPECT_EQ(NavMesh::activeData(), nullptr);
}

TEST(NavMeshSurface, WithoutGeometryItWarnsAndAddsNothing) {
    EngineRuntime runtime;
    SceneManager::CreateScene("Test");
    // Installed before the surface is added, since the warning comes from the bake that adding it
    // starts.
    auto log = LogCapture::Install();
    auto* surface = GameObject::Create("Empty")->AddComponent<NavMeshSurface>();
    EXPECT_EQ(surface->navMeshData(), nullptr);
    EXPECT_EQ(NavMesh::activeData(), nullptr);
    EXPECT_TRUE(log->Contains(LogType::Warning, "no walkable geometry"));
    log->Uninstall();
}

// The surface is listed before the ground it needs, which is a child in a later entry, so baking
// the moment the surface is created would miss the collider. The ground comes from that collider
// and the block in the middle from the surface's own obstacle box.
const char* ArenaScene = R"({
  "objects": [
    {"id": 1, "name": "Arena",
     "components": [{"type": "Engine.NavMeshSurface",
                     "fields": {"buildSettings": {"agentRadius": 0.5, "voxelSize": 0.25},
                                "obstacleBoxes": [{"center": [0, 1, 0], "size": [2, 2, 2]}]}}]},
    {"id": 2, "name": "Ground", "parent": 1, "transform": {"position": [0, -0.5, 0]},
     "components": [{"type": "Engine.BoxCollider", "fields": {"size": [20, 1, 20]}}]},
    {"id": 3, "name": "Bot", "transform": {"position": [-5, 0, 0]},
     "components": [{"type": "Engine.NavMeshAgent", "fields": {"speed": 5, "stoppingDistance": 0.5}}]}
  ]
})";

// Loads scenes from a temporary folder through an asset database. The main database is shared by
// the whole process, so the previous one is remembered and put back afterwards.
class SurfaceScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Scene files name their components by type string, so the types are registered before any
        // scene is loaded.
        RegisterPhysicsTypes();
        RegisterNavigationTypes();
        database = std::make_shared<AssetDatabase>(folder.Path());
        SceneManager::AddSceneSource(std::make_shared<AssetSceneSource>(database));
        previousMain = AssetDatabase::Main();
        AssetDatabase::SetMain(database);
    }
    void TearDown() override { AssetDatabase::SetMain(previousMain); }

    EngineRuntime runtime;
    TempFolder folder;
    std::shared_ptr<AssetDatabase> database;
    std::shared_ptr<AssetDatabase> previousMain;
};

TEST_F(SurfaceScene, TheMeshIsReadyWhenTheSceneHasLoaded) {
    folder.Write("Scenes/Arena.scene.json", ArenaScene);
    SceneManager::LoadSceneNow("Arena", LoadSceneMode::Single);
    EXPECT_TRUE(Found(Vector3(5, 0, 5), 0.2f));
    EXPECT_FALSE(Found(Vector3(0, 0, 0), 1.0f));

    GameObject* bot = GameObject::Find("Bot");
    ASSERT_NE(bot, nullptr);
    auto* agent = bot->GetComponent<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->speed(), 5.0f);
    EXPECT_EQ(agent->stoppingDistance(), 0.5f);
    ASSERT_TRUE(agent->SetDestination(Vector3(5, 0, 0)));
    runtime.RunFrames(200, 0.02);
    // The block lies on the straight way, so the agent has to walk round it. Four seconds at speed
    // 5 allow for 20 units, ample for the detour, and the agent then rests its stopping distance
    // of 0.5 short of the goal.
    EXPECT_NEAR(Vector3::Distance(bot->transform().position(), Vector3(5, 0, 0)), 0.5f, 0.25f);
}

TEST_F(SurfaceScene, ABakedFileIsUsedInsteadOfBaking) {
    // The file holds a different floor than the scene's geometry, so the test sees which one was used.
    const auto baked = Bake({Floor(6, 6, 40, 0)});
    ASSERT_NE(baked, nullptr);
    std::filesystem::create_directories(folder.Path() / "NavMeshes");
    baked->Save(folder.Path() / "NavMeshes" / "Arena.navmesh");
    folder.Write("Scenes/Baked.scene.json", R"({"objects": [
      {"id": 1, "name": "Arena",
       "components": [{"type": "Engine.NavMeshSurface", "fields": {"bakedData": "NavMeshes/Arena.navmesh"}}]},
      {"id": 2, "name": "Ground", "parent": 1, "transform": {"position": [0, -0.5, 0]},
       "components": [{"type": "Engine.BoxCollider", "fields": {"size": [20, 1, 20]}}]}]})");
    SceneManager::LoadSceneNow("Baked", LoadSceneMode::Single);
    EXPECT_TRUE(Found(Vector3(40, 0, 0), 0.2f));
    EXPECT_FALSE(Found(Vector3(0, 0, 0), 1.0f));
}

TEST_F(SurfaceScene, AnUnreadableBakedFileIsLoggedAndTheSceneIsBaked) {
    auto log = LogCapture::Install();
    // Plain text in place of a mesh makes loading fail, but the scene must still end up with one,
    // baked from its ground collider.
    folder.Write("NavMeshes/Broken.navmesh", "not a mesh");
    folder.Write("Scenes/Broken.scene.json", R"({"objects": [
      {"id": 1, "name": "Arena",
       "components": [{"type": "Engine.NavMeshSurface", "fields": {"bakedData": "NavMeshes/Broken.navmesh"}}]},
      {"id": 2, "name": "Ground", "parent": 1, "transform": {"position": [0, -0.5, 0]},
       "components": [{"type": "Engine.BoxCollider", "fields": {"size": [20, 1, 20]}}]}]})");
    SceneManager::LoadSceneNow("Broken", LoadSceneMode::Single);
    // The message has to name the file, so that the log tells which one failed.
    EXPECT_TRUE(log->Contains(LogType::Error, "NavMeshes/Broken.navmesh"));
    EXPECT_TRUE(Found(Vector3(0, 0, 0), 0.2f));
    log->Uninstall();
}

} // namespace
