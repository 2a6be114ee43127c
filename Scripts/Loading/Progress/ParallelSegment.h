#pragma once

#include "Scripts/Loading/Progress/FromToLoadingProgress.h"
#include "Scripts/Loading/Progress/ILoadingProgress.h"
#include "Scripts/Loading/Progress/ILoadingSegment.h"

#include <memory>
#include <vector>

namespace Game::Loading {

// Children side by side: child i covers [0, weight i / sum]. Whatever a child reports, the parent is
// given the plain mean of the children's own progress (the weights do not enter it).
class ILoadingProgress::ParallelSegment final : public ILoadingSegment,
                                                public ILoadingProgress,
                                                public std::enable_shared_from_this<ParallelSegment> {
public:
    // Use ILoadingProgress::SplitParallel. Throws ArgumentException for weights without a positive sum.
    ParallelSegment(ILoadingProgress& parentSegment, std::shared_ptr<const void> parentAlive,
                    const std::vector<int>& weights);

    // The mean of the children's progress.
    float Value() const;

    std::shared_ptr<ILoadingProgress> GetSegment(int index) override;
    void UpdateText(const std::string& message) override;
    // The argument is not used: the parent gets Value().
    void SetProgress(float progress01) override;
    // The argument is not used: the parent animates to Value().
    Engine::Task<void> AnimateProgress(float progress01, Engine::CancellationToken token) override;

protected:
    std::shared_ptr<const void> KeepAlive() const override { return shared_from_this(); }

private:
    ILoadingProgress& parentSegment;
    std::shared_ptr<const void> parentAlive;
    std::vector<std::unique_ptr<FromToLoadingProgress>> segments;
};

} // namespace Game::Loading
