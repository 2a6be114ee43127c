/*
 * Cuts [0, 1] into consecutive ranges proportional to the weights and forwards what arrives to the
 * parent untouched, since each child is built with its own range and this split as its parent.
 */
#include "Scripts/Loading/Progress/SequentialSegment.h"

#include "Scripts/Loading/Progress/SegmentWeights.h"

namespace Game::Loading {

ILoadingProgress::SequentialSegment::SequentialSegment(ILoadingProgress& parentSegment,
                                                       std::shared_ptr<const void> parentAlive,
                                                       const std::vector<int>& weights)
    : parentSegment(parentSegment), parentAlive(std::move(parentAlive)) {
    const float sum = SegmentWeights::PositiveSum(weights);
    float from = 0.0f;
    for (int weight : weights) {
        // Each range starts where the last ended: weights {1, 3} sum to 4 and give [0, 0.25] and
        // [0.25, 1]. A zero weight gives an empty range.
        const float to = from + static_cast<float>(weight) / sum;
        segments.push_back(std::make_unique<FromToLoadingProgress>(*this, from, to));
        from = to;
    }
}

std::shared_ptr<ILoadingProgress> ILoadingProgress::SequentialSegment::GetSegment(int index) {
    // shared_from_this makes the returned child hold the split, whose reference the child was
    // built with.
    return SegmentWeights::Child(shared_from_this(), segments, index);
}

void ILoadingProgress::SequentialSegment::UpdateText(const std::string& message) {
    parentSegment.UpdateText(message);
}

void ILoadingProgress::SequentialSegment::SetProgress(float progress01) {
    parentSegment.SetProgress(progress01);
}

Engine::Task<void> ILoadingProgress::SequentialSegment::AnimateProgress(float progress01,
                                                                        Engine::CancellationToken token) {
    return parentSegment.AnimateProgress(progress01, std::move(token));
}

} // namespace Game::Loading
