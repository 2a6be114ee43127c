/*
 * Checks the reset component on a moved, turned and scaled root with two children. The fixture
 * builds that scene, and each test then calls OnValidate by hand, with or without the flag set. A
 * reset has to bring the root to identity while the children stay where they were in the world,
 * and the component then removes itself.
 */
#include "Art/GenericPack/0_Core/LA_ResetTransform.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

using Engine::Vector3;

namespace {

// Compares by component with a tolerance, because positions that pass through a rotation and a
// scale pick up rounding errors.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ResetTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::CreateScene("Art");
        root = Engine::GameObject::Create("Prop");
        root->transform().SetLocalPosition(Vector3(3, 1, -2));
        root->transform().SetLocalEulerAngles(Vector3(0, 90, 0));
        root->transform().SetLocalScale(Vector3(2, 2, 2));
        for (const char* name : {"Left", "Right"}) {
            Engine::GameObject* child = Engine::GameObject::Create(name);
            // The local position is set after parenting, so it counts in the root's space: with
            // scale 2, Left's offset of 1 puts it 2 units from the root and Right's offset of 4
            // puts it 8 away.
            child->transform().SetParent(&root->transform(), false);
            child->transform().SetLocalPosition(name[0] == 'L' ? Vector3(1, 0, 0) : Vector3(0, 0, 4));
            children.push_back(child);
        }
        reset = root->AddComponent<LA_ResetTransform>();
    }

    Engine::EngineRuntime runtime;
    Engine::GameObject* root = nullptr;
    std::vector<Engine::GameObject*> children;
    LA_ResetTransform* reset = nullptr;
};

} // namespace

TEST_F(ResetTransformTest, ValidatingWithoutTheFlagDoesNothing) {
    reset->OnValidate();
    ExpectNear(root->transform().localPosition(), Vector3(3, 1, -2));
    EXPECT_TRUE(reset->IsAlive());
}

TEST_F(ResetTransformTest, AResetKeepsTheChildrenInTheWorldAndRemovesTheComponent) {
    // Taken before the reset, as the root's old transform is gone afterwards.
    std::vector<Vector3> worldPositions;
    for (Engine::GameObject* child : children)
        worldPositions.push_back(child->transform().position());
    reset->SetResetNow(true);
    reset->OnValidate();
    EXPECT_FALSE(reset->resetNow());
    ExpectNear(root->transform().localPosition(), Vector3(0, 0, 0));
    ExpectNear(root->transform().localScale(), Vector3(1, 1, 1));
    ExpectNear(root->transform().eulerAngles(), Vector3(0, 0, 0));
    ASSERT_EQ(root->transform().childCount(), 2);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The children must also keep their order under the root.
        EXPECT_EQ(root->transform().GetChild(static_cast<int>(i)), &children[i]->transform());
        ExpectNear(children[i]->transform().position(), worldPositions[i]);
    }
    // The child had scale 1 under a root of scale 2; with the root back at 1 it must carry the 2
    // itself.
    ExpectNear(children[0]->transform().lossyScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(reset->IsAlive());
    // The component already counts as dead above; the lookup on the object is checked after one
    // more frame.
    runtime.RunFrames(1, 0.1);
    EXPECT_EQ(root->GetComponent<LA_ResetTransform>(), nullptr);
}
