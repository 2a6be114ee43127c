/*
 * Scales a child's progress into its share of the parent's range and passes it up, while texts go
 * up unchanged.
 */
#include "Scripts/Loading/Progress/FromToLoadingProgress.h"

#include "engine/core/Math/Mathf.h"

namespace Game::Loading {

ILoadingProgress::FromToLoadingProgress::FromToLoadingProgress(ILoadingProgress& segment, float from,
                                                               float to)
    : segment(segment), from(from), to(to) {}

void ILoadingProgress::FromToLoadingProgress::SetValue(float value) {
    progress01 = Engine::Mathf::Clamp01(value);
}

float ILoadingProgress::FromToLoadingProgress::GetAbsProgress(float progress) const {
    // With a range of 0.25 to 0.75, progress 0.5 gives 0.5, and 1.4 is clamped to 1 and gives
    // 0.75.
    return from + Engine::Mathf::Clamp01(progress) * (to - from);
}

void ILoadingProgress::FromToLoadingProgress::UpdateText(const std::string& message) {
    segment.UpdateText(message);
}

void ILoadingProgress::FromToLoadingProgress::SetProgress(float progress) {
    // Stored before the call up, because a parallel split ignores the value it is passed and reads
    // Value() of its children instead.
    SetValue(progress);
    segment.SetProgress(GetAbsProgress(progress01));
}

Engine::Task<void> ILoadingProgress::FromToLoadingProgress::AnimateProgress(float progress,
                                                                            Engine::CancellationToken token) {
    // The target is stored at once, so Value() runs ahead of the animation.
    SetValue(progress);
    return segment.AnimateProgress(GetAbsProgress(progress01), std::move(token));
}

std::shared_ptr<const void> ILoadingProgress::FromToLoadingProgress::KeepAlive() const {
    return segment.KeepAlive();
}

} // namespace Game::Loading
