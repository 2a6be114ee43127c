#pragma once

#include "Scripts/Loading/Progress/ILoadingSegment.h"

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Loading {

// A sink that long operations report their progress to: a text, an immediate fraction and an animated
// fraction, each in [0, 1]. Any sink can be split into weighted child sinks, each reporting into its
// own sub-range of this one:
//
//   std::shared_ptr<ILoadingSegment> parts = loading.SplitSequential({75, 12, 12});
//   parts->GetSegment(1)->SetProgress(0.5f);      // the root sees 0.7575758 + 0.5 * 0.1212121
//
// A split reports into the sink it was split from; the root sink (the loading controller) must outlive
// it, while a split of a child sink keeps that child's split alive.
class ILoadingProgress {
public:
    class SequentialSegment;
    class ParallelSegment;
    class FromToLoadingProgress;

    virtual ~ILoadingProgress() = default;

    virtual void UpdateText(const std::string& message) = 0;
    virtual void SetProgress(float progress01) = 0;
    virtual Engine::Task<void> AnimateProgress(float progress01, Engine::CancellationToken token) = 0;

    // Child i covers [previous child's end, that + weight i / sum of weights). Throws ArgumentException
    // when the weights do not add up to a positive number (none given included).
    std::shared_ptr<ILoadingSegment> SplitSequential(std::vector<int> weights);
    // Child i covers [0, weight i / sum of weights); the parent sees the mean of the children's progress.
    // Throws ArgumentException as SplitSequential does.
    std::shared_ptr<ILoadingSegment> SplitParallel(std::vector<int> weights);

protected:
    // What keeps this sink alive, for the splits made from it; null for a sink that outlives them.
    virtual std::shared_ptr<const void> KeepAlive() const { return nullptr; }
};

} // namespace Game::Loading

ENGINE_TYPE_NAME(Game::Loading::ILoadingProgress, "Game.Loading.ILoadingProgress")
