/*
 * Covers scene entries that name a template file in place of describing an object. The fixture
 * stores one Hunter template, and Load writes a scene around it, loads it and returns the result,
 * so a test can compare the clone with both files. Ids are read per file, and the id on an entry
 * is how the scene's own objects point at the clone. Faulty entries have to stop the build with a
 * JsonException that names the place and the reason.
 */
#include "AssetTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

namespace {

using namespace AssetTests;

// A scene file that clones a template in place, beside objects of its own that refer to the clone.
class TemplateEntries : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        Events().clear();
        // Within the template, Chaser 2 targets itself and is anchored to object 3, an inactive
        // child. That gives the tests one reference to the component itself and one to another
        // object inside the clone.
        folder.Write("Templates/Hunter.prefab.json", R"({"objects": [
            {"id": 1, "name": "Hunter", "transform": {"position": [4, 0, 0]},
             "components": [{"type": "AssetTests.Chaser", "id": 2, "fields": {"speed": 7, "target": 2, "anchor": 3}}]},
            {"id": 3, "name": "Eyes", "parent": 1, "active": false}]})");
        database = std::make_shared<Engine::AssetDatabase>(folder.Path());
        Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
    }
    Engine::Scene Load(const std::string& scene) {
        folder.Write("Scenes/Level.scene.json", scene);
        // The frame after LoadScene gives the requested load its turn; the scene is fetched by
        // name afterwards.
        Engine::SceneManager::LoadScene("Level");
        runtime.RunFrames(1, 0.02);
        return Engine::SceneManager::GetSceneByName("Level");
    }

    Engine::EngineRuntime runtime;
    TempFolder folder;
    std::shared_ptr<Engine::AssetDatabase> database;
};

TEST_F(TemplateEntries, AreClonedInPlaceKeepingTheTemplatesNameTransformAndReferences) {
    // Both files use ids 1 to 3 for different things: 2 is the Chaser inside the template but the
    // clone's root in the scene. Mixing the two sets would send Prey's references to the wrong
    // object.
    const Engine::Scene scene = Load(R"({"objects": [
        {"id": 1, "name": "World", "transform": {"position": [0, 10, 0]}},
        {"template": "Templates/Hunter.prefab.json", "id": 2, "parent": 1},
        {"id": 3, "name": "Prey", "components": [{"type": "AssetTests.Chaser", "fields": {"target": 2, "home": 2}}]}]})");
    ASSERT_TRUE(scene.isLoaded());
    std::vector<Engine::GameObject*> roots = scene.GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    Engine::Transform& world = roots[0]->transform();
    ASSERT_EQ(world.childCount(), 1);
    Engine::GameObject& hunter = world.GetChild(0)->gameObject();
    EXPECT_EQ(hunter.name(), "Hunter") << "no (Clone) suffix";
    // The position stays local to the new parent: (4, 0, 0) under World at (0, 10, 0) is not
    // converted.
    EXPECT_EQ(hunter.transform().localPosition(), Engine::Vector3(4, 0, 0));
    auto* chaser = hunter.GetComponent<Chaser>();
    ASSERT_NE(chaser, nullptr);
    EXPECT_EQ(chaser->speed, 7);
    EXPECT_EQ(chaser->target.Get(), chaser) << "the template's own references point into the clone";
    ASSERT_NE(chaser->anchor.Get(), nullptr);
    EXPECT_EQ(chaser->anchor->gameObject().name(), "Eyes");
    EXPECT_FALSE(chaser->anchor->gameObject().activeSelf());
    auto* prey = roots[1]->GetComponent<Chaser>();
    EXPECT_EQ(prey->target.Get(), chaser) << "the entry's id stands for the clone's root";
    EXPECT_EQ(prey->home.Get(), &hunter);
    EXPECT_NE(std::find(Events().begin(), Events().end(), "Awake Hunter"), Events().end());
}

TEST_F(TemplateEntries, TwoEntriesOfOneTemplateMakeTwoIndependentClones) {
    const Engine::Scene scene = Load(R"({"objects": [
        {"template": "Templates/Hunter.prefab.json"}, {"template": "Templates/Hunter.prefab.json"}]})");
    std::vector<Engine::GameObject*> roots = scene.GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    auto* first = roots[0]->GetComponent<Chaser>();
    auto* second = roots[1]->GetComponent<Chaser>();
    // A reference shared between the clones would show here, as one of them would then target the
    // other's Chaser.
    EXPECT_EQ(first->target.Get(), first);
    EXPECT_EQ(second->target.Get(), second);
}

struct BadEntry {
    const char* scene;
    const char* message;
};

TEST_F(TemplateEntries, BadEntriesFailTheBuildNamingTheEntry) {
    // Loop lists itself as its own child, so cloning it would have no end unless the nesting is
    // noticed.
    folder.Write("Templates/Loop.prefab.json", R"({"objects": [{"id": 1, "name": "Loop"},
        {"template": "Templates/Loop.prefab.json", "parent": 1}]})");
    folder.Write("Settings/Other.asset.json", R"({"type": "AssetTests.OtherSettings"})");
    const BadEntry cases[] = {
        {R"({"objects": [{"template": "Templates/Hunter.prefab.json", "name": "Renamed"}]})", "takes only"},
        {R"({"objects": [{"template": ""}]})", "needs the path"},
        {R"({"objects": [{"template": "Templates/Missing.prefab.json"}]})", "Missing.prefab.json"},
        {R"({"objects": [{"template": "Settings/Other.asset.json"}]})", "is not an object template"},
        {R"({"objects": [{"template": "Templates/Loop.prefab.json"}]})", "contains itself"},
    };
    for (const BadEntry& c : cases) {
        // The cases reuse one file name, so the scene text has to be read again on each load.
        folder.Write("Scenes/Level.scene.json", c.scene);
        try {
            Engine::SceneManager::LoadSceneNow("Level", Engine::LoadSceneMode::Single);
            ADD_FAILURE() << c.scene << " was built";
        } catch (const Engine::JsonException& error) {
            EXPECT_NE(error.Message().find(c.message), std::string::npos) << error.Message();
            EXPECT_NE(error.Path().find("/objects/"), std::string::npos) << error.Path();
        }
    }
}

} // namespace
