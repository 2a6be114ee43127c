#include "AssetTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

namespace {

using namespace AssetTests;

enum class LoadAs { Asset, Scene };

struct MalformedCase {
    const char* name;
    LoadAs loadAs;
    const char* file; // relative to the assets folder
    const char* text;
    const char* path;    // JsonException::Path()
    const char* message; // part of Message()
};

void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.name;
}

const MalformedCase Cases[] = {
    {"NotJson", LoadAs::Asset, "Broken.asset.json",
     "{\"type\": \"AssetTests.OtherSettings\",\n  \"fields\": {", "",
     "not valid JSON: parse error at line 2"},
    {"WrongFieldType", LoadAs::Asset, "Wrong.asset.json",
     R"({"type": "AssetTests.AllFieldsSettings", "fields": {"f": "fast"}})", "/fields/f",
     "expected a number, got a string"},
    {"WrongTypeDeepInside", LoadAs::Asset, "Deep.asset.json",
     R"({"type": "AssetTests.AllFieldsSettings", "fields": {"path": [{}, {"point": [1, 2, true]}]}})",
     "/fields/path/1/point/2", "expected a number, got a boolean"},
    {"FractionForAnInteger", LoadAs::Asset, "Fraction.asset.json",
     R"({"type": "AssetTests.AllFieldsSettings", "fields": {"i": 1.5}})", "/fields/i",
     "expected a whole number"},
    {"IntegerOutOfRange", LoadAs::Asset, "Range.asset.json",
     R"({"type": "AssetTests.AllFieldsSettings", "fields": {"u16": 70000}})", "/fields/u16", "out of range"},
    {"UnknownEnumName", LoadAs::Asset, "Enum.asset.json",
     R"({"type": "AssetTests.AllFieldsSettings", "fields": {"mode": "Fly"}})", "/fields/mode",
     "'Fly' is not a value of AssetTests.Mode"},
    {"UnknownAssetType", LoadAs::Asset, "Unknown.asset.json", R"({"type": "AssetTests.Nope"})", "/type",
     "unknown asset type 'AssetTests.Nope'"},
    {"MissingReferencedAsset", LoadAs::Asset, "Dangling.asset.json",
     R"({"type": "AssetTests.OtherSettings", "fields": {"next": "Nowhere.asset.json"}})", "/fields/next",
     "Could not find file"},
    {"SceneObjectReferenceInASettingsAsset", LoadAs::Asset, "Local.asset.json",
     R"({"type": "AssetTests.AllFieldsSettings", "fields": {"other": 3}})", "/fields/other",
     "expected an asset path"},
    {"TemplateWithTwoRoots", LoadAs::Asset, "Two.prefab.json",
     R"({"objects": [{"name": "A"}, {"name": "B"}]})", "/objects", "exactly one root"},
    {"UnknownComponentType", LoadAs::Scene, "Scenes/Bad.scene.json",
     R"({"objects": [{"name": "A", "components": [{"type": "AssetTests.Ghost"}]}]})",
     "/objects/0/components/0/type", "unknown component type 'AssetTests.Ghost'"},
    {"SettingsTypeAsAComponent", LoadAs::Scene, "Scenes/Bad.scene.json",
     R"({"objects": [{"name": "A", "components": [{"type": "AssetTests.OtherSettings"}]}]})",
     "/objects/0/components/0/type", "is not a component type"},
    {"DanglingLocalReference", LoadAs::Scene, "Scenes/Bad.scene.json",
     R"({"objects": [{"id": 1, "name": "A"},
                     {"id": 2, "name": "B", "components": [{"type": "AssetTests.Chaser", "fields": {"target": 99}}]}]})",
     "/objects/1/components/0/fields/target", "local id 99"},
    {"ReferenceOfTheWrongType", LoadAs::Scene, "Scenes/Bad.scene.json",
     R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "AssetTests.Marker", "id": 5}]},
                     {"name": "B", "components": [{"type": "AssetTests.Chaser", "fields": {"target": 5}}]}]})",
     "/objects/1/components/0/fields/target", "is not a AssetTests.Chaser"},
    {"MissingParent", LoadAs::Scene, "Scenes/Bad.scene.json", R"({"objects": [{"id": 1, "parent": 4}]})",
     "/objects/0/parent", "no object in this file has the local id 4"},
    {"ParentLoop", LoadAs::Scene, "Scenes/Bad.scene.json",
     R"({"objects": [{"id": 1, "name": "Root"}, {"id": 2, "parent": 3}, {"id": 3, "parent": 2}]})",
     "/objects/1/parent", "loops"},
    {"DuplicateLocalId", LoadAs::Scene, "Scenes/Bad.scene.json",
     R"({"objects": [{"id": 1, "components": [{"type": "AssetTests.Marker", "id": 1}]}]})",
     "/objects/0/components/0/id", "the local id 1 is already used at /objects/0/id"},
    {"ObjectsNotAList", LoadAs::Scene, "Scenes/Bad.scene.json", R"({"objects": {"name": "A"}})", "/objects",
     "expected an array, got an object"},
};

