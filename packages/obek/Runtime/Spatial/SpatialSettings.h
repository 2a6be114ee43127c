#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/Math/AnimationCurve.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/TypeName.h"

namespace Kelmora::AudioModule::Spatial {

// The zone around an emitter and how its volume falls off beyond it. Fields "isBox", "zoneRadius",
// "zoneBounds", "cutoffDistance", "cutoffVolume", "spatial" (the fall-off curve over 0 to 1: 0 at the
// zone's edge, 1 at the band's outer edge; none evaluates to 0).
struct SpatialSettings {
    bool isBox = false;
    float zoneRadius = 0.0f;
    Engine::Vector3 zoneBounds;
    float cutoffDistance = 0.0f;
    float cutoffVolume = 0.0f;
    Engine::AnimationCurve spatial;

    float CutOffRadius() const { return zoneRadius + cutoffDistance; }
    Engine::Vector3 CutoffBoxExtraSize() const {
        return Engine::Vector3(cutoffDistance * 2.0f, cutoffDistance * 2.0f, cutoffDistance * 2.0f);
    }
    bool IsNotBox() const { return !isBox; }

    static void Describe(Engine::TypeDescription<SpatialSettings>& type);
};

} // namespace Kelmora::AudioModule::Spatial

ENGINE_TYPE_NAME(Kelmora::AudioModule::Spatial::SpatialSettings, "Kelmora.AudioModule.Spatial.SpatialSettings")
