#pragma once

#include <cstddef>
#include <exception>
#include <functional>

namespace Engine {

// Where failures of work nobody awaits go. Forgotten tasks (Task::Forget) and the children of
// WhenAll/WhenAny that finish after the combined task already ended report their exceptions here.
// An OperationCanceledException from such work is a quiet end and is not reported.
//
// The default handler logs through Debug::LogException. Tests install their own and put the default back:
//   TaskScheduler::SetUnobservedExceptionHandler([&](std::exception_ptr e) { seen.push_back(e); });
//   ...
//   TaskScheduler::SetUnobservedExceptionHandler(nullptr);
class TaskScheduler {
public:
    using UnobservedExceptionHandler = std::function<void(std::exception_ptr)>;

    // Null puts the default handler back.
    static void SetUnobservedExceptionHandler(UnobservedExceptionHandler handler);
    // Hands `exception` to the handler; a handler that throws is logged instead. Never throws.
    static void PublishUnobservedException(std::exception_ptr exception) noexcept;

    // Forgotten work (and WhenAll/WhenAny children) started and not yet finished or abandoned.
    static std::size_t DetachedTaskCount();

    // Driver side.
    static void DetachedTaskStarted();
    static void DetachedTaskEnded();
};

} // namespace Engine
