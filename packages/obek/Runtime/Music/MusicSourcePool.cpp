/*
 * Prepares audio sources as they move through the pool: creation sets their routing, spawning
 * gives them a clip and volume, and despawning empties them.
 */
#include "packages/obek/Runtime/Music/MusicSourcePool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Kelmora::AudioModule::Music {

MusicSourcePool::MusicSourcePool(std::shared_ptr<AudioModuleSettings> settings) : settings(std::move(settings)) {}

void MusicSourcePool::OnCreated(Engine::AudioSource* source) {
    MonoMemoryPool::OnCreated(source);
    source->SetOutputAudioMixerGroup(settings->MusicMixerGroup());
    source->Stop();
}

void MusicSourcePool::OnDespawned(Engine::AudioSource* source) {
    // The source is touched only if its Ref tests true; the base class gets the despawn either
    // way.
    if (Engine::Ref<Engine::AudioSource>(source)) {
        source->Stop();
        source->SetClip(nullptr);
    }
    MonoMemoryPool::OnDespawned(source);
}

void MusicSourcePool::Reinitialize(std::shared_ptr<Cue::MusicCue> cue, Engine::AudioSource* source) {
    source->Stop();
    source->SetClip(cue->NextClip());
    // A cue volume of 0.5 with a baseline of 0.8 gives 0.4.
    source->SetVolume(cue->GetPlaybackSettings().volume * settings->BaselineAudioSourceVolume());
    source->SetTime(0.0f);
}

} // namespace Kelmora::AudioModule::Music
