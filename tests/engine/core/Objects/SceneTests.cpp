#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

int awakeCount = 0;

struct Counter : MonoBehaviour {
    void Awake() override { ++awakeCount; }
};

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        awakeCount = 0;
        SceneManager::RegisterSceneBuilder("First", [](Scene scene) {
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
    GameObject::DontDestroyOnLoad(projectObject.Get());
    Ref<GameObject> oldRoot = GameObject::Find("Root A");
    SceneManager::LoadScene("Menu", LoadSceneMode::Additive);
    runtime.RunFrames(1, 0.01);
    ASSERT_EQ(SceneManager::sceneCount(), 2);

    SceneManager::LoadScene(SceneManager::GetSceneAt(0).name(), LoadSceneMode::Single);
    runtime.RunFrames(1, 0.01);

    EXPECT_FALSE(oldRoot);
    EXPECT_TRUE(projectObject);
    ASSERT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0).name(), "First");
    EXPECT_NE(GameObject::Find("Root A"), nullptr);
    EXPECT_EQ(GameObject::Find("Menu"), nullptr);
    EXPECT_EQ(awakeCount, 2);
}

TEST_F(Scenes, UnknownSceneIsRefusedAtOnce) {
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), ArgumentException);
}

TEST_F(Scenes, FailingBuildLeavesNoHalfLoadedScene) {
    SceneManager::RegisterSceneBuilder("Broken", [](Scene scene) {
        GameObject::Create("Partial", scene)->AddComponent<Counter>();
        throw InvalidOperationException("bad content");
    });
    EXPECT_THROW(SceneManager::LoadSceneNow("Broken", LoadSceneMode::Single), InvalidOperationException);
    EXPECT_EQ(SceneManager::sceneCount(), 0);
    EXPECT_EQ(awakeCount, 0);
}

TEST_F(Scenes, SceneBuiltIsRaisedBeforeAwake) {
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
