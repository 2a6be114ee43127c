#include "engine/tasks/TaskScheduler.h"

#include "engine/core/Debug.h"

#include <utility>

namespace Engine {

namespace {

TaskScheduler::UnobservedExceptionHandler& Handler() {
    static TaskScheduler::UnobservedExceptionHandler handler;
    return handler;
}

std::size_t detachedCount = 0;

} // namespace

void TaskScheduler::SetUnobservedExceptionHandler(UnobservedExceptionHandler handler) {
    Handler() = std::move(handler);
}

void TaskScheduler::PublishUnobservedException(std::exception_ptr exception) noexcept {
    if (!exception)
        return;
    try {
        // A copy, so that a handler may replace itself while it runs.
        UnobservedExceptionHandler handler = Handler();
        if (handler)
            handler(exception);
        else
            Debug::LogException(exception);
    } catch (...) {
        try {
            Debug::LogException(exception);
            Debug::LogException(std::current_exception());
        } catch (...) {
            // The log itself failed; there is nowhere left to report to.
        }
    }
}

std::size_t TaskScheduler::DetachedTaskCount() {
    return detachedCount;
}

void TaskScheduler::DetachedTaskStarted() {
    ++detachedCount;
}

void TaskScheduler::DetachedTaskEnded() {
    --detachedCount;
}

} // namespace Engine
