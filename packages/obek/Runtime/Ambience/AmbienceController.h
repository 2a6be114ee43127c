#pragma once

#include "packages/obek/Runtime/Ambience/AmbienceSourcePool.h"
#include "packages/obek/Runtime/Ambience/IAmbienceController.h"
#include "packages/obek/Runtime/Spatial/SpatialAudio2D.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "engine/di/ITickable.h"

#include <memory>
#include <utility>
#include <vector>

namespace Kelmora::AudioModule::Ambience {

// Each frame, while enabled, works out for every registered zone in order how loud it is at the listener:
// a zone that becomes audible gets a pooled source playing its cue (muted while ambience is muted), an
// audible zone's source follows the volume, a zone that falls silent (at or below its cut-off volume)
// gives its source back. Starts disabled and unmuted; nothing in the system enables it.
//
// ClearZones forgets the zones but keeps their sources playing at their last volume: neither Disable nor
// the per-frame pass reaches them, only the zone's own UnregisterZone.
class AmbienceController : public IAmbienceController, public Engine::DI::ITickable {
public:
    using Interfaces = Engine::DI::Interfaces<IAmbienceController>;
    using Inject = Engine::DI::Inject<std::shared_ptr<AmbienceSourcePool>, std::shared_ptr<Spatial::SpatialAudio2D>>;

    AmbienceController(std::shared_ptr<AmbienceSourcePool> ambienceSourcePool,
                       std::shared_ptr<Spatial::SpatialAudio2D> spatialAudio);

    void Enable() override;
    void Disable() override;
    void MuteZones() override;
    void ResumeZones() override;
    void RegisterZone(IAmbienceZone& zone) override;
    void UnregisterZone(IAmbienceZone& zone) override;
    void ClearZones() override;

    void Tick() override;

    // For tests and tools.
    bool IsEnabled() const { return isEnabled; }
    const std::vector<IAmbienceZone*>& Zones() const { return zones; }
    Engine::AudioSource* SourceOf(const IAmbienceZone& zone) const;

private:
    using ActiveZone = std::pair<IAmbienceZone*, Engine::Ref<Engine::AudioSource>>;

    void Update(IAmbienceZone& zone);
    void Release(const IAmbienceZone& zone);
    std::vector<ActiveZone>::iterator FindActive(const IAmbienceZone& zone);

    std::shared_ptr<AmbienceSourcePool> ambienceSourcePool;
    std::shared_ptr<Spatial::SpatialAudio2D> spatialAudio;
    std::vector<IAmbienceZone*> zones;
    std::vector<ActiveZone> activeZones;
    bool isEnabled = false;
    bool isMuted = false;
};

} // namespace Kelmora::AudioModule::Ambience

ENGINE_TYPE_NAME(Kelmora::AudioModule::Ambience::AmbienceController, "Kelmora.AudioModule.Ambience.AmbienceController")
