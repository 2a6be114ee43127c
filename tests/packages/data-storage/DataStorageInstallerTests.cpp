/*
 * Installs the data-storage bindings into a container from code and checks what can be resolved:
 * the same store, version controller and patcher on repeated requests, and a data version parsed
 * from the settings at each request. The fixture binds the settings before the installer runs, and
 * every test resolves from that container. Chunk files land in the persistent data folder of the
 * fixture's engine runtime.
 */
#include "packages/data-storage/Runtime/DataStorageInstaller.h"

#include "DataStorageTestSupport.h"

#include "packages/data-storage/Runtime/IDataStorage.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionChunk.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionSettings.h"
#include "packages/data-storage/Runtime/Versioning/IDataVersionController.h"
#include "packages/data-storage/Runtime/Versioning/IDataVersionPatcher.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

using namespace DataStorageTests;
using Engine::DI::DiContainer;
using Kelmora::DataStorage::DataStorageInstaller;
using Kelmora::DataStorage::IDataStorage;
using namespace Kelmora::DataStorage::Versioning;

namespace {

struct InstalledFixture {
    // Members are destroyed in reverse order, so the runtime declared first outlives the
    // container.
    Engine::EngineRuntime runtime;
    std::shared_ptr<DataVersionSettings> settings = std::make_shared<DataVersionSettings>();
    std::shared_ptr<DiContainer> container = DiContainer::Create();

    explicit InstalledFixture(const std::string& dataVersion) {
        settings->SetDataVersion(dataVersion);
        container->Bind<DataVersionSettings>().FromInstance(settings).AsSingle();
        container->Install<DataStorageInstaller>();
        container->ResolveRoots();
    }
};

} // namespace

TEST(DataStorageInstaller, BindsOneStoreOverStorageInThePersistentDataFolder) {
    InstalledFixture f("4");
    auto store = f.container->Resolve<std::shared_ptr<IDataStorage>>();
    EXPECT_EQ(f.container->Resolve<std::shared_ptr<IDataStorage>>(), store);
    const fs::path storage = f.runtime.PersistentDataPath() / "Storage";
    // The folder already exists once the store is resolved, before any chunk is saved.
    EXPECT_TRUE(fs::is_directory(storage));

    store->SaveChunk(std::make_shared<KeyedChunk>("keyed", 2));
    EXPECT_EQ(ReadFile(storage / "keyed.json"), "{\n  \"value\": 2\n}");
}

TEST(DataStorageInstaller, TheVersionControllerWorksOnTheBoundStore) {
    InstalledFixture f("4");
    auto store = f.container->Resolve<std::shared_ptr<IDataStorage>>();
    auto controller = f.container->Resolve<std::shared_ptr<IDataVersionController>>();
    EXPECT_EQ(f.container->Resolve<std::shared_ptr<IDataVersionController>>(), controller);

    controller->CommitDataVersion();
    EXPECT_EQ(store->LoadChunk<DataVersionChunk>("data-version")->DataVersion(), "4");
    // The commit stored "4", equal to the configured version, so no update remains.
    EXPECT_FALSE(controller->HasVersionUpdate());
}

TEST(DataStorageInstaller, TheDataVersionIsParsedAnewAtEveryRequest) {
    InstalledFixture f("4.1-rc2");
    EXPECT_EQ(f.container->Resolve<DataVersionString>().RC(), 2);
    // The container holds this same settings object, so the change from "4.1-rc2" to "5" shows in
    // the next DataVersionString without a new binding.
    f.settings->SetDataVersion("5");
    EXPECT_EQ(f.container->Resolve<DataVersionString>().String(), "5");

    auto patcher = f.container->Resolve<std::shared_ptr<IDataVersionPatcher>>();
    EXPECT_EQ(f.container->Resolve<std::shared_ptr<IDataVersionPatcher>>(), patcher);
}

TEST(DataStorageInstaller, AnUnparsableConfiguredVersionFailsWhatAsksForIt) {
    InstalledFixture f("v1");
    EXPECT_THROW(f.container->Resolve<DataVersionString>(), Engine::FormatException);
    EXPECT_THROW(f.container->Resolve<std::shared_ptr<IDataVersionPatcher>>(), Engine::FormatException);
    // Resolving the controller needs no parsed version, so "v1" stops the patcher but not this.
    EXPECT_NO_THROW(f.container->Resolve<std::shared_ptr<IDataVersionController>>());
}
