/*
 * Offers three delete buttons that differ only in which stores they empty, and shows the version
 * of the stored data. Each click runs through Delete, which clears, reloads and then reports. The
 * version label is filled on Enable; while no version chunk exists, Tick keeps looking for one and
 * stops once it is found.
 */
#include "packages/dravik/Runtime/Panels/Storage/StoragePanelController.h"

#include "engine/uidoc/Button.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionChunk.h"
#include "packages/dravik/Runtime/Scripts/ElementLookup.h"

namespace Kelmora::Dravik::Panels::Storage {

using Engine::UIElements::Button;
using Engine::UIElements::Label;

StoragePanelController::StoragePanelController(
    std::shared_ptr<Engine::UIElements::VisualElement> view, std::shared_ptr<DataStorage::IDataStorage> dataStorage,
    std::shared_ptr<Common::Storage::PersistentStorageManager> persistentStorage, IConsolePopup* popup,
    std::shared_ptr<Common::AppReloading::IAppReloader> appReloader)
    : view(std::move(view)), dataStorage(std::move(dataStorage)), persistentStorage(std::move(persistentStorage)),
      popup(popup), appReloader(std::move(appReloader)) {}

void StoragePanelController::Enable() {
    buttons.clear();
    // The two flags select the chunk store and the typed files in that order. The message is
    // captured as a bare pointer, so it must outlive the subscription, as the class constants
    // passed below do.
    auto wire = [this](const char* name, bool chunks, bool typedFiles, const char* message) {
        buttons.push_back(ElementLookup::Require<Button>(*view, name).clicked().Subscribe(
            [this, chunks, typedFiles, message] { Delete(chunks, typedFiles, message); }));
    };
    wire("persistent-delete", false, true, PersistentDeleted);
    wire("storage-delete", true, false, StorageDeleted);
    wire("all-delete", true, true, AllDeleted);
    ShowDataVersion();
}

void StoragePanelController::Delete(bool chunks, bool typedFiles, const char* message) {
    if (chunks)
        dataStorage->ClearStorage();
    if (typedFiles)
        persistentStorage->PurgeData();
    // Requested after the deletions, so the reload does not begin ahead of them.
    appReloader->Reload();
    popup->ShowMessage(message);
}

void StoragePanelController::Tick() {
    if (shouldTrackVersionChanges)
        ShowDataVersion();
}

void StoragePanelController::ShowDataVersion() {
    auto& label = ElementLookup::Require<Label>(*view, "data-version");
    const std::string key(DataStorage::Versioning::DataVersionChunk::Key);
    // The chunk may not have been written yet, so its presence is tested before loading, and the
    // flag makes Tick try again.
    if (!dataStorage->HasChunk(key)) {
        label.SetText(UnknownVersion);
        shouldTrackVersionChanges = true;
        return;
    }
    const auto chunk = dataStorage->LoadChunk<DataStorage::Versioning::DataVersionChunk>(key);
    // A chunk without a version leaves the label blank, which differs from the text for a missing
    // chunk, and still ends the tracking.
    label.SetText(chunk->DataVersion().value_or(std::string()));
    shouldTrackVersionChanges = false;
}

} // namespace Kelmora::Dravik::Panels::Storage
