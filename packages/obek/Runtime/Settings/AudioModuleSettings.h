#pragma once

#include "packages/obek/Runtime/Ambience/CrossfadeTransition.h"
#include "packages/obek/Runtime/Settings/AudioMixerReference.h"
#include "packages/obek/Runtime/Settings/IAudioSettings.h"

#include "engine/assets/Fwd.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"
#include "engine/di/Interfaces.h"

#include <memory>
#include <string_view>

namespace Kelmora::AudioModule {

// The audio module's settings asset (create menu "Kelmora/OBEK/AudioModuleSettings"): the mixer to load,
// the factor between the package's volumes (0 to 2) and a source's volume, and the default music
// transitions. Fields "audioMixerRef", "baselineAudioSourceVolume", "defaultTrackTransition",
// "unloadTransition".
//
// The settings count as initialised while the loaded mixer is held. Before that, Toggle and the two group
// getters log "Настройки не проинициализированы" and do nothing or give none.
class AudioModuleSettings : public Engine::ScriptableObject, public Settings::IAudioSettings {
public:
    using Interfaces = Engine::DI::Interfaces<Settings::IAudioSettings>;
    static constexpr std::string_view musicVolumeParam = "MusicVolume";
    static constexpr std::string_view sfxVolumeParam = "SfxVolume";
    static constexpr std::string_view uiVolumeParam = "UiVolume";
    static constexpr float maxVolumeScale = 2.0f;
    static constexpr float muteVolumeDb = -80.0f;
    static constexpr std::string_view notInitializedMessage = "Настройки не проинициализированы";

    ~AudioModuleSettings() override;

    static void Describe(Engine::TypeDescription<AudioModuleSettings>& type);
    void OnValidate() override;

    // Loads the mixer once; a cancelled token ends the wait quietly and leaves the settings
    // uninitialised. A load that yields no mixer fails with InvalidOperationException.
    Engine::Task<void> Initialize(Engine::CancellationToken cancellationToken) override;
    // true clears the track's parameter (the mixer asset's own value comes back), false writes −80 dB.
    void Toggle(Track track, bool isActive) override;

    bool IsInitialized() const { return audioMixer != nullptr; }
    std::shared_ptr<Engine::AudioMixerGroup> MasterMixerGroup() const;
    std::shared_ptr<Engine::AudioMixerGroup> MusicMixerGroup() const;
    const std::shared_ptr<Engine::AudioMixer>& AudioMixer() const { return audioMixer; }
    const std::shared_ptr<Ambience::CrossfadeTransition>& DefaultTrackTransition() const {
        return defaultTrackTransition;
    }
    const std::shared_ptr<Ambience::CrossfadeTransition>& UnloadTransition() const { return unloadTransition; }

    float BaselineAudioSourceVolume() const { return baselineAudioSourceVolume; }
    void SetBaselineAudioSourceVolume(float value);
    float ToSourceVolume(float obekVolume) const { return obekVolume * baselineAudioSourceVolume; }
    float ToObekVolume(float sourceVolume) const { return sourceVolume / baselineAudioSourceVolume; }

    Settings::AudioMixerReference& AudioMixerRef() { return audioMixerRef; }

private:
    std::shared_ptr<Engine::AudioMixerGroup> InitializedGroup(const std::shared_ptr<Engine::AudioMixerGroup>& group) const;

    Settings::AudioMixerReference audioMixerRef;
    float baselineAudioSourceVolume = 0.5f;
    std::shared_ptr<Ambience::CrossfadeTransition> defaultTrackTransition;
    std::shared_ptr<Ambience::CrossfadeTransition> unloadTransition;
    std::shared_ptr<Engine::AudioMixer> audioMixer;
    std::shared_ptr<Engine::AudioMixerGroup> musicGroup;
    std::shared_ptr<Engine::AudioMixerGroup> masterGroup;
};

} // namespace Kelmora::AudioModule

ENGINE_TYPE_NAME(Kelmora::AudioModule::AudioModuleSettings, "Kelmora.AudioModule.AudioModuleSettings")
