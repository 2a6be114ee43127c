/*
 * Container start and disposal drive the settings task through one cancellation source.
 */
#include "Scripts/Settings/SettingsStartHook.h"

namespace Game::Settings {

SettingsStartHook::SettingsStartHook(std::shared_ptr<ISettings> settings,
                                     std::shared_ptr<Storage::IGameStorage> gameStorage)
    : settings(std::move(settings)), gameStorage(std::move(gameStorage)) {}

void SettingsStartHook::Initialize() {
    gameStorage->Initialize();
    // Forget means nobody awaits the task, so this method can return before the settings are
    // ready.
    settings->Initialize(lifetime.Token()).Forget();
}

void SettingsStartHook::Dispose() {
    if (!lifetime.IsCancellationRequested())
        lifetime.Cancel();
}

} // namespace Game::Settings
