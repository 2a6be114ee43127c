#pragma once

// Kelmora::UI::WindowsSystem::WindowContainer: the stack of windows opened through it, bottom first.
// One sits on the window manager's object (the root container) and one on every window (the windows
// opened from inside it). Each push raises the container's sorting order by 100 and gives the pushed
// window that order; each finished close lowers it by 100. Every open and close holds an interface
// input lock from its start to its end; a newer operation on a window cancels the older one's token
// through the entry's source and waits one frame before it acts. A fullscreen window hides the windows
// below it (and, from a nested container, its owner and everything below that, up to the root); its
// close shows them again.
//
// Resuming (ResumeStack) walks the stack from the top down, re-showing windows until a fullscreen one;
// a window with a non-empty nested stack is walked into first. When that inner walk reaches its bottom
// without a fullscreen window, the owner itself is shown and the outer walk goes on below it, so a
// resume that starts inside a nested stack always ends.
//
// In asset files: "sortingOrder" (0) and "root" (the transform new windows go under when this is the
// root container; its own transform when left out).

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/tasks/Task.h"
#include "packages/common/Runtime/Lockable/IInputLocker.h"
#include "packages/common/Runtime/ReloadableCancellationTokenSource.h"
#include "packages/ui/Runtime/WindowsSystem/IWindowsEventBus.h"
#include "packages/ui/Runtime/WindowsSystem/WindowData.h"
#include "packages/ui/Runtime/WindowsSystem/WindowType.h"

#include <memory>
#include <string>
#include <vector>

namespace Kelmora::UI::WindowsSystem {

class BaseWindow;
class WindowFactory;

class WindowContainer final : public Engine::MonoBehaviour, public Engine::DI::Injectable<WindowContainer> {
public:
    static constexpr int IncrementOrderStep = 100;

    // One stacked window. Its source is valid while an open or close of it is in flight.
    struct StackEntry {
        Engine::Ref<BaseWindow> Window;
        WindowsSystem::WindowType WindowType;
        Kelmora::Common::ReloadableCancellationTokenSource CancellationSource =
            Kelmora::Common::ReloadableCancellationTokenSource::CreateCancelled();

        // An entry for the window's concrete type (named as `requested` when it is not registered).
        static std::shared_ptr<StackEntry> Create(BaseWindow& subWindow, const WindowsSystem::WindowType& requested);
        // Cancels the entry's source.
        void Dispose() { CancellationSource.Cancel(); }
        std::string ToString() const;
        bool operator==(const StackEntry& other) const;
    };

    using Inject = Engine::DI::Inject<std::shared_ptr<WindowFactory>,
                                      std::shared_ptr<Kelmora::Common::Lockable::IInputLocker>,
                                      Engine::DI::Optional<std::shared_ptr<IWindowsEventBus>>>;

    WindowContainer() = default;

    static void Describe(Engine::TypeDescription<WindowContainer>& type);

    void Construct(std::shared_ptr<WindowFactory> windowFactory,
                   std::shared_ptr<Kelmora::Common::Lockable::IInputLocker> inputLocker,
                   std::shared_ptr<IWindowsEventBus> eventBus);
    void Awake() override;

    bool IsAnyFullscreen() const;
    bool ShouldShowHud() const;
    bool IsEmpty() const;
    Engine::Transform* Root() const;
    BaseWindow* CurrentWindow() const;
    int Order() const { return sortingOrder; }
    const std::vector<std::shared_ptr<StackEntry>>& Stack() const { return openStack; }

    bool Has(const WindowType& windowType) const;

    // The opened window, or null when a newer operation took it over.
    template <class T, class D>
    Engine::Task<T*> OpenSubwindow(D data) {
        return As<T>(OpenSubwindow(WindowType::Of<T>(), std::make_shared<const D>(std::move(data))));
    }
    template <class T>
    Engine::Task<T*> OpenSubwindow() {
        return As<T>(OpenSubwindow(WindowType::Of<T>(), nullptr));
    }
    Engine::Task<BaseWindow*> OpenSubwindow(WindowType type, std::shared_ptr<const WindowData> data);

    Engine::Task<void> CloseSubwindow(WindowType windowType, bool animated);
    template <class T>
    Engine::Task<void> CloseSubwindow(bool animated) {
        return CloseSubwindow(WindowType::Of<T>(), animated);
    }

    void CloseStackImmediate();
    void SuspendStack(bool completly);
    void ResumeStack();
    void SetOrder(int order) { sortingOrder = order; }
    void SetRoot(Engine::Transform* transform) { root = transform; }

    void OnBeforeSubwindowOpened(BaseWindow& window);
    void OnAfterSubwindowOpened(BaseWindow& window);
    void OnBeforeSubwindowClosed(BaseWindow& window);
    void OnAfterSubwindowClosed(BaseWindow& window);

private:
    template <class T>
    static Engine::Task<T*> As(Engine::Task<BaseWindow*> open) {
        BaseWindow* window = co_await std::move(open);
        co_return dynamic_cast<T*>(window);
    }

    std::shared_ptr<StackEntry> TryFetchEntry(const WindowType& windowType) const;
    void Push(const std::shared_ptr<StackEntry>& entry);
    void Remove(const std::shared_ptr<StackEntry>& entry);
    void IncrementSortingOrder() { sortingOrder += IncrementOrderStep; }
    void DecrementSortingOrder() { sortingOrder -= IncrementOrderStep; }
    std::unique_ptr<Engine::IDisposable> LockInput();
    // Re-shows the stack from the top down; true when a fullscreen window ended the walk.
    bool ResumeWalk();

    std::shared_ptr<Kelmora::Common::Lockable::IInputLocker> inputLocker;
    std::shared_ptr<WindowFactory> windowFactory;
    std::shared_ptr<IWindowsEventBus> eventBus;
    Engine::Ref<BaseWindow> mainWindow;
    int sortingOrder = 0;
    Engine::Ref<Engine::Transform> root;
    std::vector<std::shared_ptr<StackEntry>> openStack;
};

} // namespace Kelmora::UI::WindowsSystem

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::WindowContainer, "Kelmora.UI.WindowsSystem.WindowContainer")
