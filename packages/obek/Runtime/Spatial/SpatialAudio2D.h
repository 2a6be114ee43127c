#pragma once

#include "packages/obek/Runtime/Settings/AudioModuleSettings.h"
#include "packages/obek/Runtime/Spatial/SpatialSettings.h"

#include "engine/core/Math/Vector2.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"

#include <memory>

namespace Kelmora::AudioModule::Spatial {

// How loud an emitter is for the listener, on the horizontal plane (x, z): full inside the emitter's
// zone (a circle or an axis-aligned rectangle centred on it), falling off by the settings' curve over a
// band around the zone, silent beyond. Volumes are the package's (0 to 2) until CalculateSpatialVolume
// applies the baseline factor. Allocates nothing.
class SpatialAudio2D {
public:
    using Inject = Engine::DI::Inject<Engine::Transform*, std::shared_ptr<AudioModuleSettings>>;

    SpatialAudio2D(Engine::Transform* listener, std::shared_ptr<AudioModuleSettings> settings);

    // The listener's (x, z); the origin once the listener is gone.
    Engine::Vector2 ListenerPosition() const;

    // `position` is the emitter's (x, z), `volume` the cue's package volume. `spatialVolume` is what to
    // write to the source: the volume held between cutoffVolume (which wins) and `volume`, × baseline.
    // True when the emitter is audible (above cutoffVolume).
    bool CalculateSpatialVolume(Engine::Vector2 position, const SpatialSettings& settings, float volume,
                                float& spatialVolume) const;

    static float CalculateSpatialSphere(Engine::Vector2 listenerPosition, Engine::Vector2 sourcePosition,
                                        const SpatialSettings& settings, float volume);
    // The fall-off runs over squared distances from the emitter, between the zone's and the band's edge
    // along the ray from the emitter through the listener.
    static float CalculateSpatialBox(Engine::Vector2 listenerPosition, Engine::Vector2 sourcePosition,
                                     const SpatialSettings& settings, float volume);

private:
    Engine::Ref<Engine::Transform> listener;
    std::shared_ptr<AudioModuleSettings> settings;
};

} // namespace Kelmora::AudioModule::Spatial

ENGINE_TYPE_NAME(Kelmora::AudioModule::Spatial::SpatialAudio2D, "Kelmora.AudioModule.Spatial.SpatialAudio2D")
