/*
 * Tracks an operation's outcome, progress and held resources, and keeps the count of live handles
 * in step: up at construction, down once at release or, failing that, at destruction.
 */
#include "engine/content/ContentOperation.h"

#include "engine/content/ContentCounters.h"

namespace Engine::Content {

ContentOperation::ContentOperation(std::string kind) : kind_(std::move(kind)) {
    ContentCounters::Mutable().liveHandles++;
}

ContentOperation::~ContentOperation() {
    if (!released_)
        ContentCounters::Mutable().liveHandles--;
    LetGo();
}

float ContentOperation::PercentComplete() const {
    // The build step counts as one more share, so the divisor is never zero: fetches at 1 and 0.5
    // with the build pending give 1.5 / 3 = 0.5.
    float sum = IsDone() ? 1.0f : 0.0f;
    for (const auto& fetch : fetches_)
        sum += fetch->Fraction();
    return sum / static_cast<float>(fetches_.size() + 1);
}

DownloadStatus ContentOperation::GetDownloadStatus() const {
    DownloadStatus status;
    for (const auto& fetch : fetches_) {
        status.TotalBytes += fetch->Size();
        status.DownloadedBytes += fetch->DownloadedBytes();
    }
    status.IsDone = IsDone();
    return status;
}

void ContentOperation::Fail(std::exception_ptr error) {
    error_ = std::move(error);
    status_ = ContentOperationStatus::Failed;
}

void ContentOperation::Release() {
    if (released_)
        return;
    released_ = true;
    // The version changes before the callbacks run, so they already see the handles as invalid.
    ++version_;
    ContentCounters::Mutable().liveHandles--;
    LetGo();
}

void ContentOperation::LetGo() {
    // The list is moved out first, so a callback that adds a hold cannot disturb the loop.
    std::vector<std::function<void()>> holds = std::move(holds_);
    holds_.clear();
    for (auto& release : holds)
        release();
}

} // namespace Engine::Content
