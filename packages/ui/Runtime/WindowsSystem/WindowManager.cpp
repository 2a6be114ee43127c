#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

namespace Kelmora::UI::WindowsSystem {

Engine::Task<void> WindowManager::QueueMain(std::string windowType, std::shared_ptr<const WindowData> data,
                                            std::int32_t priority) {
    QueuedRequest request;
    request.windowType = std::move(windowType);
    request.data = std::move(data);
    request.priority = priority;
    Engine::Task<void> served = request.served.Task();
    mainRequests.push_back(std::move(request));
    return served;
}

} // namespace Kelmora::UI::WindowsSystem
