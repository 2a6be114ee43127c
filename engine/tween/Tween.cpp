/*
 * Drives a float from start to target: Step adds time, turns it into a fraction and passes the
 * eased value to the setter. Await polls IsActive, so completion and Kill both end the wait.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Math/Mathf.h"
#include "engine/tasks/Waits.h"

#include <functional>

namespace Engine {

Tween::Tween(float from, float to, float duration, Setter setter)
    : from_(from), to_(to), duration_(duration), setter_(std::move(setter)) {}

Tween& Tween::SetEase(AnimationCurve curve) {
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::SetId(int id) {
    id_ = id;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaledTime_ = unscaledTime;
    return *this;
}

void Tween::Kill() {
    if (IsActive())
        killed_ = true;
}

void Tween::Step(float delta) {
    if (!IsActive())
        return;
    elapsed_ += delta;
    // Testing the duration first avoids dividing by 0. Overshoot is cut off: 0.6 s into a 0.5 s
    // tween gives fraction 1.
    const bool reached = duration_ <= 0.0f || elapsed_ >= duration_;
    const float fraction = reached ? 1.0f : elapsed_ / duration_;
    // Set before the setter runs, so a Kill from inside the final call does nothing.
    complete_ = reached;
    if (setter_)
        setter_(ValueAt(fraction));
}

float Tween::ValueAt(float fraction) const {
    if (curve_.Length() == 0)
        return from_ + (to_ - from_) * fraction;
    // Stretches the fraction over the curve's own time: with the last key at 2, fraction 0.25
    // evaluates at 0.5.
    const float curveTime = curve_[curve_.Length() - 1].time;
    return from_ + (to_ - from_) * curve_.Evaluate(fraction * curveTime);
}

Task<void> Tween::AwaitAsync(CancellationToken token) {
    // The tween must already be owned by a shared_ptr; the coroutine holds its own reference while
    // it waits.
    return Await(shared_from_this(), std::move(token));
}

Task<void> Tween::Await(std::shared_ptr<Tween> tween, CancellationToken token) {
    bool cancelled = false;
    std::function<bool()> running = [tween] {
        return tween->IsActive();
    };
    try {
        co_await WaitWhile(std::move(running), token);
    } catch (const OperationCanceledException&) {
        cancelled = true;
    }
    if (cancelled)
        tween->Kill();
}

} // namespace Engine
