#pragma once

#include "engine/content/ContentOperation.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"
#include "engine/tasks/Task.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace Engine::Content {

// A handle to one content operation. Copies refer to the same operation; Release (on any copy) makes
// them all invalid. A default handle is invalid.
//
//   ContentHandleOf<std::int64_t> size = ContentSystem::GetDownloadSizeAsync({"MainMenu"});
//   std::int64_t bytes = co_await size.ToTask(token);
//   size.Release();
//
// An invalid handle counts as done; asking it for its status gives None and for its error null, while
// its completion, download status and result throw InvalidOperationException.
class ContentHandle {
public:
    ContentHandle() = default;
    explicit ContentHandle(std::shared_ptr<ContentOperation> operation);

    bool IsValid() const;
    bool IsDone() const;
    ContentOperationStatus Status() const;
    // The error a failed operation ended with; null otherwise.
    std::exception_ptr OperationException() const;
    float PercentComplete() const;
    DownloadStatus GetDownloadStatus() const;
    // Throws InvalidOperationException for an invalid handle.
    void Release();

    // Completes in the frame update once the operation is done: the operation's error is thrown again.
    // Cancelling `token` ends the wait with OperationCanceledException and leaves the operation
    // running. When the handle is released before the operation is done, the wait ends with a
    // ContentOperationException.
    Engine::Task<void> ToTask(CancellationToken token = {}) const;

    bool operator==(const ContentHandle& other) const {
        return operation_ == other.operation_ && version_ == other.version_;
    }
    // Equal handles give equal codes (for hashed sets of handles).
    std::size_t HashCode() const {
        return std::hash<const void*>()(operation_.get()) ^ (std::hash<std::uint64_t>()(version_) << 1);
    }

protected:
    const ContentOperation& Checked() const;
    // Waits as ToTask does and returns the operation once it has succeeded.
    static Engine::Task<std::shared_ptr<ContentOperation>> AwaitSuccess(std::shared_ptr<ContentOperation> operation,
                                                                        std::uint64_t version,
                                                                        CancellationToken token);
    const std::shared_ptr<ContentOperation>& Operation() const { return operation_; }
    std::uint64_t VersionOf() const { return version_; }

private:
    static Engine::Task<void> AwaitDone(std::shared_ptr<ContentOperation> operation, std::uint64_t version,
                                        CancellationToken token);

    std::shared_ptr<ContentOperation> operation_;
    std::uint64_t version_ = 0;
};

template <class T>
class ContentHandleOf : public ContentHandle {
public:
    ContentHandleOf() = default;
    explicit ContentHandleOf(std::shared_ptr<ContentOperationOf<T>> operation)
        : ContentHandle(std::move(operation)) {}
    // The typed view of an untyped handle (a handle cache keeps them untyped). Throws
    // InvalidCastException when the operation's result is not a T.
    explicit ContentHandleOf(const ContentHandle& untyped) : ContentHandle(untyped) {
        if (Operation() && !std::dynamic_pointer_cast<ContentOperationOf<T>>(Operation()))
            throw InvalidCastException("The content handle's operation (" + Operation()->Kind() +
                                       ") has a result of another type.");
    }

    // Throws InvalidOperationException for an invalid handle.
    const T& Result() const { return static_cast<const ContentOperationOf<T>&>(Checked()).Result(); }

    Engine::Task<T> ToTask(CancellationToken token = {}) const {
        return AwaitResult(Operation(), VersionOf(), std::move(token));
    }

private:
    static Engine::Task<T> AwaitResult(std::shared_ptr<ContentOperation> operation, std::uint64_t version,
                                       CancellationToken token) {
        std::shared_ptr<ContentOperation> done = co_await AwaitSuccess(std::move(operation), version, std::move(token));
        co_return static_cast<const ContentOperationOf<T>&>(*done).Result();
    }
};

} // namespace Engine::Content
