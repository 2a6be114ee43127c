/*
 * Ties a per-frame polling coroutine to a movable handle: constructing the handle starts the loop,
 * and disposing it cancels the token the loop waits on. The loop owns its reporter separately, so
 * moving the handle does not disturb it.
 */
#include "Scripts/Loading/Progress/ProgressReporter.h"

#include "engine/tasks/Waits.h"

namespace Game::Loading::Progress {

ProgressReporter::Reporter ProgressReporter::Report() {
    return Reporter(shared_from_this());
}

ProgressReporter::Reporter::Reporter(std::shared_ptr<ProgressReporter> parent) : parent(std::move(parent)) {
    if (!this->parent->progress)
        return;
    cts.emplace();
    Loop(this->parent, cts->Token()).Forget();
}

ProgressReporter::Reporter::Reporter(Reporter&& other) noexcept
    : parent(std::move(other.parent)), cts(std::move(other.cts)) {
    // A moved-from optional stays engaged, so without this reset the source would still count as
    // running and its destructor would dispose a moved-from token source.
    other.cts.reset();
}

ProgressReporter::Reporter& ProgressReporter::Reporter::operator=(Reporter&& other) noexcept {
    if (this != &other) {
        Dispose();
        parent = std::move(other.parent);
        cts = std::move(other.cts);
        other.cts.reset();
    }
    return *this;
}

void ProgressReporter::Reporter::Dispose() {
    if (!cts)
        return;
    cts->Cancel();
    cts->Dispose();
    cts.reset();
}

Engine::Task<void> ProgressReporter::Reporter::Loop(std::shared_ptr<ProgressReporter> parent,
                                                    Engine::CancellationToken token) {
    while (!parent->IsDone()) {
        parent->progress->SetProgress(parent->Progress01());
        co_await Engine::NextFrame(token);
    }
}

} // namespace Game::Loading::Progress
