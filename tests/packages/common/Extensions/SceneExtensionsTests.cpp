/*
 * Checks component lookups that start at a scene's root objects: one pair looks at the roots
 * alone, the other also searches the hierarchy below them and takes a flag for including inactive
 * objects. The fixture builds a scene whose markers carry distinct labels, and the tests turn
 * lookup results into labels, so an expectation shows which components were found and in what
 * order. A second scene with a marker of its own would add a foreign label if a lookup reached
 * beyond the scene it was given.
 */
#include "packages/common/Runtime/Extensions/SceneExtensions.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using Kelmora::Common::Extensions::SceneExtensions;

namespace {

class Marker : public MonoBehaviour {
public:
    explicit Marker(std::string label) : label(std::move(label)) {}
    std::string label;
};

class Other : public MonoBehaviour {};

// Keeps the input order, so comparing with a literal list checks order as well as content. Entries
// are dereferenced unchecked and must not be null.
std::vector<std::string> Labels(const std::vector<Marker*>& markers) {
    std::vector<std::string> labels;
    for (const Marker* marker : markers)
        labels.push_back(marker->label);
    return labels;
}

// A null marker becomes "none", so a failed lookup shows up as a readable mismatch instead of a
// crash.
std::string LabelOf(const Marker* marker) {
    return marker ? marker->label : "none";
}

// Roots in order: plain (inactive child "hidden", then child > "deep"), first ("first", "first-2"),
// second ("second"). Another scene holds "elsewhere".
class SceneExtensionsTest : public ::testing::Test {
protected:
    SceneExtensionsTest() {
        Scene other = SceneManager::CreateScene("Other");
        GameObject::Create("Elsewhere", other)->AddComponent<Marker>("elsewhere");

        scene = SceneManager::CreateScene("Test");
        GameObject* plain = GameObject::Create("Plain", scene);
        plain->AddComponent<Other>();
        GameObject* hidden = GameObject::Create("Hidden", scene);
        hidden->transform().SetParent(&plain->transform());
        hidden->AddComponent<Marker>("hidden");
        // Hidden is the first child of Plain, so its marker leads the results when inactive
        // objects count and vanishes when they don't.
        hidden->SetActive(false);
        GameObject* child = GameObject::Create("Child", scene);
        child->transform().SetParent(&plain->transform());
        GameObject* deep = GameObject::Create("Deep", scene);
        deep->transform().SetParent(&child->transform());
        deep->AddComponent<Marker>("deep");

        GameObject* first = GameObject::Create("First", scene);
        first->AddComponent<Marker>("first");
        first->AddComponent<Marker>("first-2");
        GameObject::Create("Second", scene)->AddComponent<Marker>("second");
    }

    // Declared before the scene, so the runtime exists before the constructor body creates scenes
    // and is destroyed after the scene handle.
    EngineRuntime runtime;
    Scene scene;
};

} // namespace

TEST_F(SceneExtensionsTest, RootLookupsIgnoreDeeperObjects) {
    EXPECT_EQ(LabelOf(SceneExtensions::GetComponentFromSceneRoot<Marker>(scene)), "first");
    EXPECT_EQ(Labels(SceneExtensions::GetComponentsFromSceneRoot<Marker>(scene)),
              (std::vector<std::string>{"first", "first-2", "second"}));

    Scene bare = SceneManager::CreateScene("Bare");
    GameObject* root = GameObject::Create("Root", bare);
    GameObject::Create("Child", bare)->transform().SetParent(&root->transform());
    GameObject::Find("Child")->AddComponent<Marker>("child");
    EXPECT_EQ(SceneExtensions::GetComponentFromSceneRoot<Marker>(bare), nullptr);
    EXPECT_TRUE(SceneExtensions::GetComponentsFromSceneRoot<Marker>(bare).empty());
}

TEST_F(SceneExtensionsTest, InChildrenLookupsSearchEachRootsHierarchyInRootOrder) {
    // Plain has no marker and Hidden is inactive, so the search goes on down to Deep, two levels
    // below the root, before it reaches First.
    EXPECT_EQ(LabelOf(SceneExtensions::GetComponentInChildrenFromSceneRoot<Marker>(scene, false)), "deep");
    EXPECT_EQ(LabelOf(SceneExtensions::GetComponentInChildrenFromSceneRoot<Marker>(scene, true)), "hidden");
    EXPECT_EQ(Labels(SceneExtensions::GetComponentsInChildrenFromSceneRoot<Marker>(scene, false)),
              (std::vector<std::string>{"deep", "first", "first-2", "second"}));
    EXPECT_EQ(Labels(SceneExtensions::GetComponentsInChildrenFromSceneRoot<Marker>(scene, true)),
              (std::vector<std::string>{"hidden", "deep", "first", "first-2", "second"}));
}
