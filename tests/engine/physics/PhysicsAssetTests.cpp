/*
 * Writes a JSON prefab to disk, loads it through the asset database and checks that the
 * instantiated colliders carry its values and take part in trigger contacts. SetUp must register
 * the physics types and write the file before a test loads it. Both tests instantiate the same
 * template, the second one twice to make two units meet.
 */
#include "tests/engine/physics/ContactRecorder.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/physics/SphereCollider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// Object 2 names object 1 as its parent by id. The disabled box matters to the contact test:
// enabled, the second unit's box would begin at y = 1.5 and touch the first unit's sphere, which
// reaches y = 1.75.
const char* UnitTemplate = R"({
  "objects": [
    {"id": 1, "name": "Unit", "tag": "Unit",
     "components": [
       {"type": "Engine.CharacterController",
        "fields": {"center": [0, 1, 0], "radius": 0.4, "height": 1.8, "skinWidth": 0.05, "slopeLimit": 50,
                   "minMoveDistance": 0.0}},
       {"type": "Engine.BoxCollider", "enabled": false, "fields": {"center": [0, 2, 0], "size": [2, 1, 2]}}]},
    {"id": 2, "name": "Trigger", "parent": 1,
     "components": [
       {"type": "Engine.SphereCollider", "fields": {"isTrigger": true, "center": [0, 1, 0], "radius": 0.75}},
       {"type": "Engine.CapsuleCollider", "fields": {"radius": 0.25, "height": 3, "direction": 2}}]}
  ]
})";

class PhysicsAssets : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterPhysicsTypes();
        SceneManager::CreateScene("Test");
        root = runtime.PersistentDataPath() / "assets";
        // An output stream does not create folders, so the directory has to come first.
        std::filesystem::create_directories(root);
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before a load.
        std::ofstream(root / "Unit.prefab.json") << UnitTemplate;
        database = std::make_shared<AssetDatabase>(root);
    }

    // Declared first, so it is destroyed last, after the database pointer is released.
    EngineRuntime runtime;
    std::filesystem::path root;
    std::shared_ptr<AssetDatabase> database;
};

} // namespace

TEST_F(PhysicsAssets, TemplateFieldsReachTheColliders) {
    GameObject* unit = Instantiate(database->Load<ObjectTemplate>("Unit.prefab.json"));
    auto* controller = unit->GetComponent<CharacterController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->center(), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(controller->radius(), 0.4f);
    EXPECT_FLOAT_EQ(controller->height(), 1.8f);
    EXPECT_FLOAT_EQ(controller->skinWidth(), 0.05f);
    EXPECT_FLOAT_EQ(controller->slopeLimit(), 50.0f);
    EXPECT_FLOAT_EQ(controller->minMoveDistance(), 0.0f);
    EXPECT_FALSE(controller->isTrigger());

    auto* roof = unit->GetComponent<BoxCollider>();
    ASSERT_NE(roof, nullptr);
    // The flag stands beside "fields" in the template, not inside it, and still has to arrive.
    EXPECT_FALSE(roof->enabled());
    EXPECT_EQ(roof->size(), Vector3(2, 1, 2));

    ASSERT_EQ(unit->transform().childCount(), 1);
    GameObject* trigger = &unit->transform().GetChild(0)->gameObject();
    auto* sphere = trigger->GetComponent<SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger());
    EXPECT_FLOAT_EQ(sphere->radius(), 0.75f);
    auto* capsule = trigger->GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->direction(), 2);
    EXPECT_FLOAT_EQ(capsule->height(), 3.0f);
}

TEST_F(PhysicsAssets, InstantiatedTriggersMeetOtherUnits) {
    std::vector<std::string> journal;
    GameObject* first = Instantiate(database->Load<ObjectTemplate>("Unit.prefab.json"));
    GameObject* second = Instantiate(database->Load<ObjectTemplate>("Unit.prefab.json"));
    first->SetName("First");
    second->SetName("Second");
    // One unit apart, the sphere reaches x = 0.75 and the other controller begins at 0.6. The
    // capsules stay 1.41 from the other sphere's centre, beyond the combined 1.0, and add no
    // entry.
    second->transform().SetPosition({1, 0, 0});
    // The recorder sits on the child that carries the trigger, so the journal shows contacts from
    // that side only. Children keep the name "Trigger"; just the roots were renamed.
    first->transform().GetChild(0)->gameObject().AddComponent<ContactRecorder>(&journal);

    // One frame of exactly one fixed step. The expected list is exact, so the sphere's overlap
    // with its own unit's controller must produce no entry.
    runtime.RunFrames(1, Time::fixedDeltaTime());
    // The first unit's sphere meets the second's controller; trigger meets trigger too.
    EXPECT_THAT(journal, ElementsAre("Enter Trigger<-Second", "Enter Trigger<-Trigger"));
}
