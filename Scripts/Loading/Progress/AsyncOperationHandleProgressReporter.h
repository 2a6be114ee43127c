#pragma once

#include "Scripts/Loading/Progress/ProgressReporter.h"

#include "engine/content/ContentHandle.h"

namespace Game::Loading::Progress {

// The progress of a remote content operation: done with its handle (an invalid handle counts as done),
// its fraction the handle's completion.
class AsyncOperationHandleProgressReporter final : public ProgressReporter {
public:
    AsyncOperationHandleProgressReporter(Engine::Content::ContentHandle handle,
                                         std::shared_ptr<ILoadingProgress> progress)
        : ProgressReporter(std::move(progress)), handle(std::move(handle)) {}

    bool IsDone() const override { return handle.IsDone(); }
    float Progress01() const override { return handle.PercentComplete(); }

private:
    Engine::Content::ContentHandle handle;
};

} // namespace Game::Loading::Progress
