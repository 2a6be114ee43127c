#pragma once

#include "Scripts/Loading/Progress/FromToLoadingProgress.h"
#include "Scripts/Loading/Progress/ILoadingProgress.h"
#include "Scripts/Loading/Progress/ILoadingSegment.h"

#include <memory>
#include <vector>

namespace Game::Loading {

// Children one after another: their ranges tile [0, 1] in the order of the weights. What a child
// reports (already mapped into its range) goes to the parent unchanged.
class ILoadingProgress::SequentialSegment final : public ILoadingSegment,
                                                  public ILoadingProgress,
                                                  public std::enable_shared_from_this<SequentialSegment> {
public:
    // Use ILoadingProgress::SplitSequential. Throws ArgumentException for weights without a positive sum.
    SequentialSegment(ILoadingProgress& parentSegment, std::shared_ptr<const void> parentAlive,
                      const std::vector<int>& weights);

    std::shared_ptr<ILoadingProgress> GetSegment(int index) override;
    void UpdateText(const std::string& message) override;
    void SetProgress(float progress01) override;
    Engine::Task<void> AnimateProgress(float progress01, Engine::CancellationToken token) override;

protected:
    std::shared_ptr<const void> KeepAlive() const override { return shared_from_this(); }

private:
    ILoadingProgress& parentSegment;
    std::shared_ptr<const void> parentAlive;
    std::vector<std::unique_ptr<FromToLoadingProgress>> segments;
};

} // namespace Game::Loading
