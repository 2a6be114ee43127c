#pragma once

#include "engine/assets/TypeDescription.h"
#include "engine/core/Math/AnimationCurve.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <algorithm>

namespace Kelmora::AudioModule::Ambience {

// Curve and duration of a music fade (create menu "Kelmora/OBEK/CrossfadeTransition"). Fields "shape"
// (a curve over 0 to 1) and "duration" (seconds, at least 0).
class CrossfadeTransition : public Engine::ScriptableObject {
public:
    static void Describe(Engine::TypeDescription<CrossfadeTransition>& type) {
        type.Field("shape", &CrossfadeTransition::shape).Field("duration", &CrossfadeTransition::duration);
    }
    void OnValidate() override { duration = std::max(duration, 0.0f); }

    const Engine::AnimationCurve& Shape() const { return shape; }
    float Duration() const { return duration; }

private:
    Engine::AnimationCurve shape = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float duration = 0.0f;
};

} // namespace Kelmora::AudioModule::Ambience

ENGINE_TYPE_NAME(Kelmora::AudioModule::Ambience::CrossfadeTransition,
                 "Kelmora.AudioModule.Ambience.CrossfadeTransition")
