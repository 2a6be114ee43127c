/*
 * Checks that one random draw, made when the first frame runs, is written to the renderers' own
 * materials. Two renderers are listed on the setter and a third is left out, all three starting
 * from the same shared material, so the test can tell a write to an instance from a write to the
 * asset.
 */
#include "Scripts/Shaders/RandomPerObjectSetter.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/rendering/MeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Ostrelle::Shaders::RandomPerObjectSetter;

namespace {

TEST(RandomPerObjectSetter, GivesEveryMaterialWithThePropertyOneValueAndLeavesTheOthers) {
    Engine::EngineRuntime runtime;
    Engine::SceneManager::CreateScene("Shaders");
    auto tinted = std::make_shared<Engine::Material>("Arena/Unit");
    tinted->SetFloat("_RandomPerObject", 0.0f);
    auto plain = std::make_shared<Engine::Material>("Arena/Plain");

    Engine::GameObject* object = Engine::GameObject::Create("Model");
    auto* body = object->AddComponent<Engine::MeshRenderer>();
    body->SetSharedMaterials({tinted, plain});
    auto* hat = Engine::GameObject::Create("Hat")->AddComponent<Engine::MeshRenderer>();
    hat->SetSharedMaterials({tinted});
    auto* other = Engine::GameObject::Create("Other")->AddComponent<Engine::MeshRenderer>();
    other->SetSharedMaterials({tinted});
    auto* setter = object->AddComponent<RandomPerObjectSetter>();
    setter->SetRenderers({body, hat});

    // Only one value is queued for two renderers, so reading 0.25 on both body and hat shows that
    // the draw is shared. It is queued before the frame because the setter draws while the frame
    // runs.
    Engine::Random::QueueValues({0.25f});
    runtime.RunFrames(1, 0.1);

    EXPECT_FLOAT_EQ(body->materials()[0]->GetFloat(RandomPerObjectSetter::RandomPerObject), 0.25f);
    EXPECT_FLOAT_EQ(hat->materials()[0]->GetFloat(RandomPerObjectSetter::RandomPerObject), 0.25f);
    // The plain material never had the property, and the setter must not add it.
    EXPECT_FALSE(body->materials()[1]->HasProperty(RandomPerObjectSetter::RandomPerObject));
    EXPECT_FLOAT_EQ(tinted->GetFloat(RandomPerObjectSetter::RandomPerObject), 0.0f) << "the shared asset stays";
    EXPECT_FLOAT_EQ(other->sharedMaterial()->GetFloat(RandomPerObjectSetter::RandomPerObject), 0.0f);
}

} // namespace
