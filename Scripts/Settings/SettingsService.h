#pragma once

#include "Scripts/Settings/ISettings.h"
#include "Scripts/Storage/GameStateChunk.h"

#include "packages/data-storage/Runtime/IDataStorage.h"
#include "packages/obek/Runtime/Settings/IAudioSettings.h"

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"

#include <memory>
#include <string_view>

namespace Game::Settings {

// The switches in the shared "game-state" chunk. Setting a switch to a new value (or forcing it) stores
// it, writes the whole chunk at once and applies it: sound to the SFX and UI tracks, music to the Music
// track, vibration to nothing. Initialize loads the chunk, awaits the mixer, forces the three stored
// values (three writes, every start), chooses the graphics fidelity on a run whose settings are not yet
// marked initialised (true unless the GPU name holds "powervr" in any case; logged), and then marks them
// initialised in memory only. Use the switches after Initialize.
class SettingsService : public ISettings {
public:
    using Interfaces = Engine::DI::Interfaces<ISettings>;
    using Inject = Engine::DI::Inject<std::shared_ptr<Kelmora::DataStorage::IDataStorage>,
                                      std::shared_ptr<Kelmora::AudioModule::Settings::IAudioSettings>>;

    static constexpr std::string_view graphicsLogFormat = "Автонастройка графики. GPU: {0}, бюджетный: {1}";

    SettingsService(std::shared_ptr<Kelmora::DataStorage::IDataStorage> dataStorage,
                    std::shared_ptr<Kelmora::AudioModule::Settings::IAudioSettings> audioSettings);

    bool IsSoundActive() const override;
    void SetIsSoundActive(bool value) override { SetSoundState(value, false); }
    bool IsMusicActive() const override;
    void SetIsMusicActive(bool value) override { SetMusicState(value, false); }
    bool IsVibrationActive() const override;
    void SetIsVibrationActive(bool value) override { SetVibrationState(value, false); }
    bool IsHighGraphicsFidelity() const override { return isHighGraphicsFidelity; }
    void SetIsHighGraphicsFidelity(bool value) override { isHighGraphicsFidelity = value; }
    Engine::Task<void> Initialize(Engine::CancellationToken token) override;

    void SetSoundState(bool isActive, bool shouldForce);
    void SetMusicState(bool isActive, bool shouldForce);
    void SetVibrationState(bool isActive, bool shouldForce);

    // Whether the GPU name marks a budget device (holds "powervr", ignoring case); logs the choice.
    static bool IsBudgetDevice(std::string_view graphicsDeviceName);

private:
    Storage::SettingsState& State() const;
    // Stores and writes the switch; false when nothing changed and nothing was forced.
    bool Store(bool Storage::SettingsState::*field, bool isActive, bool shouldForce);

    std::shared_ptr<Kelmora::DataStorage::IDataStorage> dataStorage;
    std::shared_ptr<Kelmora::AudioModule::Settings::IAudioSettings> audioSettings;
    std::shared_ptr<Storage::GameStateChunk> gameStateChunk;
    bool isHighGraphicsFidelity = false;
};

} // namespace Game::Settings

ENGINE_TYPE_NAME(Game::Settings::SettingsService, "Game.Settings.SettingsService")
