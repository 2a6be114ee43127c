/*
 * Reads and changes the player's switches inside a chunk obtained from the data store. Setters
 * pass through Store, which decides whether there is anything to save, and the sound and music
 * setters then toggle mixer tracks. Initialize has to run first, since it obtains the chunk and
 * replays the stored values through those same setters.
 */
#include "Scripts/Settings/SettingsService.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Game::Settings {

using Track = Kelmora::AudioModule::Settings::IAudioSettings::Track;

SettingsService::SettingsService(std::shared_ptr<Kelmora::DataStorage::IDataStorage> dataStorage,
                                 std::shared_ptr<Kelmora::AudioModule::Settings::IAudioSettings> audioSettings)
    : dataStorage(std::move(dataStorage)), audioSettings(std::move(audioSettings)) {}

// Common gate for the stored switches: before the chunk is loaded it throws instead of
// dereferencing null.
Storage::SettingsState& SettingsService::State() const {
    if (!gameStateChunk)
        throw Engine::InvalidOperationException("The settings are used before Initialize.");
    return gameStateChunk->settingsState;
}

bool SettingsService::IsSoundActive() const {
    return State().isSoundActive;
}

bool SettingsService::IsMusicActive() const {
    return State().isMusicActive;
}

bool SettingsService::IsVibrationActive() const {
    return State().isVibrationActive;
}

// The member pointer selects the switch, so one routine serves all three. If sound is stored as
// false, setting false unforced returns false with no write and no toggle; forced, it writes and
// returns true, and the caller toggles its tracks.
bool SettingsService::Store(bool Storage::SettingsState::*field, bool isActive, bool shouldForce) {
    Storage::SettingsState& state = State();
    if (!shouldForce && state.*field == isActive)
        return false;
    state.*field = isActive;
    dataStorage->SaveChunk(gameStateChunk);
    return true;
}

void SettingsService::SetSoundState(bool isActive, bool shouldForce) {
    if (!Store(&Storage::SettingsState::isSoundActive, isActive, shouldForce))
        return;
    audioSettings->Toggle(Track::SFX, isActive);
    audioSettings->Toggle(Track::UI, isActive);
}

void SettingsService::SetMusicState(bool isActive, bool shouldForce) {
    if (Store(&Storage::SettingsState::isMusicActive, isActive, shouldForce))
        audioSettings->Toggle(Track::Music, isActive);
}

void SettingsService::SetVibrationState(bool isActive, bool shouldForce) {
    Store(&Storage::SettingsState::isVibrationActive, isActive, shouldForce);
}

Engine::Task<void> SettingsService::Initialize(Engine::CancellationToken token) {
    // Must come first, because the getters and setters below throw without the chunk.
    gameStateChunk = dataStorage->SafeLoadChunk<Storage::GameStateChunk>(std::string(Storage::GameStateChunk::GameState));
    co_await audioSettings->Initialize(token);
    // Forced because each value is compared with itself here; unforced, Store would return false
    // and the mixer would never receive the stored state.
    SetSoundState(IsSoundActive(), true);
    SetMusicState(IsMusicActive(), true);
    SetVibrationState(IsVibrationActive(), true);
    Storage::SettingsState& state = State();
    if (!state.isBeenInitialized)
        isHighGraphicsFidelity = !IsBudgetDevice(Engine::SystemInfo::graphicsDeviceName());
    state.isBeenInitialized = true;
}

bool SettingsService::IsBudgetDevice(std::string_view graphicsDeviceName) {
    std::string lowered(graphicsDeviceName);
    // Taking unsigned char matters: std::tolower has undefined behaviour for negative char values.
    // "PowerVR" becomes "powervr" and matches, while the log keeps the original spelling.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool budget = lowered.find("powervr") != std::string::npos;
    Engine::Debug::LogFormat(Engine::LogType::Log, graphicsLogFormat, std::string(graphicsDeviceName), budget);
    return budget;
}

} // namespace Game::Settings
