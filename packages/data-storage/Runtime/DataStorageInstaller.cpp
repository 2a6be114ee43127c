/*
 * Wires the store and the versioning services into a container. The store lives in a child
 * container, where InstallStore binds the data folder, the DataStorage and its file layer, and
 * only IDataStorage is exposed outside. The factory functions run when something is resolved, not
 * while bindings are installed.
 */
#include "packages/data-storage/Runtime/DataStorageInstaller.h"

#include "packages/data-storage/Runtime/DataStorage.h"
#include "packages/data-storage/Runtime/FileStoragePersistence.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionController.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionPatcher.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionSettings.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionString.h"

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace Kelmora::DataStorage {

namespace {

using Engine::DI::DiContainer;
namespace fs = std::filesystem;

// Resolves the base folder that InstallStore bound. create_directories reports no error for a
// folder that already exists, so only a real failure becomes an IOException.
std::shared_ptr<IDataPersistence> CreatePersistence(DiContainer& container) {
    const fs::path storage = container.Resolve<fs::path>() / "Storage";
    std::error_code error;
    fs::create_directories(storage, error);
    if (error) {
        throw Engine::IOException("Could not create the folder '" + storage.string() +
                                  "': " + error.message());
    }
    return std::make_shared<FileStoragePersistence>(storage, "json");
}

// Binding the plain fs::path type here keeps so general a type out of the outer container.
// DataStorage also needs JsonSerializerSettings, which is not bound here but by InstallBindings in
// the outer container.
void InstallStore(DiContainer& child) {
    child.Bind<fs::path>().FromInstance(fs::path(Engine::Application::persistentDataPath())).AsSingle();
    child.Bind<IDataStorage>().To<DataStorage>().AsSingle();
    child.Bind<IDataPersistence>().FromMethod(&CreatePersistence).AsSingle();
}

// Reads the settings asset at each call, so a version changed there shows up in the next
// DataVersionString requested.
Versioning::DataVersionString CreateDataVersion(DiContainer& container) {
    return Versioning::DataVersionString::Create(
        container.Resolve<std::shared_ptr<Versioning::DataVersionSettings>>()->DataVersion());
}

} // namespace

void DataStorageInstaller::InstallBindings() {
    DiContainer& container = Container();
    container.Bind<IDataStorage>().FromSubContainerResolve().ByMethod(&InstallStore).AsSingle();
    container.Bind<Serialization::JsonSerializerSettings>()
        .FromInstance(DataStorage::CreateSerializerSettings())
        .AsSingle();
    container.Bind<Versioning::IDataVersionPatcher>().To<Versioning::DataVersionPatcher>().AsSingle();
    container.Bind<Versioning::DataVersionString>().FromMethod(&CreateDataVersion).AsTransient();
    container.Bind<Versioning::IDataVersionController>().To<Versioning::DataVersionController>().AsSingle();
}

} // namespace Kelmora::DataStorage
