/*
 * Builds either kind of split on top of this sink. The split refers back to the sink, so
 * KeepAlive's pointer goes with it to hold a child sink's owner.
 */
#include "Scripts/Loading/Progress/ILoadingProgress.h"

#include "Scripts/Loading/Progress/ParallelSegment.h"
#include "Scripts/Loading/Progress/SequentialSegment.h"

namespace Game::Loading {

std::shared_ptr<ILoadingSegment> ILoadingProgress::SplitSequential(std::vector<int> weights) {
    return std::make_shared<SequentialSegment>(*this, KeepAlive(), weights);
}

std::shared_ptr<ILoadingSegment> ILoadingProgress::SplitParallel(std::vector<int> weights) {
    return std::make_shared<ParallelSegment>(*this, KeepAlive(), weights);
}

} // namespace Game::Loading
