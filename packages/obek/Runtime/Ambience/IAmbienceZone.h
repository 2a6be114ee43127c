#pragma once

#include "packages/obek/Runtime/Cue/AmbienceCue.h"
#include "packages/obek/Runtime/Spatial/SpatialSettings.h"

#include "engine/core/Math/Vector2.h"
#include "engine/core/TypeName.h"

#include <memory>

namespace Kelmora::AudioModule::Ambience {

// A place with background sound: its cue, its (x, z) and its spatial shape.
class IAmbienceZone {
public:
    virtual ~IAmbienceZone() = default;
    virtual std::shared_ptr<Kelmora::AudioModule::Cue::AmbienceCue> Cue() const = 0;
    virtual Engine::Vector2 Position() const = 0;
    virtual const Spatial::SpatialSettings& SpatialSettings() const = 0;
};

} // namespace Kelmora::AudioModule::Ambience

ENGINE_TYPE_NAME(Kelmora::AudioModule::Ambience::IAmbienceZone, "Kelmora.AudioModule.Ambience.IAmbienceZone")
