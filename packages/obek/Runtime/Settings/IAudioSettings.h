#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

namespace Kelmora::AudioModule::Settings {

// What the settings service reaches of the audio settings: loading the mixer and muting or restoring
// one of its tracks.
class IAudioSettings {
public:
    enum class Track { Music = 0, SFX = 1, UI = 2 };

    virtual ~IAudioSettings() = default;

    virtual Engine::Task<void> Initialize(Engine::CancellationToken cancellationToken) = 0;
    virtual void Toggle(Track track, bool isActive) = 0;
};

} // namespace Kelmora::AudioModule::Settings

ENGINE_TYPE_NAME(Kelmora::AudioModule::Settings::IAudioSettings, "Kelmora.AudioModule.Settings.IAudioSettings")
