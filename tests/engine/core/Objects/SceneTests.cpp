/*
 * Checks loading, reloading, unloading and searching of scenes. The fixture registers two builder
 * functions, which fill a scene when it is loaded by name, and a counter on one of the built
 * objects tells how often it was awakened. Queued loads need a frame before their results can be
 * checked, while LoadSceneNow finishes within the call. Refs are used where a test must tell an
 * old object from a new one of the same name.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Outlives a single test, so SetUp has to reset it.
int awakeCount = 0;

struct Counter : MonoBehaviour {
    void Awake() override { ++awakeCount; }
};

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        awakeCount = 0;
        SceneManager::RegisterSceneBuilder("First", [](Scene scene) {
            // The only object with a Counter, so awakeCount equals the number of times this scene
            // has been awakened. Menu does not affect it.
            GameObject::Create("Root A", scene)->AddComponent<Counter>();
            GameObject::Create("Root B", scene);
        });
        SceneManager::RegisterSceneBuilder("Menu", [](Scene scene) { GameObject::Create("Menu", scene); });
    }
    EngineRuntime runtime;
};

std::vector<std::string> RootNames(Scene scene) {
    std::vector<std::string> names;
    for (GameObject* root : scene.GetRootGameObjects())
        names.push_back(root->name());
    return names;
}

} // namespace

TEST_F(Scenes, LoadCompletesAtTheNextFrameWithRootsInOrder) {
    auto operation = SceneManager::LoadSceneAsync("First");
    // The call only queues the load; nothing is built or awakened before the next frame.
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(awakeCount, 0);
    runtime.RunFrames(1, 0.01);
    ASSERT_TRUE(operation->isDone());
    Scene scene = SceneManager::GetActiveScene();
    EXPECT_EQ(scene.name(), "First");
    EXPECT_EQ(RootNames(scene), (std::vector<std::string>{"Root A", "Root B"}));
    EXPECT_EQ(awakeCount, 1);
}

TEST_F(Scenes, ReloadOfTheFirstSceneRecreatesItsObjectsWhileProjectObjectsSurvive) {
    SceneManager::LoadScene("First");
    runtime.RunFrames(1, 0.01);
    Ref<GameObject> projectObject = GameObject::Create("Services");
    // Takes the object out of reach of the Single load below, which removes the loaded scenes.
    GameObject::DontDestroyOnLoad(projectObject.Get());
    Ref<GameObject> oldRoot = GameObject::Find("Root A");
    // Additive keeps the first scene at index 0, where the reload looks up its name.
    SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    runtime.RunFrames(1, 0.01);
    ASSERT_EQ(SceneManager::sceneCount(), 2);

    // The outgoing and incoming scene share a name. The load has to remove the old Root A and
    // still build a new one, and only oldRoot can tell the two apart.
    SceneManager::LoadScene(SceneManager::GetSceneAt(0).name(), LoadSceneMode::Single);
    runtime.RunFrames(1, 0.01);

    EXPECT_FALSE(oldRoot);
    EXPECT_TRUE(projectObject);
    ASSERT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0).name(), "First");
    EXPECT_NE(GameObject::Find("Root A"), nullptr);
    EXPECT_EQ(GameObject::Find("Menu"), nullptr);
    // Once for each build of the first scene.
    EXPECT_EQ(awakeCount, 2);
}

TEST_F(Scenes, UnknownSceneIsRefusedAtOnce) {
    // Thrown by the call itself and not in a later frame, so the caller sees the mistake where it
    // was made.
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), ArgumentException);
}

TEST_F(Scenes, FailingBuildLeavesNoHalfLoadedScene) {
    SceneManager::RegisterSceneBuilder("Broken", [](Scene scene) {
        // Created before the throw, so there is something to clean up. The count staying 0 shows
        // that Awake waits until the builder has finished.
        GameObject::Create("Partial", scene)->AddComponent<Counter>();
        throw InvalidOperationException("bad content");
    });
    EXPECT_THROW(SceneManager::LoadSceneNow("Broken", LoadSceneMode::Single), InvalidOperationException);
    EXPECT_EQ(SceneManager::sceneCount(), 0);
    EXPECT_EQ(awakeCount, 0);
}

TEST_F(Scenes, SceneBuiltIsRaisedBeforeAwake) {
    // No real count is negative, so a handler that was never called fails the check instead of
    // passing as 0.
    int awakeSeenAtBuilt = -1;
    auto subscription =
        SceneManager::sceneBuilt().Subscribe([&](Scene) { awakeSeenAtBuilt = awakeCount; });
    SceneManager::LoadSceneNow("First", LoadSceneMode::Single);
    EXPECT_EQ(awakeSeenAtBuilt, 0);
    EXPECT_EQ(awakeCount, 1);
}

TEST_F(Scenes, FindObjectsOfTypeSeesInactiveObjectsOnlyWhenAsked) {
    SceneManager::LoadSceneNow("First", LoadSceneMode::Single);
    GameObject::Find("Root A")->SetActive(false);
    EXPECT_TRUE(GameObject::FindObjectsOfType<Counter>().empty());
    EXPECT_EQ(GameObject::FindObjectsOfType<Counter>(true).size(), 1u);
}

// Objects leave their scene's ownership in whatever order they are destroyed; the rest stay owned and
// findable, and the scene still unloads whole (AddressSanitizer sees any object freed twice or lost).
TEST_F(Scenes, ObjectsDestroyedInAnyOrderLeaveTheOthersInPlace) {
    Scene scene = SceneManager::CreateScene("Crowd");
    std::vector<GameObject*> objects;
    for (int i = 0; i < 12; ++i) {
        objects.push_back(GameObject::Create("Object " + std::to_string(i), scene));
        // Makes 2, 5, 8 and 11 children of 1, 4, 7 and 10; the others are roots.
        if (i % 3 == 2) // every third one a child of the one before
            objects.back()->transform().SetParent(&objects[static_cast<std::size_t>(i - 1)]->transform());
    }
    for (int index : {0, 11, 5, 6, 9}) // first, last, a parent with its child, a middle one
        Object::DestroyImmediate(objects[static_cast<std::size_t>(index)]);
    std::vector<std::string> left;
    for (GameObject* root : scene.GetRootGameObjects())
        left.push_back(root->name());
    // Of the roots, 0, 6 and 9 are gone. Those left must keep their creation order, so filling a
    // gap with the last object would fail here.
    EXPECT_EQ(left, (std::vector<std::string>{"Object 1", "Object 3", "Object 4", "Object 7", "Object 10"}));
    EXPECT_NE(GameObject::Find("Object 8"), nullptr) << "a child of a survivor";
    EXPECT_EQ(GameObject::Find("Object 6"), nullptr) << "destroyed with its parent";
    SceneManager::UnloadSceneAsync(scene);
    // The unload is carried out during a frame, so the check has to wait for one.
    runtime.RunFrames(1, 0.02);
    EXPECT_EQ(GameObject::Find("Object 8"), nullptr);
}
