#pragma once

#include "engine/content/BundleFetch.h"
#include "engine/content/ContentOperationStatus.h"
#include "engine/content/DownloadStatus.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Content {

// The state of one content operation, shared by its handles. Its completion fraction is the mean of
// the fractions of the bundle fetches it waits on and of its build step (0 until done, then 1).
// Releasing it bumps its version, so every handle to it turns invalid, and lets go of what it holds
// (loaded bundles).
class ContentOperation {
public:
    explicit ContentOperation(std::string kind);
    virtual ~ContentOperation();
    ContentOperation(const ContentOperation&) = delete;
    ContentOperation& operator=(const ContentOperation&) = delete;

    const std::string& Kind() const { return kind_; }
    std::uint64_t Version() const { return version_; }
    bool IsReleased() const { return released_; }

    bool IsDone() const { return status_ != ContentOperationStatus::None; }
    ContentOperationStatus Status() const { return status_; }
    std::exception_ptr Error() const { return error_; }
    float PercentComplete() const;
    DownloadStatus GetDownloadStatus() const;

    void AddFetch(std::shared_ptr<BundleFetch> fetch) { fetches_.push_back(std::move(fetch)); }
    // Runs when the operation is released (or destroyed unreleased at shutdown).
    void Hold(std::function<void()> release) { holds_.push_back(std::move(release)); }

    void Succeed() { status_ = ContentOperationStatus::Succeeded; }
    void Fail(std::exception_ptr error);
    void Release();

private:
    void LetGo();

    std::string kind_;
    std::uint64_t version_ = 1;
    bool released_ = false;
    ContentOperationStatus status_ = ContentOperationStatus::None;
    std::exception_ptr error_;
    std::vector<std::shared_ptr<BundleFetch>> fetches_;
    std::vector<std::function<void()>> holds_;
};

// An operation with a result of type T.
template <class T>
class ContentOperationOf : public ContentOperation {
public:
    using ContentOperation::ContentOperation;
    const T& Result() const { return result_; }
    void SetResult(T result) { result_ = std::move(result); }

private:
    T result_{};
};

} // namespace Engine::Content
