/*
 * Checks the path from JSON files on disk to live rendering objects. Each fixture owns an engine
 * runtime and a database rooted in that runtime's data folder; the test writes a material, a mesh
 * and a template there, instantiates the template and reads the renderer it produced. Paths inside
 * the files are relative to the database root, so the same strings serve for writing, for
 * references between assets and for loading.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/RegisterRenderingTypes.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using namespace Engine;

namespace {

class RenderingAsset : public ::testing::Test {
protected:
    // The runtime member already exists when this runs, which gives the data path. Write opens
    // files without creating folders, so Art has to be made here.
    void SetUp() override {
        RegisterRenderingTypes();
        SceneManager::CreateScene("Test");
        root = runtime.PersistentDataPath() / "assets";
        std::filesystem::create_directories(root / "Art");
        database = std::make_shared<AssetDatabase>(root);
    }

    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // later Load reads it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

    EngineRuntime runtime;
    std::filesystem::path root;
    std::shared_ptr<AssetDatabase> database;
};

} // namespace

TEST_F(RenderingAsset, TemplateRendererHoldsMeshAndMaterialsByPath) {
    // The colour gives three components only; the missing alpha reads back as 1.
    Write("Art/Unit.asset.json", R"({"type": "Engine.Material",
        "fields": {"shader": "Game/Unit", "colors": [{"name": "_TintColor", "value": [0.5, 0.5, 0.5]}],
                   "floats": [{"name": "_RandomPerObject", "value": 0.25}], "keywords": ["_RIM"]}})");
    Write("Art/Cat.mesh.json", R"({"type": "Engine.Mesh"})");
    Write("Unit.prefab.json", R"({"objects": [{"id": 1, "name": "Unit"},
        {"id": 2, "name": "Skin", "parent": 1, "components": [{"type": "Engine.SkinnedMeshRenderer",
          "enabled": false, "fields": {"sharedMesh": "Art/Cat.mesh.json",
                                       "materials": ["Art/Unit.asset.json"]}}]}]})");

    GameObject* unit = Instantiate(database->Load<ObjectTemplate>("Unit.prefab.json"));
    auto* renderer = unit->GetComponentInChildren<SkinnedMeshRenderer>(true);
    ASSERT_NE(renderer, nullptr);
    EXPECT_FALSE(renderer->enabled());
    ASSERT_NE(renderer->sharedMesh(), nullptr);
    EXPECT_EQ(renderer->sharedMesh()->name(), "Cat");
    // Compares pointers: loading the path again must give the very mesh the renderer holds, not an
    // equal copy.
    EXPECT_EQ(renderer->sharedMesh(), database->Load<Mesh>("Art/Cat.mesh.json"));

    auto material = renderer->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name(), "Unit");
    EXPECT_EQ(material->shaderName(), "Game/Unit");
    EXPECT_EQ(material->GetColor("_TintColor"), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_FLOAT_EQ(material->GetFloat("_RandomPerObject"), 0.25f);
    EXPECT_TRUE(material->IsKeywordEnabled("_RIM"));

    // The template's asset is shared; the renderer's own copy is not written back to it.
    renderer->material()->SetColor("_TintColor", Color::Red());
    EXPECT_EQ(database->Load<Material>("Art/Unit.asset.json")->GetColor("_TintColor"),
              Color(0.5f, 0.5f, 0.5f, 1.0f));
}
