/*
 * Builds scenes from JSON scene files and compares the resulting objects with the text, including
 * a round trip through the writer. The fixture writes a scene and a settings asset, opens a
 * database on the folder and hands it to SceneManager through an AssetSceneSource; the tests then
 * load the scene by name. Lifecycle calls are recorded in a shared Events list, which lets a test
 * check the order of building, injection and waking. That list is cleared in SetUp, so entries
 * from an earlier test cannot count.
 */
#include "AssetTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/assets/AssetWriter.h"
#include "engine/assets/HierarchyWriter.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

namespace {

using namespace AssetTests;

// Objects and components draw their ids from one space, so a reference is a bare number: 1 to 6
// are objects, 20 and 30 the two Chasers. Hunter's target 30 is defined further down, while Prey's
// target 2 points back, so references can be resolved only once both exist.
const char* const ArenaScene = R"({
  "guid": "scene-arena",
  "objects": [
    {"id": 1, "name": "World", "tag": "Respawn", "layer": 4,
     "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]}},
    {"id": 2, "name": "Hunter", "parent": 1,
     "components": [{"type": "AssetTests.Chaser", "id": 20,
                     "fields": {"speed": 4, "target": 30, "anchor": 1, "home": 20, "pack": [30, 20, null],
                                "settings": "Settings/Other.asset.json"}}]},
    {"id": 3, "name": "Prey", "parent": 1, "active": false,
     "components": [{"type": "AssetTests.Chaser", "id": 30, "enabled": false, "fields": {"target": 2}},
                    {"type": "AssetTests.Marker", "fields": {"note": "last"}}]},
    {"id": 4, "name": "Second Root"},
    {"id": 5, "name": "Child Of Second", "parent": 4},
    {"id": 6, "name": "Third Root"}
  ]
})";

class SceneBuilding : public ::testing::Test {
protected:
    // The source must be added before a test asks for Arena. It shares the fixture's database, so
    // assets loaded by a scene can be compared by pointer with those loaded directly.
    void SetUp() override {
        RegisterTestTypes();
        Events().clear();
        folder.Write("Scenes/Levels/Arena.scene.json", ArenaScene);
        folder.Write("Settings/Other.asset.json", R"({"type": "AssetTests.OtherSettings"})");
        database = std::make_shared<Engine::AssetDatabase>(folder.Path());
        Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
    }

    Engine::EngineRuntime runtime;
    TempFolder folder;
    std::shared_ptr<Engine::AssetDatabase> database;
};

std::vector<std::string> NamesOf(const std::vector<Engine::GameObject*>& objects) {
    std::vector<std::string> names;
    for (const Engine::GameObject* object : objects)
        names.push_back(object->name());
    return names;
}

