/*
 * Loads the mixer on request, looks up two of its groups, and mutes or restores tracks through the
 * mixer's float parameters. Holding audioMixer is what marks the settings as initialised, so
 * Initialize has to finish before Toggle or the group getters take effect. The loaded mixer is
 * held twice, by audioMixer and by audioMixerRef.
 */
#include "packages/obek/Runtime/Settings/AudioModuleSettings.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

#include <algorithm>
#include <string>

namespace Kelmora::AudioModule {

namespace {

// Takes the first group the mixer gives for the path, or null when none matches, so a missing
// group does not make Initialize fail.
std::shared_ptr<Engine::AudioMixerGroup> FirstMatching(const Engine::AudioMixer& mixer, std::string_view path) {
    auto groups = mixer.FindMatchingGroups(path);
    return groups.empty() ? nullptr : groups.front();
}

} // namespace

AudioModuleSettings::~AudioModuleSettings() {
    // Drops the reference's hold on the mixer; the settings' own pointers go when the members are
    // destroyed after this body.
    audioMixerRef.ReleaseAsset();
}

void AudioModuleSettings::Describe(Engine::TypeDescription<AudioModuleSettings>& type) {
    type.Field("audioMixerRef", &AudioModuleSettings::audioMixerRef)
        .Field("baselineAudioSourceVolume", &AudioModuleSettings::baselineAudioSourceVolume)
        .Field("defaultTrackTransition", &AudioModuleSettings::defaultTrackTransition)
        .Field("unloadTransition", &AudioModuleSettings::unloadTransition);
}

void AudioModuleSettings::OnValidate() {
    // Sends the field through its own setter to bring a value written directly into it back into
    // range: 1.4 becomes 1, -0.2 becomes 0.
    SetBaselineAudioSourceVolume(baselineAudioSourceVolume);
}

void AudioModuleSettings::SetBaselineAudioSourceVolume(float value) {
    baselineAudioSourceVolume = std::clamp(value, 0.0f, 1.0f);
}

Engine::Task<void> AudioModuleSettings::Initialize(Engine::CancellationToken cancellationToken) {
    if (IsInitialized())
        co_return;
    std::shared_ptr<Engine::AudioMixer> loaded;
    try {
        loaded = co_await audioMixerRef.LoadAssetAsync(cancellationToken);
    } catch (const Engine::OperationCanceledException&) {
        // Nothing has been assigned yet, so a later call can start the load again.
        co_return;
    }
    if (!loaded)
        throw Engine::InvalidOperationException("The audio mixer reference loaded no mixer.");
    audioMixer = loaded;
    musicGroup = FirstMatching(*loaded, "Master/Music");
    masterGroup = FirstMatching(*loaded, "Master");
}

void AudioModuleSettings::Toggle(Track track, bool isActive) {
    if (!IsInitialized()) {
        Engine::Debug::LogError(notInitializedMessage);
        return;
    }
    std::string_view parameter;
    switch (track) {
    case Track::Music: parameter = musicVolumeParam; break;
    case Track::SFX: parameter = sfxVolumeParam; break;
    case Track::UI: parameter = uiVolumeParam; break;
    // A value outside the three tracks leaves the mixer untouched.
    default: return;
    }
    if (isActive)
        audioMixer->ClearFloat(std::string(parameter));
    else
        audioMixer->SetFloat(std::string(parameter), muteVolumeDb);
}

// Shared guard of both group getters. A null result means either that the settings are not
// initialised, which is logged, or that the mixer had no such group, which is not.
std::shared_ptr<Engine::AudioMixerGroup> AudioModuleSettings::InitializedGroup(
    const std::shared_ptr<Engine::AudioMixerGroup>& group) const {
    if (!IsInitialized()) {
        Engine::Debug::LogError(notInitializedMessage);
        return nullptr;
    }
    return group;
}

std::shared_ptr<Engine::AudioMixerGroup> AudioModuleSettings::MasterMixerGroup() const {
    return InitializedGroup(masterGroup);
}

std::shared_ptr<Engine::AudioMixerGroup> AudioModuleSettings::MusicMixerGroup() const {
    return InitializedGroup(musicGroup);
}

} // namespace Kelmora::AudioModule
