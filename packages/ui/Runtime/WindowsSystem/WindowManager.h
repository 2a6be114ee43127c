#pragma once

// Kelmora::UI::WindowsSystem::WindowManager: the entry point through which the game opens and closes
// its windows. Callers queue requests; the manager serves at most one per frame, in its late update,
// and none while a main open or a close through it runs:
//   - a modal request goes first; it opens in the root container when nothing is shown, otherwise
//     inside the top window's own container;
//   - a main request waits until no window of the root container is visible (nested ones included);
//   - among waiting requests the highest priority goes first, equal ones in order of arrival.
// While an opened window carries a manager of its own, new requests go to that manager until the
// window closes.
//
// Requests are queued at the call: the returned task only reports that the request was served (also
// when a newer operation superseded the open), so callers may drop it. When the open fails the error
// goes to the unobserved-failure handler and the task never succeeds: it ends as cancelled once the
// failed request is let go.

#include "engine/assets/Fwd.h"
#include "engine/core/Event.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "packages/ui/Runtime/WindowsSystem/IWindowManagerObserver.h"
#include "packages/ui/Runtime/WindowsSystem/IWindowsRoot.h"
#include "packages/ui/Runtime/WindowsSystem/WindowData.h"
#include "packages/ui/Runtime/WindowsSystem/WindowType.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kelmora::UI::WindowsSystem {

class BaseWindow;
class WindowContainer;

class WindowManager final : public Engine::MonoBehaviour,
                            public IWindowsRoot,
                            public Engine::DI::Injectable<WindowManager> {
public:
    // One queued open: calling it runs the open. It keeps what it opens, for those who look at a queue.
    class WindowRequest {
    public:
        WindowRequest(Engine::Ref<WindowManager> manager, bool modal, WindowType type,
                      std::shared_ptr<const WindowData> data, Engine::CompletionSource<> served);
        Engine::Task<void> operator()() const;
        const WindowType& Type() const { return type; }
        const std::shared_ptr<const WindowData>& Data() const { return data; }

    private:
        Engine::Ref<WindowManager> manager;
        bool modal;
        WindowType type;
        std::shared_ptr<const WindowData> data;
        Engine::CompletionSource<> served;
    };

    struct WindowOpenRequest {
        std::int32_t Priority = 0;
        WindowRequest Request;

        std::string ToString() const;
    };

    // Sets the manager's pending flag while it lives; clears it at the end if the manager still exists.
    class PendingUpdate {
    public:
        explicit PendingUpdate(WindowManager& manager);
        ~PendingUpdate() { Dispose(); }
        PendingUpdate(const PendingUpdate&) = delete;
        PendingUpdate& operator=(const PendingUpdate&) = delete;
        void Dispose();

    private:
        Engine::Ref<WindowManager> manager;
    };

    using Inject = Engine::DI::Inject<Engine::DI::Optional<std::shared_ptr<IWindowManagerObserver>>>;

    WindowManager() = default;

    static void Describe(Engine::TypeDescription<WindowManager>& type);

    void Construct(std::shared_ptr<IWindowManagerObserver> observer);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // A main request for window type T with `data`.
    template <class T, class D>
    requires std::derived_from<D, WindowData> Engine::Task<void> OpenSubwindow(D data, std::int32_t priority) {
        return QueueMain(WindowType::Of<T>(), std::make_shared<const D>(std::move(data)), priority);
    }
    template <class T>
    Engine::Task<void> OpenSubwindow(std::int32_t priority) {
        return QueueMain(WindowType::Of<T>(), nullptr, priority);
    }
    template <class T, class D>
    requires std::derived_from<D, WindowData> Engine::Task<void> OpenModalSubwindow(D data, std::int32_t priority) {
        return QueueModal(WindowType::Of<T>(), std::make_shared<const D>(std::move(data)), priority);
    }
    template <class T>
    Engine::Task<void> OpenModalSubwindow(std::int32_t priority) {
        return QueueModal(WindowType::Of<T>(), nullptr, priority);
    }

    Engine::Task<void> QueueMain(WindowType type, std::shared_ptr<const WindowData> data, std::int32_t priority);
    Engine::Task<void> QueueModal(WindowType type, std::shared_ptr<const WindowData> data, std::int32_t priority);

    template <class T>
    Engine::Task<void> CloseSubwindow(bool animated) {
        return CloseSubwindow(WindowType::Of<T>(), animated);
    }
    Engine::Task<void> CloseSubwindow(WindowType windowType, bool animated);

    bool Has(const WindowType& windowType) const;
    void CloseStackImmediate();
    bool IsEmpty() const;
    bool IsAnyFullscreen() const;
    bool ShouldShowHud() const;
    bool IsPending() const { return pending; }

    [[nodiscard]] Engine::EventSubscription SubscribeOnClosed(std::function<void()> handler) {
        return OnClosed.Subscribe(std::move(handler));
    }

    Engine::Transform* InstanceRoot() const override;

    WindowContainer& Container() const;
    WindowManager* NestedWindowManager() const { return nestedWindowManager.Get(); }
    const std::vector<WindowOpenRequest>& MainRequests() const { return mainRequests; }
    const std::vector<WindowOpenRequest>& ModalRequests() const { return modalRequests; }

private:
    // The manager that takes new requests: the deepest live nested one.
    WindowManager& Taker();
    static Engine::Task<void> Serve(Engine::Ref<WindowManager> manager, bool modal, WindowType type,
                                    std::shared_ptr<const WindowData> data, Engine::CompletionSource<> served);
    Engine::Task<BaseWindow*> OpenSubwindowWithPending(WindowType type, std::shared_ptr<const WindowData> data);
    Engine::Task<void> CloseSubwindowWithPending(WindowType windowType, bool animated);
    void LinkNestedManager(BaseWindow& window);
    void OnNestedWindowManagerClosed();
    void ServeQueue(std::vector<WindowOpenRequest>& queue);

    std::vector<WindowOpenRequest> mainRequests;
    std::vector<WindowOpenRequest> modalRequests;
    Engine::Ref<BaseWindow> baseWindow;
    std::shared_ptr<IWindowManagerObserver> observer;
    Engine::Ref<WindowContainer> container;
    Engine::Ref<WindowManager> nestedWindowManager;
    Engine::EventSubscription nestedClosedSubscription;
    Engine::EventSubscription resetSubscription;
    bool pending = false;
    Engine::Event<> OnClosed;
};

} // namespace Kelmora::UI::WindowsSystem

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::WindowManager, "Kelmora.UI.WindowsSystem.WindowManager")
