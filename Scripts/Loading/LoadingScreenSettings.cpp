/*
 * Maps the tuning to its asset fields and keeps the target fraction in range, both on validation
 * and when set from code.
 */
#include "Scripts/Loading/LoadingScreenSettings.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Math/Mathf.h"

namespace Game::Loading {

void LoadingScreenSettings::Describe(Engine::TypeDescription<LoadingScreenSettings>& type) {
    type.Field("animatedProgress", &LoadingScreenSettings::animatedProgress)
        .Field("animationCurve", &LoadingScreenSettings::animationCurve);
}

void LoadingScreenSettings::OnValidate() {
    animatedProgress = Engine::Mathf::Clamp01(animatedProgress);
}

void LoadingScreenSettings::SetAnimatedProgress(float value) {
    animatedProgress = Engine::Mathf::Clamp01(value);
}

float LoadingScreenSettings::AnimationDuration() const {
    // Keys at 0, 0.3 and 1.5 give 1.5; the empty case is split off because Length() - 1 would be
    // no valid index.
    return animationCurve.Length() == 0 ? 0.0f : animationCurve[animationCurve.Length() - 1].time;
}

} // namespace Game::Loading
