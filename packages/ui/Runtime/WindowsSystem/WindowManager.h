#pragma once

#include "packages/ui/Runtime/WindowsSystem/WindowData.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kelmora::UI::WindowsSystem {

// The entry point through which the game opens its windows: callers queue a request and the manager
// serves it later.
//
// So far only the queue of main requests: windows, containers and the serving of requests come with the
// window system, so a request stays queued and its awaitable does not complete yet.
class WindowManager : public Engine::MonoBehaviour {
public:
    // One queued open of a window type with its data.
    struct QueuedRequest {
        // The window type's full name ("Game.UI.EndRoundWindow").
        std::string windowType;
        std::shared_ptr<const WindowData> data;
        std::int32_t priority = 0;
        Engine::CompletionSource<> served;
    };

    // Queues a main request to open window type T (a window with a nested `Data` record) with `data`.
    // The request is queued at once; the returned awaitable completes once it has been served, and
    // callers that do not need to know may drop it.
    template <class T>
    Engine::Task<void> OpenSubwindow(typename T::Data data, std::int32_t priority) {
        return QueueMain(std::string(Engine::FullTypeName<T>()),
                         std::make_shared<const typename T::Data>(std::move(data)), priority);
    }

    // Main requests not yet served, in the order they were queued.
    const std::vector<QueuedRequest>& MainRequests() const { return mainRequests; }

private:
    Engine::Task<void> QueueMain(std::string windowType, std::shared_ptr<const WindowData> data,
                                 std::int32_t priority);

    std::vector<QueuedRequest> mainRequests;
};

} // namespace Kelmora::UI::WindowsSystem

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::WindowManager, "Kelmora.UI.WindowsSystem.WindowManager")
