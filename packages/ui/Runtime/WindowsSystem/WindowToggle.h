#pragma once

// Kelmora::UI::WindowsSystem::WindowToggle<T>: a component that opens window type T (a main request
// without data) when toggled. A concrete toggle also derives Engine::DI::Injectable<itself>, so that the
// container calls Construct with the manager.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

namespace Kelmora::UI::WindowsSystem {

template <class T>
class WindowToggle : public Engine::MonoBehaviour {
public:
    void Construct(WindowManager* manager) { windowManager = manager; }

    void OnToggle() { OpenSubwindow().Forget(); }

protected:
    WindowToggle() = default;

    Engine::Task<void> OpenSubwindow() {
        WindowManager* manager = windowManager.Get();
        if (manager == nullptr)
            co_return;
        co_await manager->OpenSubwindow<T>(0);
    }

private:
    Engine::Ref<WindowManager> windowManager;
};

} // namespace Kelmora::UI::WindowsSystem
