#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/Math/AnimationCurve.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {

// One float running from a start value to a target over a duration; each step hands the new value to
// its setter. Made and run by Tweens (Tweens.h), which steps it in the Update phase of every frame
// after the one it was made in:
//
//   std::shared_ptr<Tween> fill = Tweens::To([bar](float v) { bar->SetValue(v); }, 0.0f, 1.0f, 0.5f);
//   fill->SetEase(curve).SetId(tweenId);
//   co_await fill->AwaitAsync(token);      // ends at the target, or quietly once killed or cancelled
//
// Easing: with a curve, the value at fraction t of the duration is start + (target - start) *
// curve(t * time of the curve's last key); without one the run is linear. A duration of 0 or less
// reaches the target at the first step. Time is scaled (it stops at time scale 0) unless
// SetUpdate(true) asks for unscaled time.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Setter = std::function<void(float)>;

    Tween(float from, float to, float duration, Setter setter);

    Tween& SetEase(AnimationCurve curve);
    Tween& SetId(int id);
    Tween& SetUpdate(bool unscaledTime);

    std::optional<int> Id() const { return id_; }
    bool UsesUnscaledTime() const { return unscaledTime_; }
    float Duration() const { return duration_; }
    float Elapsed() const { return elapsed_; }
    // Neither at its target nor killed.
    bool IsActive() const { return !complete_ && !killed_; }
    bool IsComplete() const { return complete_; }
    bool IsKilled() const { return killed_; }

    // Stops the tween where it is: no further step, the setter is not called again. Nothing once the
    // tween has ended.
    void Kill();
    // Advances by `delta` seconds and calls the setter with the new value; nothing once ended.
    void Step(float delta);

    // Completes once the tween has ended, in the Update poll after that. A killed tween ends the wait
    // without an error; so does `token`, which also kills the tween.
    Task<void> AwaitAsync(CancellationToken token = {});

private:
    static Task<void> Await(std::shared_ptr<Tween> tween, CancellationToken token);
    float ValueAt(float fraction) const;

    float from_;
    float to_;
    float duration_;
    Setter setter_;
    AnimationCurve curve_;
    std::optional<int> id_;
    bool unscaledTime_ = false;
    float elapsed_ = 0.0f;
    bool complete_ = false;
    bool killed_ = false;
};

} // namespace Engine
