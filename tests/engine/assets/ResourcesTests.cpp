/*
 * Checks asset loading through a real folder of JSON files: by path, by guid, and as project
 * settings. A test writes its files into the temporary folder, then asks the main AssetDatabase,
 * or Resources in front of it, for the parsed object. The fixture installs that database as static
 * state, so teardown has to take it out again. Faulty settings are expected to surface as a
 * JsonException that carries the field's path and the file.
 */
#include "AssetTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Math/LayerMask.h"

#include <gtest/gtest.h>

namespace {

using namespace AssetTests;

class ResourceLoading : public ::testing::Test {
protected:
    // Types are registered before the database is used, because the JSON names them by string,
    // such as AssetTests.OtherSettings. SetMain is what lets the static Resources calls find this
    // folder.
    void SetUp() override {
        RegisterTestTypes();
        Engine::RegisterAssetTypes();
        database = std::make_shared<Engine::AssetDatabase>(folder.Path());
        Engine::AssetDatabase::SetMain(database);
    }
    // The main database and the layer names are static and outlive the fixture, so both are put
    // back here; ApplyLayerNames would otherwise leave Units on layer 8 for later tests.
    void TearDown() override {
        Engine::AssetDatabase::SetMain(nullptr);
        Engine::LayerMask::ResetLayerNames();
    }

    Engine::EngineRuntime runtime;
    TempFolder folder;
    std::shared_ptr<Engine::AssetDatabase> database;
};

TEST_F(ResourceLoading, LoadsByPathWithoutExtensionOnceAndShared) {
    // The database was created in SetUp, before these files existed, so loading must look at the
    // folder on demand.
    folder.Write("Resources/Settings/Other.asset.json",
                 R"({"type": "AssetTests.OtherSettings", "fields": {"level": 3}})");
    folder.Write("Resources/Pack.prefab.json", R"({"objects": [{"name": "Pack"}]})");
    auto other = Engine::Resources::Load<OtherSettings>("Settings/Other");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->level, 3);
    EXPECT_EQ(other->name(), "Other");
    EXPECT_EQ(Engine::Resources::Load<OtherSettings>("Settings/Other"), other);
    EXPECT_EQ(database->PathOf(*other), "Resources/Settings/Other.asset.json");
    EXPECT_NE(Engine::Resources::Load<Engine::ObjectTemplate>("Pack"), nullptr);
    // Missing, or of another type: null, as scripts expect.
    EXPECT_EQ(Engine::Resources::Load<OtherSettings>("Settings/Nothing"), nullptr);
    EXPECT_EQ(Engine::Resources::Load<OtherSettings>("Pack"), nullptr);
}

TEST_F(ResourceLoading, AssetsReferToEachOtherByPathOrGuid) {
    folder.Write(
        "A.asset.json",
        R"({"type": "AssetTests.OtherSettings", "guid": "guid-a", "fields": {"level": 1, "next": {"guid": "guid-b"}}})");
    folder.Write(
        "Deep/B.asset.json",
        R"({"type": "AssetTests.OtherSettings", "guid": "guid-b", "fields": {"level": 2, "next": "A.asset.json"}})");
    // Loading B pulls in A through its path, and A points back to B through guid-b, so both
    // reference forms are followed in one load.
    auto b = database->LoadByGuid<OtherSettings>("guid-b");
    ASSERT_NE(b->next, nullptr);
    EXPECT_EQ(b->next->level, 1);
    EXPECT_EQ(b->next->next, b); // a cycle meets itself instead of loading twice
    EXPECT_EQ(database->Load<OtherSettings>("A.asset.json"), b->next);
    EXPECT_EQ(database->GuidOf(*b), "guid-b");
    EXPECT_THROW(database->LoadByGuid("guid-none"), Engine::FileNotFoundException);
    b->next->next.reset(); // shared_ptr cycles keep each other alive: break it
}

TEST_F(ResourceLoading, WithoutADatabaseResourcesSaysSo) {
    Engine::AssetDatabase::SetMain(nullptr);
    EXPECT_THROW(Engine::Resources::Load("Anything"), Engine::InvalidOperationException);
}

TEST_F(ResourceLoading, ProjectSettingsGiveFactsAndLayerNames) {
    folder.Write("ProjectSettings.json", R"({"type": "Engine.ProjectSettings", "fields": {
        "firstScene": "Demo", "productName": "Arena Test", "installerName": "com.android.vending",
        "layers": [{"index": 8, "name": "Units"}, {"index": 0, "name": "Default"}]}})");
    auto settings = Engine::ProjectSettings::Load(*database);
    EXPECT_EQ(settings->firstScene, "Demo");
    const Engine::ApplicationFacts facts = settings->Facts();
    EXPECT_EQ(facts.productName, "Arena Test");
    EXPECT_EQ(facts.installerName, "com.android.vending");
    // The file says nothing of deviceModel, so the fact keeps the default of a fresh
    // ApplicationFacts.
    EXPECT_EQ(facts.deviceModel, Engine::ApplicationFacts{}.deviceModel);
    settings->ApplyLayerNames();
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Units"), 8);
}

TEST_F(ResourceLoading, ProjectSettingsFaultsNameTheField) {
    struct Case {
        const char* fields;
        const char* path;
    };
    // Index 4 is refused although 0 with the name Default passes in the test above, and 40 is
    // refused too. Of two layers with the same name the second is blamed, hence layers/1.
    const Case cases[] = {
        {R"({})", "/fields/firstScene"},
        {R"({"firstScene": "Demo", "layers": [{"index": 4, "name": "Units"}]})", "/fields/layers/0/index"},
        {R"({"firstScene": "Demo", "layers": [{"index": 40, "name": "Units"}]})", "/fields/layers/0/index"},
        {R"({"firstScene": "Demo", "layers": [{"index": 8, "name": "A"}, {"index": 9, "name": "A"}]})",
         "/fields/layers/1/name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // A new database per case keeps settings loaded for an earlier case from being handed out
        // again, since loads are shared.
        auto fresh = std::make_shared<Engine::AssetDatabase>(folder.Path());
        folder.Write("ProjectSettings.json",
                     std::string(R"({"type": "Engine.ProjectSettings", "fields": )") + c.fields + "}");
        try {
            Engine::ProjectSettings::Load(*fresh);
            ADD_FAILURE() << "no exception";
        } catch (const Engine::JsonException& error) {
            EXPECT_EQ(error.Path(), c.path);
            EXPECT_EQ(error.File(), (folder.Path() / "ProjectSettings.json").generic_string());
        }
    }
}

} // namespace
