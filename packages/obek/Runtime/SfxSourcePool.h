#pragma once

#include "packages/obek/Runtime/Cue/SfxCue.h"
#include "packages/obek/Runtime/Settings/AudioModuleSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/MonoMemoryPool.h"

#include <memory>

namespace Kelmora::AudioModule {

// The sound-effect sources, each on a scene object of its own that is inactive while the source is
// free. A new source goes to the mixer's master group (none, with the settings' error logged, before
// the mixer is loaded) and is stopped. Spawning places it, sets volume (× baseline), a drawn pitch, the
// reverb mix and the cue's group, and unmutes it; returning stops it and clears its clip.
class SfxSourcePool : public Engine::DI::MonoMemoryPool<Engine::AudioSource*, Engine::Vector3, Engine::Vector3,
                                                       Cue::SfxCue::PlaybackSettings> {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<AudioModuleSettings>>;

    explicit SfxSourcePool(std::shared_ptr<AudioModuleSettings> settings);

protected:
    void OnCreated(Engine::AudioSource* source) override;
    void OnDespawned(Engine::AudioSource* source) override;
    void Reinitialize(Engine::Vector3 position, Engine::Vector3 forward, Cue::SfxCue::PlaybackSettings settings,
                      Engine::AudioSource* source) override;

private:
    std::shared_ptr<AudioModuleSettings> settings;
};

} // namespace Kelmora::AudioModule

ENGINE_TYPE_NAME(Kelmora::AudioModule::SfxSourcePool, "Kelmora.AudioModule.SfxSourcePool")
