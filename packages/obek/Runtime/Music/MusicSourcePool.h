#pragma once

#include "packages/obek/Runtime/Cue/MusicCue.h"
#include "packages/obek/Runtime/Settings/AudioModuleSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/MonoMemoryPool.h"

#include <memory>

namespace Kelmora::AudioModule::Music {

// The music player's sources (at most 2 kept). A new source goes to the mixer's music group, so the music
// switch reaches it (none, with the settings' error logged, before the mixer is loaded), and is stopped.
// Spawning with a cue sets one of its clips drawn at random, volume = cue volume × baseline, time 0, and leaves
// it stopped (its mute as it was); returning stops it and clears its clip.
class MusicSourcePool : public Engine::DI::MonoMemoryPool<Engine::AudioSource*, std::shared_ptr<Cue::MusicCue>> {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<AudioModuleSettings>>;
    static constexpr int maxSize = 2;

    explicit MusicSourcePool(std::shared_ptr<AudioModuleSettings> settings);

protected:
    void OnCreated(Engine::AudioSource* source) override;
    void OnDespawned(Engine::AudioSource* source) override;
    void Reinitialize(std::shared_ptr<Cue::MusicCue> cue, Engine::AudioSource* source) override;

private:
    std::shared_ptr<AudioModuleSettings> settings;
};

} // namespace Kelmora::AudioModule::Music

ENGINE_TYPE_NAME(Kelmora::AudioModule::Music::MusicSourcePool, "Kelmora.AudioModule.Music.MusicSourcePool")
