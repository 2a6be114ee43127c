/*
 * Adds up the weights of a split and hands out its children as sinks that share the split's
 * lifetime.
 */
#include "Scripts/Loading/Progress/SegmentWeights.h"

#include "engine/core/Exceptions.h"

#include <cstdint>

namespace Game::Loading {

float SegmentWeights::PositiveSum(const std::vector<int>& weights) {
    // The 64-bit sum keeps large int weights from overflowing. Only the total is checked, so {3,
    // -1} passes with 2 and {0, 0} throws.
    std::int64_t sum = 0;
    for (int weight : weights)
        sum += weight;
    if (sum <= 0)
        throw Engine::ArgumentException("The weights of a split must add up to a positive number, not " +
                                            std::to_string(sum) + ".",
                                        "weights");
    return static_cast<float>(sum);
}

std::shared_ptr<ILoadingProgress>
SegmentWeights::Child(const std::shared_ptr<const void>& owner,
                      const std::vector<std::unique_ptr<ILoadingProgress::FromToLoadingProgress>>& segments,
                      int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= segments.size())
        throw Engine::IndexOutOfRangeException("The split has " + std::to_string(segments.size()) +
                                               " segments; there is no segment " + std::to_string(index) +
                                               ".");
    // The aliasing constructor points at the child but counts references on the owner, so no
    // second deleter touches the unique_ptr's object.
    return std::shared_ptr<ILoadingProgress>(owner, segments[static_cast<std::size_t>(index)].get());
}

} // namespace Game::Loading
