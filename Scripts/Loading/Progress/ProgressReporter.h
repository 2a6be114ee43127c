#pragma once

#include "Scripts/Loading/Progress/ILoadingProgress.h"

#include "engine/core/CancellationToken.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/IDisposable.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <optional>

namespace Game::Loading::Progress {

// Feeds a running operation's completion fraction into a progress sink, once per frame, until the
// operation is done (the final fraction of a finished operation is not reported):
//
//   auto reporter = std::make_shared<AsyncOperationHandleProgressReporter>(handle, loadingUIController);
//   ProgressReporter::Reporter running = reporter->Report();
//   co_await handle.ToTask(token);
//   running.Dispose();
//
// Make reporters with std::make_shared: the loop keeps its reporter alive while it runs.
class ProgressReporter : public std::enable_shared_from_this<ProgressReporter> {
public:
    // The running loop of one Report(). Disposing it (or destroying it) stops the loop.
    class Reporter final : public Engine::IDisposable {
    public:
        Reporter() = default;
        explicit Reporter(std::shared_ptr<ProgressReporter> parent);
        Reporter(Reporter&& other) noexcept;
        Reporter& operator=(Reporter&& other) noexcept;
        ~Reporter() override { Dispose(); }

        // Whether its loop was started and not yet stopped by Dispose.
        bool IsRunning() const { return cts.has_value(); }
        void Dispose() override;

    private:
        static Engine::Task<void> Loop(std::shared_ptr<ProgressReporter> parent,
                                       Engine::CancellationToken token);

        std::shared_ptr<ProgressReporter> parent;
        std::optional<Engine::CancellationTokenSource> cts;
    };

    explicit ProgressReporter(std::shared_ptr<ILoadingProgress> progress) : progress(std::move(progress)) {}
    virtual ~ProgressReporter() = default;

    virtual bool IsDone() const = 0;
    virtual float Progress01() const = 0;

    // Starts the loop (its first report is made now) and returns it. Without a sink nothing runs.
    Reporter Report();

protected:
    std::shared_ptr<ILoadingProgress> progress;
};

} // namespace Game::Loading::Progress
