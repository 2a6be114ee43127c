/*
 * Clones object trees from a loaded template and from live objects, then checks where the
 * references, names, positions and hooks end up. The fixture writes one two-object template whose
 * components refer to each other, and creates a scene for clones without a parent to live in.
 * References inside the cloned tree must move to the clone, while those leading out of it must
 * stay. The hook tests read the order of calls from Events(), which SetUp empties.
 */
#include "AssetTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace AssetTests;
using Engine::GameObject;

// Ids 1 and 2 are objects, 10 and 20 are components, all in one number space. The leader's target
// 20 belongs to an object listed later, and the follower's target 10 points back, so references
// can be resolved only once both objects exist. The leader's pack also contains the leader itself.
const char* const PackTemplate = R"({
  "objects": [
    {"id": 1, "name": "Pack", "components": [{"type": "AssetTests.Chaser", "id": 10,
                                              "fields": {"target": 20, "anchor": 2, "pack": [10, 20]}}]},
    {"id": 2, "name": "Follower", "parent": 1, "transform": {"position": [0, 0, 5]},
     "components": [{"type": "AssetTests.Chaser", "id": 20, "fields": {"target": 10, "home": 1}}]}
  ]
})";

class Instantiating : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        // The list outlives each test, so entries from an earlier one would otherwise break the
        // exact comparisons below.
        Events().clear();
        folder.Write("Templates/Pack.prefab.json", PackTemplate);
        database = std::make_shared<Engine::AssetDatabase>(folder.Path());
        // Clones without a parent need a loaded scene; without this line those calls would throw
        // InvalidOperationException.
        Engine::SceneManager::CreateScene("Main");
    }

    Engine::EngineRuntime runtime;
    TempFolder folder;
    std::shared_ptr<Engine::AssetDatabase> database;
};

// Checks each reference against objects reached from the given root, so one that still leads to
// another clone fails. A failing ASSERT leaves only this helper, and the calling test goes on.
void ExpectReferencesInside(GameObject& root) {
    auto* leader = root.GetComponent<Chaser>();
    ASSERT_NE(leader, nullptr);
    ASSERT_EQ(root.transform().childCount(), 1);
    GameObject& follower = root.transform().GetChild(0)->gameObject();
    auto* second = follower.GetComponent<Chaser>();
    EXPECT_EQ(leader->target.Get(), second);
    EXPECT_EQ(leader->anchor.Get(), &follower.transform());
    ASSERT_EQ(leader->pack.size(), 2u);
    EXPECT_EQ(leader->pack[0].Get(), leader);
    EXPECT_EQ(leader->pack[1].Get(), second);
    EXPECT_EQ(second->target.Get(), leader);
    EXPECT_EQ(second->home.Get(), &root);
}

TEST_F(Instantiating, EachCloneReferencesItsOwnObjects) {
    auto pack = database->Load<Engine::ObjectTemplate>("Templates/Pack.prefab.json");
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});

    // The template is passed once by reference and once as a shared pointer, so both overloads are
    // covered.
    GameObject* first = Engine::Instantiate(*pack, &parent->transform());
    GameObject* second = Engine::Instantiate(pack, &parent->transform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second);
    EXPECT_EQ(first->name(), "Pack(Clone)");
    EXPECT_EQ(first->transform().parent(), &parent->transform());
    // The template's positions are local to the new parent: the parent's (10, 0, 0) plus the
    // follower's (0, 0, 5) gives (10, 0, 5).
    EXPECT_EQ(first->transform().GetChild(0)->position(), Engine::Vector3(10, 0, 5));
    ExpectReferencesInside(*first);
    ExpectReferencesInside(*second);
    EXPECT_EQ(parent->transform().childCount(), 2);
}

TEST_F(Instantiating, BeforeAwakeRunsOnTheWholeCloneBeforeAnyAwake) {
    auto pack = database->Load<Engine::ObjectTemplate>("Templates/Pack.prefab.json");
    GameObject* clone = Engine::Instantiate(*pack, nullptr, [](GameObject& root) {
        Events().push_back("inject " + root.name());
        for (Chaser* chaser : root.GetComponentsInChildren<Chaser>(true))
            chaser->injected = true;
    });
    // The callback sees the finished tree while nothing is awake yet. After it, each object gets
    // Awake and then OnEnable before the next one starts, parent before child.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"inject Pack(Clone)", "Awake Pack(Clone)", "OnEnable Pack(Clone)",
                                        "Awake Follower", "OnEnable Follower"}));
    for (Chaser* chaser : clone->GetComponentsInChildren<Chaser>(true))
        EXPECT_TRUE(chaser->injectedAtAwake);
    // With no parent given, the clone goes into the active scene.
    EXPECT_EQ(clone->scene(), Engine::SceneManager::GetActiveScene());
}

