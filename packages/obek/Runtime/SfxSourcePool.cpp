/*
 * Prepares pooled audio sources when they are created, spawned and returned. The base class's step
 * runs first on creation but last on return, so a source is already stopped and without a clip
 * when the base takes it back.
 */
#include "packages/obek/Runtime/SfxSourcePool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Kelmora::AudioModule {

SfxSourcePool::SfxSourcePool(std::shared_ptr<AudioModuleSettings> settings) : settings(std::move(settings)) {}

void SfxSourcePool::OnCreated(Engine::AudioSource* source) {
    MonoMemoryPool::OnCreated(source);
    source->SetOutputAudioMixerGroup(settings->MasterMixerGroup());
    source->Stop();
}

void SfxSourcePool::OnDespawned(Engine::AudioSource* source) {
    // The source may already be destroyed when it is returned; it is then left alone.
    if (Engine::Ref<Engine::AudioSource>(source)) {
        source->Stop();
        source->SetClip(nullptr);
    }
    MonoMemoryPool::OnDespawned(source);
}

void SfxSourcePool::Reinitialize(Engine::Vector3 position, Engine::Vector3 forward,
                                 Cue::SfxCue::PlaybackSettings playback, Engine::AudioSource* source) {
    Engine::Transform& transform = source->transform();
    transform.SetPosition(position);
    // A zero vector gives no direction, so the source keeps its present rotation.
    if (forward.SqrMagnitude() > 0.0f)
        transform.SetForward(forward);
    // A cue volume of 1.5 with a baseline of 0.5 gives 0.75.
    source->SetVolume(playback.volume * settings->BaselineAudioSourceVolume());
    source->SetPitch(playback.NextPitch());
    source->SetMute(false);
    source->SetReverbZoneMix(playback.reverbZoneMix);
    source->SetOutputAudioMixerGroup(playback.mixerGroup);
}

} // namespace Kelmora::AudioModule
