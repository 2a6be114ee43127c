#pragma once

// Kelmora::Dravik::Panels::Backend::BackendPanelController: the backend's mode, session and game state.
//
// - "server-dropdown" shows the active mode; choosing another shows "change-server-button", which
//   deletes every typed file, stores the chosen mode, reloads and says so.
// - "disconnect-button" stops the automatic ping and hands a lost connection to the error handler;
//   "clear-button" deletes every typed file (the session among them) and reloads.
// - "load-state-button" and "save-state-button" (enabled outside the offline mode) move the whole data
//   store to and from the backend; both run on their own and report through the popup.
// - "user-id" and "user-copy" show and copy the stored session's user id; "token-expiration-time"
//   counts down to the access token's expiry every Tick.
//
// Its data source has "selectedModeIsDirty" (bool, read every update) and "stateApiAvailable" (bool,
// read-only).

#include "engine/core/EventSubscription.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"
#include "engine/uidoc/Label.h"
#include "engine/uidoc/PropertySource.h"
#include "packages/backend/Runtime/Control/IBackendApiControl.h"
#include "packages/backend/Runtime/Session/SessionData.h"
#include "packages/backend/Runtime/Settings/IBackendApiSettings.h"
#include "packages/backend/Runtime/State/IBackendStateApi.h"
#include "packages/common/Runtime/AppReloading/IAppReloader.h"
#include "packages/common/Runtime/Storage/PersistentStorage.h"
#include "packages/common/Runtime/Storage/PersistentStorageManager.h"
#include "packages/data-storage/Runtime/IDataStorage.h"
#include "packages/dravik/Runtime/Scripts/IConsolePopup.h"
#include "packages/dravik/Runtime/Scripts/IPanelController.h"
#include "packages/ping-service/IErrorHandler.h"
#include "packages/ping-service/IPingService.h"

#include <memory>
#include <optional>
#include <vector>

namespace Kelmora::Dravik::Panels::Backend {

class BackendPanelController final : public IPanelController,
                                     public std::enable_shared_from_this<BackendPanelController> {
public:
    static constexpr const char* NotLoggedIn = "Not logged in";
    static constexpr const char* ServerChanged = "Сервер изменён на ";
    static constexpr const char* Disconnected = "Брошено исключение отсутствия интернет-соединения";
    static constexpr const char* AuthorizationCleared = "Данные для серверной авторизации удалены";
    static constexpr const char* StateLoaded = "Стейт успешно загружен";
    static constexpr const char* StateLoadFailed = "Ошибка загрузки стейта\nПроверьте логи";
    static constexpr const char* StateSaved = "Стейт успешно сохранён";
    static constexpr const char* StateSaveFailed = "Ошибка сохранения стейта\nПроверьте логи";

    using Inject = Engine::DI::Inject<
        std::shared_ptr<Engine::UIElements::VisualElement>, std::shared_ptr<Kelmora::Backend::Control::IBackendApiControl>,
        std::shared_ptr<Kelmora::Backend::Settings::IBackendApiSettings>,
        std::shared_ptr<Common::AppReloading::IAppReloader>, std::shared_ptr<Kelmora::Backend::State::IBackendStateApi>,
        std::shared_ptr<DataStorage::IDataStorage>, std::shared_ptr<PingService::IPingService>,
        std::shared_ptr<PingService::IErrorHandler>, IConsolePopup*,
        std::shared_ptr<Common::Storage::PersistentStorageManager>>;

    // The popup is a component of the panel's scene, whose context disposes the panel first.
    BackendPanelController(std::shared_ptr<Engine::UIElements::VisualElement> view,
                           std::shared_ptr<Kelmora::Backend::Control::IBackendApiControl> backendControl,
                           std::shared_ptr<Kelmora::Backend::Settings::IBackendApiSettings> backendSettings,
                           std::shared_ptr<Common::AppReloading::IAppReloader> appReloader,
                           std::shared_ptr<Kelmora::Backend::State::IBackendStateApi> stateApi,
                           std::shared_ptr<DataStorage::IDataStorage> dataStorage,
                           std::shared_ptr<PingService::IPingService> pingService,
                           std::shared_ptr<PingService::IErrorHandler> errorHandler, IConsolePopup* popup,
                           std::shared_ptr<Common::Storage::PersistentStorageManager> persistentStorageManager);

    void Enable() override;
    void Disable() override;
    void Tick() override;

    bool SelectedModeIsDirty() const { return selectedModeIsDirty; }

private:
    using Storage = Common::Storage::PersistentStorage<Kelmora::Backend::Session::SessionData>;

    void BindServerChoice();
    void BindStateButtons();
    void BindSession();
    void Wire(const char* button, std::function<void()> action);
    void ChangeServer();
    void CopyUserId();
    void ShowSession(const std::optional<Kelmora::Backend::Session::SessionData>& session);
    void ShowMessage(const std::string& message) const;

    // Detached runs: they hold what they use, and reach the panel (for its popup) only while it lives.
    static Engine::Task<void> LoadState(std::weak_ptr<BackendPanelController> panel,
                                        std::shared_ptr<Kelmora::Backend::State::IBackendStateApi> stateApi,
                                        std::shared_ptr<DataStorage::IDataStorage> dataStorage,
                                        std::shared_ptr<Common::AppReloading::IAppReloader> appReloader);
    static Engine::Task<void> SaveState(std::weak_ptr<BackendPanelController> panel,
                                        std::shared_ptr<Kelmora::Backend::State::IBackendStateApi> stateApi,
                                        std::shared_ptr<DataStorage::IDataStorage> dataStorage);
    static void Report(const std::weak_ptr<BackendPanelController>& panel, const std::string& message);

    std::shared_ptr<Engine::UIElements::VisualElement> view;
    std::shared_ptr<Kelmora::Backend::Control::IBackendApiControl> backendControl;
    std::shared_ptr<Kelmora::Backend::Settings::IBackendApiSettings> backendSettings;
    std::shared_ptr<Common::AppReloading::IAppReloader> appReloader;
    std::shared_ptr<Kelmora::Backend::State::IBackendStateApi> stateApi;
    std::shared_ptr<DataStorage::IDataStorage> dataStorage;
    std::shared_ptr<PingService::IPingService> pingService;
    std::shared_ptr<PingService::IErrorHandler> errorHandler;
    IConsolePopup* popup;
    std::shared_ptr<Common::Storage::PersistentStorageManager> persistentStorageManager;
    Storage persistentStorage;
    Kelmora::Backend::Settings::LoadingMode selectedMode = Kelmora::Backend::Settings::LoadingMode::Offline;
    std::optional<Kelmora::Backend::Session::SessionData> sessionData;
    Engine::UIElements::Label* userLabel = nullptr;
    Engine::UIElements::Label* expirationLabel = nullptr;
    Engine::UIElements::VisualElement* copyUserButton = nullptr;
    bool selectedModeIsDirty = false;
    std::shared_ptr<Engine::UIElements::PropertySource> source;
    std::vector<Engine::EventSubscription> subscriptions;
    std::vector<Engine::EventSubscription> sessionEvents;
};

} // namespace Kelmora::Dravik::Panels::Backend

ENGINE_TYPE_NAME(Kelmora::Dravik::Panels::Backend::BackendPanelController,
                 "Kelmora.Dravik.Panels.Backend.BackendPanelController")
