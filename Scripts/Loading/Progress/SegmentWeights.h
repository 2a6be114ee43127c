#pragma once

#include "Scripts/Loading/Progress/FromToLoadingProgress.h"

#include <memory>
#include <vector>

namespace Game::Loading {

// What the two kinds of split share: checking the weights and handing out their children.
class SegmentWeights {
public:
    // The sum of the weights; throws ArgumentException unless it is positive.
    static float PositiveSum(const std::vector<int>& weights);
    // Child `index` as a sink that keeps `owner` (the split) alive; throws IndexOutOfRangeException.
    static std::shared_ptr<ILoadingProgress>
    Child(const std::shared_ptr<const void>& owner,
          const std::vector<std::unique_ptr<ILoadingProgress::FromToLoadingProgress>>& segments, int index);
};

} // namespace Game::Loading
