/*
 * Declares a console panel that works through two of the IPanelController hooks, Enable and Tick,
 * and keeps the interface's empty Disable. MainFrame drives those hooks once the panel is added,
 * and one private method serves all the deletions. The services come in through the constructor
 * and are kept for the panel's lifetime.
 */
#pragma once

// Kelmora::Dravik::Panels::Storage::StoragePanelController: deletes the typed files, the chunk files or
// both, each followed by an application reload and a message, and shows the stored data version
// ("Unknown" until the store has it; looked for again every Tick until found).

#include "engine/core/EventSubscription.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/uidoc/Label.h"
#include "packages/common/Runtime/AppReloading/IAppReloader.h"
#include "packages/common/Runtime/Storage/PersistentStorageManager.h"
#include "packages/data-storage/Runtime/IDataStorage.h"
#include "packages/dravik/Runtime/Scripts/IConsolePopup.h"
#include "packages/dravik/Runtime/Scripts/IPanelController.h"

#include <memory>
#include <vector>

namespace Kelmora::Dravik::Panels::Storage {

// MainFrame calls Enable from AddPanel and again each time the frame is enabled, so one instance
// must cope with repeated Enable calls, with nothing undone by Disable in between.
class StoragePanelController final : public IPanelController {
public:
    // Each of the three messages has two lines split by the newline: what was deleted, then that
    // the session was reloaded.
    static constexpr const char* PersistentDeleted = "Персистентные данные удалены\nСессия перезагружена";
    static constexpr const char* StorageDeleted = "Игровые данные удалены\nСессия перезагружена";
    static constexpr const char* AllDeleted = "Все данные удалены\nСессия перезагружена";
    static constexpr const char* UnknownVersion = "Unknown";

    using Inject = Engine::DI::Inject<std::shared_ptr<Engine::UIElements::VisualElement>,
                                      std::shared_ptr<DataStorage::IDataStorage>,
                                      std::shared_ptr<Common::Storage::PersistentStorageManager>, IConsolePopup*,
                                      std::shared_ptr<Common::AppReloading::IAppReloader>>;

    // The parameters repeat the types of Inject in the same order, so a new dependency has to be
    // added to both lists.
    StoragePanelController(std::shared_ptr<Engine::UIElements::VisualElement> view,
                           std::shared_ptr<DataStorage::IDataStorage> dataStorage,
                           std::shared_ptr<Common::Storage::PersistentStorageManager> persistentStorage,
                           IConsolePopup* popup, std::shared_ptr<Common::AppReloading::IAppReloader> appReloader);

    void Enable() override;
    void Tick() override;

private:
    // The flags are independent: (true, false), (false, true) and (true, true) cover the three
    // deletions. Both are plain bools, so swapped arguments still compile.
    void Delete(bool chunks, bool typedFiles, const char* message);
    void ShowDataVersion();

    std::shared_ptr<Engine::UIElements::VisualElement> view;
    std::shared_ptr<DataStorage::IDataStorage> dataStorage;
    std::shared_ptr<Common::Storage::PersistentStorageManager> persistentStorage;
    // Not owned, unlike the shared services around it: the popup must outlive the panel.
    IConsolePopup* popup;
    std::shared_ptr<Common::AppReloading::IAppReloader> appReloader;
    bool shouldTrackVersionChanges = false;
    std::vector<Engine::EventSubscription> buttons;
};

} // namespace Kelmora::Dravik::Panels::Storage

// Scene data names this string as "controllerType" in the installer's "panels" list, so the two
// must stay equal.
ENGINE_TYPE_NAME(Kelmora::Dravik::Panels::Storage::StoragePanelController,
                 "Kelmora.Dravik.Panels.Storage.StoragePanelController")
