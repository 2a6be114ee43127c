/*
 * Routes each new source to the master group, overwrites that with the cue's own settings on every
 * spawn, and silences the source on its way back.
 */
#include "packages/obek/Runtime/Ambience/AmbienceSourcePool.h"

#include "engine/core/Ref.h"

namespace Kelmora::AudioModule::Ambience {

AmbienceSourcePool::AmbienceSourcePool(std::shared_ptr<AudioModuleSettings> settings) : settings(std::move(settings)) {}

void AmbienceSourcePool::OnCreated(Engine::AudioSource* source) {
    MonoMemoryPool::OnCreated(source);
    source->SetOutputAudioMixerGroup(settings->MasterMixerGroup());
}

void AmbienceSourcePool::OnDespawned(Engine::AudioSource* source) {
    // The Ref is false for a source already destroyed, which must not be told to stop.
    if (Engine::Ref<Engine::AudioSource>(source))
        source->Stop();
    MonoMemoryPool::OnDespawned(source);
}

void AmbienceSourcePool::Reinitialize(std::shared_ptr<Cue::AmbienceCue> cue, Engine::AudioSource* source) {
    const Cue::PlaybackSettings& playback = cue->GetPlaybackSettings();
    source->SetOutputAudioMixerGroup(playback.audioMixerGroup);
    source->SetBypassReverbZones(playback.bypassReverbZones);
    source->SetBypassEffects(playback.bypassEffects);
    source->SetLoop(playback.loop);
    source->SetClip(cue->Clip());
    // Last, because a reused source holds the previous cue's clip and loop until the lines above
    // replace them.
    source->Play();
}

} // namespace Kelmora::AudioModule::Ambience
