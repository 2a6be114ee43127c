#pragma once

#include "Scripts/Settings/ISettings.h"
#include "Scripts/Storage/IGameStorage.h"

#include "engine/core/CancellationTokenSource.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"

#include <memory>

namespace Game::Settings {

// Stands in for start-up's settings steps until the start-up sequence exists: when the container starts
// it loads the game storage and starts ISettings::Initialize (the mixer load, the stored switches
// applied); disposal cancels an initialisation still waiting.
class SettingsStartHook : public Engine::DI::IInitializable, public Engine::IDisposable {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<ISettings>, std::shared_ptr<Storage::IGameStorage>>;

    SettingsStartHook(std::shared_ptr<ISettings> settings, std::shared_ptr<Storage::IGameStorage> gameStorage);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<ISettings> settings;
    std::shared_ptr<Storage::IGameStorage> gameStorage;
    Engine::CancellationTokenSource lifetime;
};

} // namespace Game::Settings

ENGINE_TYPE_NAME(Game::Settings::SettingsStartHook, "Game.Settings.SettingsStartHook")
