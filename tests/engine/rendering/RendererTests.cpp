/*
 * Checks how renderers own their materials and per-renderer properties. The fixture gives its mesh
 * renderers one shared white material, so a tint that leaks from one renderer to another shows up
 * as a wrong colour. Separate tests cover a material on its own, and sorting orders read from a
 * prefab file through the asset database and Instantiate.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RegisterRenderingTypes.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/ParticleSystemRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/SortingGroup.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRenderingTypes();
        SceneManager::CreateScene("Test");
        shared = std::make_shared<Material>("Game/Unit");
        shared->SetName("Unit");
        shared->SetColor(tint, Color::White());
    }

    // The renderers made here point at the same material object, so a write to it would be seen by
    // them all.
    MeshRenderer* MakeRenderer(const char* name) {
        auto* renderer = GameObject::Create(name)->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        return renderer;
    }

    EngineRuntime runtime;
    // Members are constructed in order of declaration, so the runtime exists before this
    // initializer asks for the id.
    const int tint = Shader::PropertyToID("_TintColor");
    std::shared_ptr<Material> shared;
};

} // namespace

TEST_F(RendererTest, MaterialIsThisRenderersOwnCopyMadeOnFirstAccess) {
    MeshRenderer* first = MakeRenderer("First");
    MeshRenderer* second = MakeRenderer("Second");

    // The first access makes the copy and puts it in the renderer's slot, which is why
    // sharedMaterial returns the copy afterwards and no longer the asset.
    std::shared_ptr<Material> own = first->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name(), "Unit (Instance)");
    EXPECT_EQ(own->shaderName(), "Game/Unit");
    EXPECT_EQ(first->material(), own) << "later accesses return the same copy";
    EXPECT_EQ(first->sharedMaterial(), own) << "the copy takes the shared slot";

    own->SetColor(tint, Color::Red());
    EXPECT_EQ(shared->GetColor(tint), Color::White());
    EXPECT_EQ(second->sharedMaterial(), shared);
    // The second renderer copies only now, after the first copy turned red, and still gets white
    // because the asset itself was left alone.
    EXPECT_EQ(second->material()->GetColor(tint), Color::White());

    // Assigning the shared asset again means the next access copies again.
    first->SetSharedMaterial(shared);
    std::shared_ptr<Material> again = first->material();
    EXPECT_NE(again, shared);
    // The earlier copy is not brought back: it is red, while the new one starts from the white
    // asset.
    EXPECT_NE(again, own);
    EXPECT_EQ(again->GetColor(tint), Color::White());
}

TEST_F(RendererTest, MaterialsCopiesEverySlotAndKeepsEmptyOnes) {
    auto* renderer = GameObject::Create("Unit")->AddComponent<SkinnedMeshRenderer>();
    // A renderer without materials returns null; no material is made up to fill the gap.
    EXPECT_EQ(renderer->material(), nullptr);
    auto outline = std::make_shared<Material>("Game/Outline");
    renderer->SetSharedMaterials({shared, nullptr, outline});

    auto own = renderer->materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0], shared);
    // The empty slot stays in place, so the slots after it keep their indices.
    EXPECT_EQ(own[1], nullptr);
    EXPECT_NE(own[2], outline);
    EXPECT_EQ(own[2]->shaderName(), "Game/Outline");
    // This compares pointers, so a second call must return the same copies and not equal new ones.
    EXPECT_EQ(renderer->materials(), own);
}

TEST_F(RendererTest, ACloneOfARendererMakesItsOwnCopyInsteadOfSharingTheOriginals) {
    MeshRenderer* original = MakeRenderer("Unit");
    std::shared_ptr<Material> originalCopy = original->material();
    // Blue is written to the original's copy and not to the white asset. Finding blue on the clone
    // therefore shows that it copied from what the original was using.
    originalCopy->SetColor(tint, Color::Blue());

    auto* clone = Instantiate(*original);
    std::shared_ptr<Material> cloneCopy = clone->material();
    EXPECT_NE(cloneCopy, originalCopy);
    EXPECT_EQ(cloneCopy->GetColor(tint), Color::Blue());
    // Writing a third colour shows that the two copies are separate in the other direction as
    // well.
    cloneCopy->SetColor(tint, Color::Green());
    EXPECT_EQ(originalCopy->GetColor(tint), Color::Blue());
}

TEST_F(RendererTest, PropertyBlocksArePerRendererCopies) {
    MeshRenderer* first = MakeRenderer("First");
    MeshRenderer* second = MakeRenderer("Second");
    const int random = Shader::PropertyToID("_RandomPerObject");

    MaterialPropertyBlock block;
    block.SetFloat(random, 0.25f);
    block.SetColor(tint, Color::Red());
    first->SetPropertyBlock(block);
    // The same block is changed and reused for the second renderer, then cleared. The values read
    // back below are right only if the renderers took copies.
    block.SetFloat(random, 0.75f);
    second->SetPropertyBlock(block);
    block.Clear();

    MaterialPropertyBlock read;
    first->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat(random), 0.25f);
    // Written by id and read by name: both lead to the same property.
    EXPECT_EQ(read.GetColor("_TintColor"), Color::Red());
    second->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat(random), 0.75f);
    EXPECT_EQ(shared->GetColor(tint), Color::White()) << "blocks leave the material alone";
    EXPECT_FALSE(shared->HasProperty(random));

    // Setting an empty block removes the renderer's block altogether.
    second->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(second->HasPropertyBlock());
    // The target still holds 0.75 from the previous read, so this also shows that reading from a
    // renderer without a block empties it.
    second->GetPropertyBlock(read);
    EXPECT_TRUE(read.isEmpty());
}

TEST(Material, HasOnlyThePropertiesItListsOrWasGiven) {
    EngineRuntime runtime;
    Material material("Game/Unit");
    EXPECT_FALSE(material.HasProperty("_TintColor"));
    // Reading a property that was never set gives a default, clear or zero, and does not throw.
    EXPECT_EQ(material.GetColor("_TintColor"), Color::Clear());
    EXPECT_FLOAT_EQ(material.GetFloat("_RandomPerObject"), 0.0f);

    material.SetColor("_TintColor", Color::Red());
    material.SetFloat(Shader::PropertyToID("_RandomPerObject"), 0.5f);
    EXPECT_TRUE(material.HasProperty(Shader::PropertyToID("_TintColor")));
    EXPECT_TRUE(material.HasProperty("_RandomPerObject"));
    // Id 0 counts as no property: asking about it is allowed and gives false, while writing to it
    // throws.
    EXPECT_FALSE(material.HasProperty(0));
    EXPECT_THROW(material.SetColor(0, Color::Red()), ArgumentException);

    material.EnableKeyword("_EMISSION");
    // Enabling twice keeps a single entry, so the one disable further down is enough to turn the
    // keyword off.
    material.EnableKeyword("_EMISSION");
    EXPECT_EQ(material.shaderKeywords().size(), 1u);
    EXPECT_FALSE(Shader::IsKeywordEnabled("_EMISSION")) << "material keywords are not global";
    material.DisableKeyword("_EMISSION");
    EXPECT_FALSE(material.IsKeywordEnabled("_EMISSION"));
}

TEST(SortingOrders, RenderersParticleRenderersAndSortingGroupsReadTheirOrderFromFiles) {
    Engine::EngineRuntime runtime;
    Engine::RegisterRenderingTypes();
    Engine::SceneManager::CreateScene("Sorting");
    const std::filesystem::path root = runtime.PersistentDataPath() / "assets";
    std::filesystem::create_directories(root);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the database loads it.
    std::ofstream(root / "Sorted.prefab.json") << R"({"objects": [{"name": "Sorted", "components": [
        {"type": "Engine.ParticleSystemRenderer", "fields": {"sortingOrder": 7}},
        {"type": "Engine.SortingGroup", "fields": {"sortingOrder": -3}}]}]})";
    auto database = std::make_shared<Engine::AssetDatabase>(root);
    Engine::GameObject* clone = Engine::Instantiate(database->Load<Engine::ObjectTemplate>("Sorted.prefab.json"));
    auto* particles = clone->GetComponent<Engine::ParticleSystemRenderer>();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->sortingOrder(), 7);
    EXPECT_EQ(clone->GetComponent<Engine::SortingGroup>()->sortingOrder(), -3);
    // A lookup by the base type finds the particle renderer, and the sorting group on the same
    // object does not get in its way.
    EXPECT_EQ(clone->GetComponent<Engine::Renderer>(), particles) << "a renderer like the others";
}
