/*
 * Checks how pointer input finds its object, from the raycasters through the ordered hit list to a
 * button's click. The fixture sets up one EventSystem, and HitsAt turns its answer for a point
 * into object names that can be compared. Scripted raycasters show the order of asking and the
 * sharing of the list, while canvases with images test the real GraphicRaycaster. The last test
 * loads a button from a file and checks its stored calls against its listeners.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PersistentMethods.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace EventSystemTests {

class Counter final : public Engine::MonoBehaviour {
public:
    // Describes no field, so a file can name this component but `count` is not read from it.
    static void Describe(Engine::TypeDescription<Counter>& type) { (void)type; }
    void Count() { ++count; }
    int count = 0;
};

} // namespace EventSystemTests

ENGINE_TYPE_NAME(EventSystemTests::Counter, "EventSystemTests.Counter")

using namespace Engine;
using namespace Engine::UI;
using EventSystemTests::Counter;

namespace {

// A raycaster that adds one hit of its own or removes every hit, in the order it is asked.
class ScriptedRaycaster final : public BaseRaycaster {
public:
    // The list is the one the raycasters asked before have filled, so clearing it drops their hits
    // as well.
    void Raycast(const PointerEventData&, std::vector<RaycastResult>& hits) override {
        asked.push_back(gameObject().name());
        if (removeAll)
            hits.clear();
        else
            hits.push_back({&gameObject(), this, order, 0});
    }
    // Shared by the instances so that one list shows the order between them. It outlives a test,
    // which is why SetUp clears it.
    static inline std::vector<std::string> asked;
    bool removeAll = false;
    int order = 0;
};

class EventSystems : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterUiTypes();
        SceneManager::CreateScene("Test");
        system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        ScriptedRaycaster::asked.clear();
    }

    // A canvas at `order` with one image of 100 x 100 centred at `center`.
    Image* CanvasWithImage(const std::string& name, int order, Vector2 center) {
        GameObject* root = GameObject::Create(name);
        root->AddComponent<Canvas>()->SetSortingOrder(order);
        root->AddComponent<GraphicRaycaster>();
        GameObject* child = GameObject::Create(name + " image");
        // The image hangs below the canvas object, which is where the tests look for the Canvas
        // and add a CanvasGroup.
        child->transform().SetParent(&root->transform());
        child->transform().SetLocalPosition({center.x, center.y, 0.0f});
        // No size is set here: 100 x 100 is what the object has once its components are added.
        // Tests rely on the resulting reach of 50 to each side of the centre.
        child->AddComponent<RectTransform>();
        return child->AddComponent<Image>();
    }
    // Gives the names in the order RaycastAll left the hits, topmost first.
    std::vector<std::string> HitsAt(Vector2 point) const {
        std::vector<RaycastResult> hits;
        system->RaycastAll({0, point}, hits);
        std::vector<std::string> names;
        for (const RaycastResult& hit : hits)
            names.push_back(hit.gameObject->name());
        return names;
    }

    EngineRuntime runtime;
    EventSystem* system = nullptr;
};

TEST_F(EventSystems, RaycastAllAsksActiveRaycastersInEnableOrderOverOneListAndOrdersItTopmostFirst) {
    auto* low = GameObject::Create("low")->AddComponent<ScriptedRaycaster>();
    auto* high = GameObject::Create("high")->AddComponent<ScriptedRaycaster>();
    high->order = 10;
    auto* off = GameObject::Create("off")->AddComponent<ScriptedRaycaster>();
    off->SetEnabled(false);
    // "low" was enabled first and is asked first, but "high" has order 10 against 0 and leads the
    // result. The disabled raycaster is not asked.
    EXPECT_EQ(HitsAt({0, 0}), (std::vector<std::string>{"high", "low"}));
    EXPECT_EQ(ScriptedRaycaster::asked, (std::vector<std::string>{"low", "high"}));

    low->SetEnabled(false);
    low->SetEnabled(true); // now the last one: it sees the others' hits
    // Asked last, it clears the hit that "high" has added. Had it kept its first place, it would
    // have cleared an empty list and that hit would have remained.
    low->removeAll = true;
    EXPECT_TRUE(HitsAt({0, 0}).empty());
}

TEST_F(EventSystems, TheGraphicRaycasterSkipsWhatCannotBeHit) {
    Image* image = CanvasWithImage("canvas", 0, {0, 0});
    EXPECT_EQ(HitsAt({10, 10}), std::vector<std::string>{"canvas image"});
    // The image spans -50 to 50 around the origin, so x = 60 lies outside.
    EXPECT_TRUE(HitsAt({60, 0}).empty()) << "outside the rectangle";

    // Each row pairs a name for the trace with a function that takes true to make the image
    // unhittable and false to undo it.
    const struct {
        const char* name;
        std::function<void(bool)> set;
    } switches[] = {
        {"raycast target off", [&](bool off) { image->SetRaycastTarget(!off); }},
        {"graphic disabled", [&](bool off) { image->SetEnabled(!off); }},
        {"object inactive", [&](bool off) { image->gameObject().SetActive(!off); }},
        {"canvas disabled", [&](bool off) { image->GetComponentInParent<Canvas>()->SetEnabled(!off); }},
        {"canvas group not blocking", [&](bool off) {
             // The group sits on the canvas object, one level above the image. The first call adds
             // it and the second finds it again, so the object gets one group.
             auto* group = image->transform().parent()->gameObject().GetComponent<CanvasGroup>();
             if (group == nullptr)
                 group = image->transform().parent()->gameObject().AddComponent<CanvasGroup>();
             group->SetBlocksRaycasts(!off);
         }},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.name);
        s.set(true);
        EXPECT_TRUE(HitsAt({10, 10}).empty());
        // Undoing the switch must bring the hit back. This also gives the next row an image that
        // can be hit, so that its own switch is what removes the hit.
        s.set(false);
        EXPECT_EQ(HitsAt({10, 10}).size(), 1u);
    }
}

TEST_F(EventSystems, AHigherCanvasOrderAndALaterSiblingLieAbove) {
    // Both images cover the point and both are reported; the canvas with sorting order 6 comes
    // before the one with 5.
    CanvasWithImage("below", 5, {0, 0});
    CanvasWithImage("above", 6, {0, 0});
    EXPECT_EQ(HitsAt({0, 0}), (std::vector<std::string>{"above image", "below image"}));
}

TEST_F(EventSystems, APressAndLiftOnAButtonClicksItAndABlockerAboveStopsIt) {
    Image* image = CanvasWithImage("buttons", 0, {0, 0});
    auto* button = image->gameObject().AddComponent<Button>();
    int clicks = 0;
    auto subscription = button->onClick().Subscribe([&] { ++clicks; });
    system->PointerDown(1, {0, 0});
    // The lift need not be at the same point, just on the same object: (30, 30) is still within
    // the image, while (200, 200) below is not.
    system->PointerUp(1, {30, 30});
    EXPECT_EQ(clicks, 1);
    system->PointerDown(1, {0, 0});
    system->PointerUp(1, {200, 200});
    EXPECT_EQ(clicks, 1) << "lifted elsewhere";
    EXPECT_TRUE(system->Click("buttons image"));
    EXPECT_EQ(clicks, 2);

    CanvasWithImage("blocker", 1, {0, 0});
    // Click returns true although the button got nothing, because the blocker covers it. The
    // result therefore does not tell whether a click arrived; it is false for a name that no
    // object has.
    EXPECT_TRUE(system->Click("buttons image"));
    EXPECT_EQ(clicks, 2) << "the blocker's canvas lies above";
    EXPECT_FALSE(system->Click("nobody"));
}

TEST_F(EventSystems, AButtonsPersistentCallsFromAFileRunBeforeItsListeners) {
    // The file names its method by text, so "Count" must be registered before the button is
    // pressed.
    PersistentMethods::Register<Counter>("Count", &Counter::Count);
    const std::filesystem::path root = runtime.PersistentDataPath() / "assets";
    std::filesystem::create_directories(root);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the database loads it. Target 2 is the id of the Counter on the root object, and
    // "Missing" is deliberately a name that is not registered.
    std::ofstream(root / "Button.prefab.json") << R"({"objects": [
      {"id": 1, "name": "Root", "components": [{"type": "EventSystemTests.Counter", "id": 2}]},
      {"id": 3, "name": "Button", "parent": 1, "components": [
        {"type": "Engine.UI.Button", "fields": {"onClick": {"calls": [{"target": 2, "method": "Count"},
                                                                        {"target": 2, "method": "Missing"}]}}}]}]})";
    TypeRegistry::Register<Counter>();
    auto database = std::make_shared<AssetDatabase>(root);
    GameObject* clone = Instantiate(database->Load<ObjectTemplate>("Button.prefab.json"));
    auto* counter = clone->GetComponent<Counter>();
    auto* button = clone->GetComponentInChildren<Button>();
    // Starts at -1 to tell the cases apart: -1 means the listener did not run, 0 that it ran
    // before the file's call, and 1 that it ran after it.
    int seenByListener = -1;
    auto subscription = button->onClick().Subscribe([&] { seenByListener = counter->count; });
    button->Press();
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(seenByListener, 1);
}

} // namespace