class MalformedAsset : public ::testing::TestWithParam<MalformedCase> {
protected:
    void SetUp() override { RegisterTestTypes(); }

    Engine::EngineRuntime runtime;
    TempFolder folder;
};

TEST_P(MalformedAsset, FailsWithTheFileAndTheJsonPath) {
    const MalformedCase& c = GetParam();
    folder.Write(c.file, c.text);
    auto database = std::make_shared<Engine::AssetDatabase>(folder.Path());
    const std::string file = (folder.Path() / c.file).generic_string();
    try {
        if (c.loadAs == LoadAs::Asset) {
            database->Load(c.file);
        } else {
            Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
            Engine::SceneManager::LoadSceneNow("Bad", Engine::LoadSceneMode::Single);
        }
        FAIL() << "no exception";
    } catch (const Engine::JsonException& error) {
        EXPECT_EQ(error.File(), file);
        EXPECT_EQ(error.Path(), c.path);
        EXPECT_NE(error.Message().find(c.message), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find(file), std::string::npos) << error.Message();
    }
    // A failed load leaves nothing behind.
    EXPECT_EQ(database->Cached(c.file), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Bad").IsValid(), false);
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedAsset, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MalformedAssetFile, MissingFileIsFileNotFoundNamingTheFile) {
    TempFolder folder;
    Engine::AssetDatabase database(folder.Path());
    try {
        database.Load("Settings/Absent.asset.json");
        FAIL() << "no exception";
    } catch (const Engine::FileNotFoundException& error) {
        EXPECT_EQ(error.FileName(), (folder.Path() / "Settings/Absent.asset.json").generic_string());
    }
    EXPECT_THROW(database.Load("../outside.json"), Engine::ArgumentException);
}

TEST(MalformedAssetFile, AFailedSceneBuildDestroysWhatItBuilt) {
    RegisterTestTypes();
    Engine::EngineRuntime runtime;
    TempFolder folder;
    folder.Write("Scenes/Half.scene.json", R"({"objects": [
        {"id": 1, "name": "Fine", "components": [{"type": "AssetTests.Chaser"}]},
        {"id": 2, "name": "Broken", "components": [{"type": "AssetTests.Chaser", "fields": {"speed": "x"}}]}]})");
    Engine::SceneManager::AddSceneSource(
        std::make_shared<Engine::AssetSceneSource>(std::make_shared<Engine::AssetDatabase>(folder.Path())));
    Events().clear();
    EXPECT_THROW(Engine::SceneManager::LoadSceneNow("Half", Engine::LoadSceneMode::Single),
                 Engine::JsonException);
    EXPECT_EQ(Engine::GameObject::Find("Fine"), nullptr);
    EXPECT_TRUE(Events().empty()); // nothing half-built ever woke up
}

} // namespace
