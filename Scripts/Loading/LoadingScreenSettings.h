#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/Math/AnimationCurve.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

namespace Game::Loading {

// The loading screen's tuning (settings asset, create menu "Game/Settings/LoadingScreenSettings",
// default name "LoadingScreenSettings"). Fields "animatedProgress" (0 to 1, default 0.75: where the
// fake progress animation heads) and "animationCurve" (the easing of every progress animation; the time
// of its last key is their duration).
class LoadingScreenSettings : public Engine::ScriptableObject {
public:
    static constexpr float DefaultAnimatedProgress = 0.75f;

    static void Describe(Engine::TypeDescription<LoadingScreenSettings>& type);
    // Keeps animatedProgress in [0, 1].
    void OnValidate() override;

    float AnimatedProgress() const { return animatedProgress; }
    void SetAnimatedProgress(float value);
    const Engine::AnimationCurve& AnimationCurve() const { return animationCurve; }
    void SetAnimationCurve(Engine::AnimationCurve value) { animationCurve = std::move(value); }
    // The time of the curve's last key; 0 for a curve without keys.
    float AnimationDuration() const;

private:
    float animatedProgress = DefaultAnimatedProgress;
    Engine::AnimationCurve animationCurve;
};

} // namespace Game::Loading

ENGINE_TYPE_NAME(Game::Loading::LoadingScreenSettings, "Game.Loading.LoadingScreenSettings")
