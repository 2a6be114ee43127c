/*
 * Drives a debug panel for the backend: server choice, disconnecting, clearing authorization,
 * loading and saving state, and the current session. Enable wires the buttons and subscribes to
 * session events, whose handlers keep sessionData and the labels current; Tick redraws the
 * remaining token time from that data. The server and state buttons follow properties that the
 * binding source reads from the panel. Loading and saving run as detached tasks that share the
 * services but hold the panel weakly, so they can finish after it is gone.
 */
#include "packages/dravik/Runtime/Panels/Backend/BackendPanelController.h"

#include "engine/core/Application.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/UtcClock.h"
#include "engine/uidoc/Button.h"
#include "engine/uidoc/EnumField.h"
#include "packages/dravik/Runtime/Panels/DurationText.h"
#include "packages/dravik/Runtime/Scripts/ElementLookup.h"

namespace Kelmora::Dravik::Panels::Backend {

using namespace Engine::UIElements;
using Kelmora::Backend::Session::SessionData;
using Kelmora::Backend::Settings::LoadingMode;

namespace {

// BindServerChoice passes a mode to the dropdown as its integer value and casts the chosen integer
// back, so this order must match the values of LoadingMode.
const std::vector<std::string>& ModeNames() {
    static const std::vector<std::string> names = {ToString(LoadingMode::Offline), ToString(LoadingMode::Develop),
                                                   ToString(LoadingMode::Prerelease),
                                                   ToString(LoadingMode::Production)};
    return names;
}

// Prefers the engine exception's own Message() and falls back to what() for other standard
// exceptions.
std::string FailureMessage(const std::exception& failure) {
    if (const auto* known = dynamic_cast<const Engine::Exception*>(&failure))
        return known->Message();
    return failure.what();
}

// Disposes a request handle however its run ends.
class RequestRelease {
public:
    explicit RequestRelease(std::shared_ptr<NetworkClient::IRequestHandler> request) : request(std::move(request)) {}
    ~RequestRelease() {
        if (request)
            request->Dispose();
    }
    // A copy would dispose the same request a second time, so copying is disabled.
    RequestRelease(const RequestRelease&) = delete;
    RequestRelease& operator=(const RequestRelease&) = delete;

private:
    std::shared_ptr<NetworkClient::IRequestHandler> request;
};

} // namespace

BackendPanelController::BackendPanelController(
    std::shared_ptr<VisualElement> view, std::shared_ptr<Kelmora::Backend::Control::IBackendApiControl> backendControl,
    std::shared_ptr<Kelmora::Backend::Settings::IBackendApiSettings> backendSettings,
    std::shared_ptr<Common::AppReloading::IAppReloader> appReloader,
    std::shared_ptr<Kelmora::Backend::State::IBackendStateApi> stateApi,
    std::shared_ptr<DataStorage::IDataStorage> dataStorage, std::shared_ptr<PingService::IPingService> pingService,
    std::shared_ptr<PingService::IErrorHandler> errorHandler, IConsolePopup* popup,
    std::shared_ptr<Common::Storage::PersistentStorageManager> persistentStorageManager)
    : view(std::move(view)), backendControl(std::move(backendControl)), backendSettings(std::move(backendSettings)),
      appReloader(std::move(appReloader)), stateApi(std::move(stateApi)), dataStorage(std::move(dataStorage)),
      pingService(std::move(pingService)), errorHandler(std::move(errorHandler)), popup(popup),
      persistentStorageManager(std::move(persistentStorageManager)),
      persistentStorage(Engine::Application::persistentDataPath()),
      source(std::make_shared<PropertySource>(ChangeTracking::Notified)) {
    source->Define("selectedModeIsDirty", [this] { return BindingValue(selectedModeIsDirty); });
    // this-> is needed to reach the member; the constructor parameter of the same name has been
    // moved from. The mode is asked for on each read, so the property follows later changes.
    source->Define("stateApiAvailable", [this] { return BindingValue(!this->backendSettings->IsOfflineMode()); });
}

void BackendPanelController::Enable() {
    // Emptied before the buttons are wired again, so the list holds one set of subscriptions
    // however often Enable runs.
    subscriptions.clear();
    BindServerChoice();
    Wire("disconnect-button", [this] {
        pingService->StopAutoPing();
        // The task is detached, so the message below appears without waiting for the handler to
        // finish.
        errorHandler->HandleError().Forget();
        ShowMessage(Disconnected);
    });
    Wire("clear-button", [this] {
        // The purge precedes the reload, so the restarted application does not begin from the data
        // being cleared.
        persistentStorageManager->PurgeData();
        appReloader->Reload();
        ShowMessage(AuthorizationCleared);
    });
    BindStateButtons();
    BindSession();
}

// Session events come from Storage, not from elements of this view, so they are dropped here to
// keep a disabled panel from redrawing. Button subscriptions stay until the next Enable.
void BackendPanelController::Disable() {
    sessionEvents.clear();
}

// Adds a handler and replaces none: wiring the same button twice within one Enable would run both
// actions per click.
void BackendPanelController::Wire(const char* button, std::function<void()> action) {
    subscriptions.push_back(ElementLookup::Require<Button>(*view, button).clicked().Subscribe(std::move(action)));
}

void BackendPanelController::BindServerChoice() {
    auto& dropdown = ElementLookup::Require<EnumField>(*view, "server-dropdown");
    selectedMode = backendControl->BackendMode();
    dropdown.Init(ModeNames(), static_cast<int>(selectedMode));
    subscriptions.push_back(dropdown.RegisterValueChangedCallback([this](const ChangeEvent<int>& change) {
        selectedMode = static_cast<LoadingMode>(change.newValue);
        // Compared with the active mode instead of just set to true, so choosing Production and
        // then returning to an active Develop makes it false again and hides the change button.
        selectedModeIsDirty = selectedMode != backendControl->BackendMode();
    }));
    auto& changeButton = ElementLookup::Require<Button>(*view, "change-server-button");
    DataBinding display;
    display.dataSource = source;
    display.dataSourcePath = "selectedModeIsDirty";
    display.bindingMode = BindingMode::ToTarget;
    // Nothing here notifies the source when selectedModeIsDirty changes, so the binding has to
    // read it on every update.
    display.updateTrigger = BindingUpdateTrigger::EveryUpdate;
    changeButton.SetBinding("style.display", std::move(display));
    Wire("change-server-button", [this] { ChangeServer(); });
}

// Stored data is purged and the new mode set before the reload, so that the application comes back
// on the chosen server without the old server's data. The flag is cleared because the selected
// mode is now the active one.
void BackendPanelController::ChangeServer() {
    if (!selectedModeIsDirty)
        return;
    persistentStorageManager->PurgeData();
    backendControl->SetBackendMode(selectedMode, true);
    selectedModeIsDirty = false;
    appReloader->Reload();
    ShowMessage(ServerChanged + ToString(selectedMode));
}

void BackendPanelController::BindStateButtons() {
    for (const char* name : {"load-state-button", "save-state-button"}) {
        DataBinding enabled;
        enabled.dataSource = source;
        enabled.dataSourcePath = "stateApiAvailable";
        enabled.bindingMode = BindingMode::ToTarget;
        ElementLookup::Require<Button>(*view, name).SetBinding("enabledSelf", std::move(enabled));
    }
    // The tasks get their own shared pointers to the services and a weak one to the panel, because
    // a request may outlast the panel. weak_from_this needs the panel to be owned by a shared_ptr;
    // otherwise the pointer is empty and the result messages are dropped.
    Wire("load-state-button", [this] { LoadState(weak_from_this(), stateApi, dataStorage, appReloader).Forget(); });
    Wire("save-state-button", [this] { SaveState(weak_from_this(), stateApi, dataStorage).Forget(); });
}

void BackendPanelController::BindSession() {
    // These raw pointers are set before the subscriptions and the first ShowSession, which use
    // them without a null check. They refer to elements of the view and are valid only while those
    // elements exist.
    userLabel = &ElementLookup::Require<Label>(*view, "user-id");
    expirationLabel = &ElementLookup::Require<Label>(*view, "token-expiration-time");
    copyUserButton = &ElementLookup::Require<Button>(*view, "user-copy");
    Wire("user-copy", [this] { CopyUserId(); });
    // Enable may run again without a Disable in between, so earlier session subscriptions are
    // dropped here too.
    sessionEvents.clear();
    sessionEvents.push_back(Storage::OnDataSaved().Subscribe([this](const SessionData& saved) { ShowSession(saved); }));
    sessionEvents.push_back(Storage::OnDataCleared().Subscribe([this] { ShowSession(std::nullopt); }));
    // The events report later changes only, so the session already on disk is loaded once to fill
    // the labels.
    ShowSession(persistentStorage.LoadData());
}

void BackendPanelController::ShowSession(const std::optional<SessionData>& session) {
    // A session with an empty user id is shown as not logged in and hides the copy button, yet it
    // is kept, so Tick still shows its expiration time.
    sessionData = session;
    const bool known = sessionData && !sessionData->userId.empty();
    userLabel->SetText(known ? sessionData->userId : NotLoggedIn);
    copyUserButton->style().display = known ? DisplayStyle::Flex : DisplayStyle::None;
}

void BackendPanelController::CopyUserId() {
    // Repeats ShowSession's test, since hiding the button does not by itself guarantee that a user
    // id exists.
    if (!sessionData || sessionData->userId.empty())
        return;
    Engine::Clipboard::SetText(sessionData->userId);
    ShowMessage("ID " + sessionData->userId + " скопирован в буфер обмена");
}

void BackendPanelController::Tick() {
    // The label is unset until the session is bound, so a tick that comes before the first Enable
    // does nothing.
    if (expirationLabel == nullptr)
        return;
    if (!sessionData) {
        expirationLabel->SetText(NotLoggedIn);
        return;
    }
    // Both values are Unix milliseconds: expiry at 100000 with the clock at 40000 leaves 60000,
    // one minute. After expiry the difference is negative and goes to DurationText as it is.
    const std::int64_t left = sessionData->ExpiresAt() - Engine::UtcClock::NowUnixMilliseconds();
    expirationLabel->SetText(DurationText::FromMilliseconds(left));
}

void BackendPanelController::ShowMessage(const std::string& message) const {
    // The popup is optional; without one the messages are dropped and the actions still run.
    if (popup != nullptr)
        popup->ShowMessage(message);
}

void BackendPanelController::Report(const std::weak_ptr<BackendPanelController>& panel, const std::string& message) {
    // Locking keeps the panel alive for the length of the call; if it is already gone, the message
    // is skipped.
    if (const auto alive = panel.lock())
        alive->ShowMessage(message);
}

// Static, with parameters taken by value, so the coroutine frame owns what it needs after the
// first suspension and never touches a panel that may have been destroyed.
Engine::Task<void> BackendPanelController::LoadState(std::weak_ptr<BackendPanelController> panel,
                                                     std::shared_ptr<Kelmora::Backend::State::IBackendStateApi> stateApi,
                                                     std::shared_ptr<DataStorage::IDataStorage> dataStorage,
                                                     std::shared_ptr<Common::AppReloading::IAppReloader> appReloader) {
    std::string failure;
    try {
        std::string snapshot = co_await stateApi->GetState(Engine::CancellationToken::None());
        // The snapshot must be applied before the reload so the application restarts on the loaded
        // state. If fetching or applying throws, the reload is skipped and the failure message is
        // shown instead.
        dataStorage->ApplySnapshotJson(snapshot);
        appReloader->Reload();
        Report(panel, StateLoaded);
        co_return;
    } catch (const std::exception& error) {
        failure = FailureMessage(error);
    }
    Engine::Debug::LogError("Failed to load state: " + failure);
    Report(panel, StateLoadFailed);
}

Engine::Task<void> BackendPanelController::SaveState(std::weak_ptr<BackendPanelController> panel,
                                                     std::shared_ptr<Kelmora::Backend::State::IBackendStateApi> stateApi,
                                                     std::shared_ptr<DataStorage::IDataStorage> dataStorage) {
    std::string failure;
    try {
        const std::string snapshot = dataStorage->TakeSnapshotJson(true, false);
        std::shared_ptr<NetworkClient::IRequestHandler> request =
            stateApi->SaveState(snapshot, Engine::CancellationToken::None());
        // Turned into an exception so that a missing request takes the same logging and reporting
        // path as other failures.
        if (!request)
            throw Engine::InvalidOperationException("The state service gave no request.");
        // Created before the wait, so the request is disposed on normal return and also when
        // CompleteTask throws.
        RequestRelease release(request);
        std::shared_ptr<NetworkClient::IResponse> response = co_await request->CompleteTask();
        // A missing response counts as a failure, like one with an error text. Both are shown to
        // the user but not logged, since the log entry below is written for exceptions alone.
        const bool saved = response && response->Error().empty();
        Report(panel, saved ? StateSaved : StateSaveFailed);
        co_return;
    } catch (const std::exception& error) {
        failure = FailureMessage(error);
    }
    Engine::Debug::LogError("Failed to save state: " + failure);
    Report(panel, StateSaveFailed);
}

} // namespace Kelmora::Dravik::Panels::Backend
