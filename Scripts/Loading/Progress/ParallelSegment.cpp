/*
 * Merges children that run side by side into one fraction for the parent. A child stores its own
 * progress and then calls back here, where the mean over the children is worked out afresh and
 * sent up.
 */
#include "Scripts/Loading/Progress/ParallelSegment.h"

#include "Scripts/Loading/Progress/SegmentWeights.h"

namespace Game::Loading {

ILoadingProgress::ParallelSegment::ParallelSegment(ILoadingProgress& parentSegment,
                                                   std::shared_ptr<const void> parentAlive,
                                                   const std::vector<int>& weights)
    : parentSegment(parentSegment), parentAlive(std::move(parentAlive)) {
    // A float sum keeps the division below from truncating: weights 1 and 3 give the ranges 0 to
    // 0.25 and 0 to 0.75.
    const float sum = SegmentWeights::PositiveSum(weights);
    for (int weight : weights)
        segments.push_back(
            std::make_unique<FromToLoadingProgress>(*this, 0.0f, static_cast<float>(weight) / sum));
}

float ILoadingProgress::ParallelSegment::Value() const {
    float sum = 0.0f;
    for (const auto& segment : segments)
        sum += segment->Value();
    // Children count equally whatever their weights: values 1 and 0.5 give 0.75. The constructor
    // refuses empty weights, so the size is not 0.
    return sum / static_cast<float>(segments.size());
}

std::shared_ptr<ILoadingProgress> ILoadingProgress::ParallelSegment::GetSegment(int index) {
    return SegmentWeights::Child(shared_from_this(), segments, index);
}

void ILoadingProgress::ParallelSegment::UpdateText(const std::string& message) {
    parentSegment.UpdateText(message);
}

void ILoadingProgress::ParallelSegment::SetProgress(float) {
    parentSegment.SetProgress(Value());
}

Engine::Task<void> ILoadingProgress::ParallelSegment::AnimateProgress(float,
                                                                      Engine::CancellationToken token) {
    return parentSegment.AnimateProgress(Value(), std::move(token));
}

} // namespace Game::Loading
