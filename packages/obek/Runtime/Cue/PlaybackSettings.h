#pragma once

#include "engine/assets/Fwd.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/TypeName.h"

#include <memory>

namespace Kelmora::AudioModule::Cue {

// How an ambience cue plays. Fields "volume" (a package volume, 0 to 2), "audioMixerGroup", "loop",
// "bypassReverbZones", "bypassEffects".
struct PlaybackSettings {
    float volume = 1.0f;
    std::shared_ptr<Engine::AudioMixerGroup> audioMixerGroup;
    bool loop = false;
    bool bypassReverbZones = false;
    bool bypassEffects = false;

    static void Describe(Engine::TypeDescription<PlaybackSettings>& type);
};

} // namespace Kelmora::AudioModule::Cue

ENGINE_TYPE_NAME(Kelmora::AudioModule::Cue::PlaybackSettings, "Kelmora.AudioModule.Cue.PlaybackSettings")
