/*
 * Loads a scene made of JSON assets in a temporary folder and checks that its installer component
 * passes the settings asset it refers to into the scene's container, along with the store and the
 * version controller. The fixture sets up the asset database and scene source, and the first test
 * writes its asset files before loading the scene. The second test uses no scene file and installs
 * a component whose settings were never assigned.
 */
#include "packages/data-storage/Runtime/DataStorageMonoInstaller.h"

#include "DataStorageTestSupport.h"

#include "packages/data-storage/Runtime/DataStorageTypes.h"
#include "packages/data-storage/Runtime/IDataStorage.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionChunk.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionSettings.h"
#include "packages/data-storage/Runtime/Versioning/IDataVersionController.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"

#include <gtest/gtest.h>

using namespace DataStorageTests;
using Kelmora::DataStorage::DataStorageMonoInstaller;
using Kelmora::DataStorage::DataStorageTypes;
using Kelmora::DataStorage::IDataStorage;
using namespace Kelmora::DataStorage::Versioning;

namespace {

class DataStorageScene : public ::testing::Test {
protected:
    // The types are registered before a scene is loaded, since the scene and settings files name
    // their types as text. One database serves as both the main database and the scene source.
    void SetUp() override {
        Engine::DI::Contexts::Attach();
        DataStorageTypes::Register();
        database = std::make_shared<Engine::AssetDatabase>(assets.Path());
        Engine::AssetDatabase::SetMain(database);
        Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
    }
    // The main database is global, so it is cleared to keep this test's folder from reaching the
    // next test.
    void TearDown() override { Engine::AssetDatabase::SetMain(nullptr); }

    Engine::EngineRuntime runtime;
    TemporaryFolder assets;
    std::shared_ptr<Engine::AssetDatabase> database;
};

} // namespace

TEST_F(DataStorageScene, TheSceneInstallerBindsItsSettingsAssetAndTheStore) {
    WriteFile(
        assets.Path() / "Settings" / "DataVersionSettings.asset.json",
        R"({"type": "Kelmora.DataStorage.Versioning.DataVersionSettings", "fields": {"dataVersion": "7"}})");
    // The number 3 in monoInstallers refers to the component with id 3 below, which in turn finds
    // its settings by asset path.
    WriteFile(assets.Path() / "Scenes" / "Data.scene.json", R"({"objects": [{"id": 1, "name": "SceneContext",
        "components": [
            {"type": "Engine.DI.SceneContext", "id": 2, "fields": {"monoInstallers": [3]}},
            {"type": "Kelmora.DataStorage.DataStorageMonoInstaller", "id": 3,
             "fields": {"settings": "Settings/DataVersionSettings.asset.json"}}]}]})");

    Engine::SceneManager::LoadScene("Data");
    runtime.RunFrames(1, 0.02);

    auto* context = Engine::DI::SceneContext::ForScene(Engine::SceneManager::GetSceneAt(0));
    ASSERT_NE(context, nullptr);
    Engine::DI::DiContainer& container = context->Container();
    auto settings = container.Resolve<std::shared_ptr<DataVersionSettings>>();
    EXPECT_EQ(settings->DataVersion(), "7");
    // Pointer equality: the container holds the database's own loaded object, not a copy.
    EXPECT_EQ(settings, database->Load<DataVersionSettings>("Settings/DataVersionSettings.asset.json"));

    auto store = container.Resolve<std::shared_ptr<IDataStorage>>();
    container.Resolve<std::shared_ptr<IDataVersionController>>()->CommitDataVersion();
    EXPECT_EQ(store->LoadChunk<DataVersionChunk>("data-version")->DataVersion(), "7");
    EXPECT_TRUE(fs::is_directory(runtime.PersistentDataPath() / "Storage"));
}

TEST_F(DataStorageScene, AnInstallerWithoutItsSettingsAssetSaysSo) {
    Engine::Scene scene = Engine::SceneManager::CreateScene("Bare");
    auto* installer =
        Engine::GameObject::Create("Installer", scene)->AddComponent<DataStorageMonoInstaller>();
    auto container = Engine::DI::DiContainer::Create();
    EXPECT_THROW(container->Install(*installer), Engine::InvalidOperationException);
    // The failed install leaves no store binding behind.
    EXPECT_FALSE(container->HasBinding<IDataStorage>());
}