TEST_F(Instantiating, AFailingHookLeavesNoCloneAndWakesNothing) {
    auto pack = database->Load<Engine::ObjectTemplate>("Templates/Pack.prefab.json");
    // The callback's own exception has to reach the caller with its type unchanged.
    EXPECT_THROW(
        Engine::Instantiate(*pack, nullptr, [](GameObject&) { throw std::runtime_error("no binding"); }),
        std::runtime_error);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(GameObject::Find("Pack(Clone)"), nullptr);
    // The child is searched for by its own name too, since one left behind without its root would
    // escape the check above.
    EXPECT_EQ(GameObject::Find("Follower"), nullptr);
}

TEST_F(Instantiating, ALiveObjectClonesItsInternalReferencesAndKeepsExternalOnes) {
    auto pack = database->Load<Engine::ObjectTemplate>("Templates/Pack.prefab.json");
    GameObject* original = Engine::Instantiate(*pack);
    GameObject* outsider = GameObject::Create("Outsider");
    auto* stranger = outsider->AddComponent<Chaser>();
    auto* leader = original->GetComponent<Chaser>();
    leader->settings = std::make_shared<OtherSettings>(); // made in code: shared as it is
    leader->speed = 9.0f;
    // Points the follower outside the tree while the leader's target stays inside, so a single
    // copy exercises both rules.
    original->transform().GetChild(0)->gameObject().GetComponent<Chaser>()->target = stranger;

    GameObject* copy =
        Engine::Instantiate(*original, Engine::Vector3(0, 3, 0), Engine::Quaternion::Identity());
    ASSERT_NE(copy, nullptr);
    // The suffix is added to the live object's current name, which already ends in "(Clone)".
    EXPECT_EQ(copy->name(), "Pack(Clone)(Clone)");
    EXPECT_EQ(copy->transform().position(), Engine::Vector3(0, 3, 0));
    auto* copiedLeader = copy->GetComponent<Chaser>();
    GameObject& copiedFollower = copy->transform().GetChild(0)->gameObject();
    EXPECT_EQ(copiedLeader->speed, 9.0f);
    EXPECT_EQ(copiedLeader->target.Get(), copiedFollower.GetComponent<Chaser>());
    EXPECT_EQ(copiedLeader->pack[0].Get(), copiedLeader);
    // The same pointer is expected: a settings object is shared between original and copy, not
    // duplicated.
    EXPECT_EQ(copiedLeader->settings, leader->settings);
    EXPECT_EQ(copiedFollower.GetComponent<Chaser>()->target.Get(), stranger);

    // Cloning a component copies the object it sits on and returns the matching component of that
    // copy.
    Chaser* cloneOfStranger = Engine::Instantiate(*stranger);
    ASSERT_NE(cloneOfStranger, nullptr);
    EXPECT_NE(cloneOfStranger, stranger);
    EXPECT_EQ(cloneOfStranger->gameObject().name(), "Outsider(Clone)");
}

TEST_F(Instantiating, ACopyOfALiveChildWithoutAParentStaysWhereTheOriginalIs) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    GameObject* child = GameObject::Create("Child");
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition({0, 1, 0});
    child->AddComponent<Marker>()->note = "copied";

    GameObject* loose = Engine::Instantiate(*child);
    EXPECT_EQ(loose->transform().parent(), nullptr);
    // Without a parent the copy keeps the world position: (10, 0, 0) plus (0, 1, 0) is (10, 1, 0).
    EXPECT_EQ(loose->transform().position(), Engine::Vector3(10, 1, 0));
    EXPECT_EQ(loose->GetComponent<Marker>()->note, "copied");
    GameObject* nested = Engine::Instantiate(*child, &parent->transform());
    // With a parent given, the local position is what carries over.
    EXPECT_EQ(nested->transform().localPosition(), Engine::Vector3(0, 1, 0));
}

TEST_F(Instantiating, WithoutAParentNeedsALoadedScene) {
    // Loaded while everything is still in place, so the missing scene is the only reason left for
    // the first throw.
    auto pack = database->Load<Engine::ObjectTemplate>("Templates/Pack.prefab.json");
    Engine::SceneManager::UnloadEverything();
    EXPECT_THROW(Engine::Instantiate(*pack), Engine::InvalidOperationException);
    // No scene is loaded here either, so this also shows that the null template is reported ahead
    // of the missing scene.
    EXPECT_THROW(Engine::Instantiate(std::shared_ptr<Engine::ObjectTemplate>()),
                 Engine::ArgumentNullException);
}

} // namespace
