#pragma once

#include "Scripts/Loading/Progress/ProgressReporter.h"

#include "engine/core/AsyncOperation.h"

#include <memory>

namespace Game::Loading::Progress {

// The progress of an engine scene operation (0 until done, then 1). A missing operation counts as done.
class AsyncOperationProgressReporter final : public ProgressReporter {
public:
    AsyncOperationProgressReporter(std::shared_ptr<Engine::AsyncOperation> operation,
                                   std::shared_ptr<ILoadingProgress> progress)
        : ProgressReporter(std::move(progress)), operation(std::move(operation)) {}

    bool IsDone() const override { return !operation || operation->isDone(); }
    float Progress01() const override { return operation ? operation->progress() : 1.0f; }

private:
    std::shared_ptr<Engine::AsyncOperation> operation;
};

} // namespace Game::Loading::Progress