TEST_F(SceneBuilding, BuildsTheHierarchyInRootOrderWithReferencesResolved) {
    ASSERT_TRUE(Engine::SceneManager::HasScene("Arena"));
    const Engine::Scene scene = Engine::SceneManager::LoadSceneNow("Arena", Engine::LoadSceneMode::Single);
    // Roots come in file order, with Hunter, Prey and Child Of Second left out because they have a
    // parent.
    EXPECT_EQ(NamesOf(scene.GetRootGameObjects()),
              (std::vector<std::string>{"World", "Second Root", "Third Root"}));

    Engine::GameObject* world = scene.GetRootGameObjects()[0];
    EXPECT_EQ(world->tag(), "Respawn");
    EXPECT_EQ(world->layer(), 4);
    EXPECT_EQ(world->transform().localPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(world->transform().localRotation(), Engine::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(world->transform().localScale(), Engine::Vector3(2, 2, 2));
    ASSERT_EQ(world->transform().childCount(), 2);
    Engine::GameObject& hunter = world->transform().GetChild(0)->gameObject();
    Engine::GameObject& prey = world->transform().GetChild(1)->gameObject();
    EXPECT_EQ(hunter.name(), "Hunter");
    EXPECT_EQ(prey.name(), "Prey");
    EXPECT_FALSE(prey.activeSelf());

    auto* hunterChaser = hunter.GetComponent<Chaser>();
    auto* preyChaser = prey.GetComponent<Chaser>();
    ASSERT_NE(hunterChaser, nullptr);
    ASSERT_NE(preyChaser, nullptr);
    EXPECT_EQ(hunterChaser->speed, 4.0f);
    EXPECT_EQ(hunterChaser->target.Get(), preyChaser);
    EXPECT_EQ(hunterChaser->anchor.Get(), &world->transform()); // an object's id stands for its Transform
    EXPECT_EQ(hunterChaser->home.Get(), &hunter);               // a component's id stands for its object
    // A null entry keeps its slot as an empty reference, so the list has three items and not two.
    ASSERT_EQ(hunterChaser->pack.size(), 3u);
    EXPECT_EQ(hunterChaser->pack[0].Get(), preyChaser);
    EXPECT_EQ(hunterChaser->pack[1].Get(), hunterChaser);
    EXPECT_FALSE(hunterChaser->pack[2]);
    EXPECT_EQ(hunterChaser->settings, database->Load<OtherSettings>("Settings/Other.asset.json"));
    EXPECT_EQ(preyChaser->target.Get(), hunterChaser); // an object's id stands for its Chaser
    EXPECT_FALSE(preyChaser->enabled());
    EXPECT_EQ(prey.GetComponent<Marker>()->note, "last");
    EXPECT_EQ(world->transform().Find("Hunter"), &hunter.transform());
}

TEST_F(SceneBuilding, AwakeComesAfterTheSceneIsBuiltAndInjected) {
    // The handler runs inside LoadSceneNow, between building and waking, so the flag it sets on a
    // Chaser is already there at Awake.
    auto subscription = Engine::SceneManager::sceneBuilt().Subscribe([](Engine::Scene scene) {
        Events().push_back("built " + scene.name());
        // The injection point sees every object and field in place, and nothing awake yet.
        auto chasers = Engine::GameObject::FindObjectsOfType<Chaser>(true);
        for (Chaser* chaser : chasers)
            chaser->injected = true;
    });
    Engine::SceneManager::LoadSceneNow("Arena", Engine::LoadSceneMode::Single);
    // Prey is inactive: only Hunter wakes.
    EXPECT_EQ(Events(), (std::vector<std::string>{"built Arena", "Awake Hunter", "OnEnable Hunter"}));
    EXPECT_TRUE(Engine::GameObject::Find("Hunter")->GetComponent<Chaser>()->injectedAtAwake);
}

TEST_F(SceneBuilding, ASavedSceneBuildsTheSameHierarchy) {
    const Engine::Scene scene = Engine::SceneManager::LoadSceneNow("Arena", Engine::LoadSceneMode::Single);
    Engine::AssetWriter writer(Engine::WriteMode::File, database.get());
    // The copy is written through the same database under a new file name, which makes it loadable
    // at once as the scene Copy.
    database->WriteJson("Scenes/Copy.scene.json", Engine::HierarchyWriter::WriteScene(scene, writer));

    const Engine::Scene copy = Engine::SceneManager::LoadSceneNow("Copy", Engine::LoadSceneMode::Single);
    EXPECT_EQ(NamesOf(copy.GetRootGameObjects()),
              (std::vector<std::string>{"World", "Second Root", "Third Root"}));
    Engine::GameObject* hunter = Engine::GameObject::Find("Hunter");
    ASSERT_NE(hunter, nullptr);
    auto* chaser = hunter->GetComponent<Chaser>();
    // Prey is reached as the second child of Hunter's parent, so this also fails if saving changed
    // the order of siblings.
    Engine::GameObject& prey = hunter->transform().parent()->GetChild(1)->gameObject();
    EXPECT_EQ(chaser->target.Get(), prey.GetComponent<Chaser>());
    EXPECT_EQ(chaser->anchor.Get(), hunter->transform().parent());
    EXPECT_EQ(chaser->settings, database->Load<OtherSettings>("Settings/Other.asset.json"));
    EXPECT_FALSE(prey.activeSelf());
    EXPECT_FALSE(prey.GetComponent<Chaser>()->enabled());
    EXPECT_EQ(copy.GetRootGameObjects()[1]->transform().GetChild(0)->gameObject().name(), "Child Of Second");
}

TEST_F(SceneBuilding, UnknownSceneNamesAreNotClaimed) {
    // A scene is known by its file name without folders or the .scene.json ending:
    // Scenes/Levels/Arena.scene.json answers to Arena, and not to Levels/Arena.
    EXPECT_FALSE(Engine::SceneManager::HasScene("Levels/Arena"));
    EXPECT_FALSE(Engine::SceneManager::HasScene("Nowhere"));
    EXPECT_EQ(database->SceneNames(), (std::vector<std::string>{"Arena"}));
}

} // namespace
