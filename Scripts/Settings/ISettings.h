#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

namespace Game::Settings {

// The player's sound, music and vibration switches (kept in the "game-state" chunk and applied to the
// mixer's tracks) and the graphics fidelity flag (memory only).
class ISettings {
public:
    virtual ~ISettings() = default;

    virtual bool IsSoundActive() const = 0;
    virtual void SetIsSoundActive(bool value) = 0;
    virtual bool IsMusicActive() const = 0;
    virtual void SetIsMusicActive(bool value) = 0;
    virtual bool IsVibrationActive() const = 0;
    virtual void SetIsVibrationActive(bool value) = 0;
    virtual bool IsHighGraphicsFidelity() const = 0;
    virtual void SetIsHighGraphicsFidelity(bool value) = 0;
    virtual Engine::Task<void> Initialize(Engine::CancellationToken token) = 0;
};

} // namespace Game::Settings

ENGINE_TYPE_NAME(Game::Settings::ISettings, "Game.Settings.ISettings")
