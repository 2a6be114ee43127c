/*
 * Implements handles as a shared operation plus the version it had when the handle was made.
 * Releasing through one copy bumps the operation's version, so the comparison in IsValid fails for
 * the other copies too, without the handles knowing of each other. Queries either fall back to a
 * neutral answer or go through Checked, which throws, and the awaiting methods end in
 * AwaitSuccess.
 */
#include "engine/content/ContentHandle.h"

#include "engine/content/ContentOperationException.h"
#include "engine/core/Exceptions.h"
#include "engine/tasks/Waits.h"

namespace Engine::Content {

// The members are set in declaration order, so the version is read from operation_ after the
// parameter was moved from. A null operation gives version 0, while operations start at 1.
ContentHandle::ContentHandle(std::shared_ptr<ContentOperation> operation)
    : operation_(std::move(operation)), version_(operation_ ? operation_->Version() : 0) {}

bool ContentHandle::IsValid() const {
    return operation_ && operation_->Version() == version_;
}

bool ContentHandle::IsDone() const {
    return !IsValid() || operation_->IsDone();
}

ContentOperationStatus ContentHandle::Status() const {
    return IsValid() ? operation_->Status() : ContentOperationStatus::None;
}

std::exception_ptr ContentHandle::OperationException() const {
    return IsValid() ? operation_->Error() : nullptr;
}

float ContentHandle::PercentComplete() const {
    return Checked().PercentComplete();
}

DownloadStatus ContentHandle::GetDownloadStatus() const {
    return Checked().GetDownloadStatus();
}

void ContentHandle::Release() {
    if (!IsValid())
        throw InvalidOperationException("Attempting to release an invalid content handle.");
    operation_->Release();
}

const ContentOperation& ContentHandle::Checked() const {
    if (!IsValid())
        throw InvalidOperationException("The content handle is invalid (released or never started).");
    return *operation_;
}

Engine::Task<void> ContentHandle::ToTask(CancellationToken token) const {
    return AwaitDone(operation_, version_, std::move(token));
}

// Static with by-value parameters, so the coroutine frame owns the operation and the handle may be
// destroyed during the wait.
Engine::Task<void> ContentHandle::AwaitDone(std::shared_ptr<ContentOperation> operation, std::uint64_t version,
                                            CancellationToken token) {
    co_await AwaitSuccess(std::move(operation), version, std::move(token));
}

Engine::Task<std::shared_ptr<ContentOperation>> ContentHandle::AwaitSuccess(std::shared_ptr<ContentOperation> operation,
                                                                            std::uint64_t version,
                                                                            CancellationToken token) {
    if (!operation || operation->Version() != version)
        throw ContentOperationException("Cannot await an invalid content handle.");
    if (!operation->IsDone()) {
        // A release also ends the wait; otherwise a waiter on an operation that never finishes
        // would hang.
        std::function<bool()> settled = [operation, version] {
            return operation->IsDone() || operation->Version() != version;
        };
        co_await WaitUntil(std::move(settled), token);
    }
    // Completion is tested before release: an operation that finished and was then released during
    // the wait still delivers its outcome.
    if (!operation->IsDone())
        throw ContentOperationException("The content handle of the " + operation->Kind() +
                                        " operation was released before the operation completed.");
    if (operation->Status() == ContentOperationStatus::Failed)
        std::rethrow_exception(operation->Error());
    co_return operation;
}

} // namespace Engine::Content
