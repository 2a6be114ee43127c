#pragma once

#include "packages/obek/Runtime/Cue/AmbienceCue.h"
#include "packages/obek/Runtime/Settings/AudioModuleSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/MonoMemoryPool.h"

#include <memory>

namespace Kelmora::AudioModule::Ambience {

// The ambience sources. A new source goes to the mixer's master group (none, with the settings' error
// logged, before the mixer is loaded). Spawning with a cue sets the cue's group, bypass flags, loop and
// clip and starts playing; returning stops the source.
class AmbienceSourcePool
    : public Engine::DI::MonoMemoryPool<Engine::AudioSource*, std::shared_ptr<Cue::AmbienceCue>> {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<AudioModuleSettings>>;

    explicit AmbienceSourcePool(std::shared_ptr<AudioModuleSettings> settings);

protected:
    void OnCreated(Engine::AudioSource* source) override;
    void OnDespawned(Engine::AudioSource* source) override;
    void Reinitialize(std::shared_ptr<Cue::AmbienceCue> cue, Engine::AudioSource* source) override;

private:
    std::shared_ptr<AudioModuleSettings> settings;
};

} // namespace Kelmora::AudioModule::Ambience

ENGINE_TYPE_NAME(Kelmora::AudioModule::Ambience::AmbienceSourcePool, "Kelmora.AudioModule.Ambience.AmbienceSourcePool")
