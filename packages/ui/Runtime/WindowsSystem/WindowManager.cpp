/*
 * Turns queued open requests into windows and routes calls along a chain of managers linked
 * through nestedWindowManager. QueueMain and QueueModal store a request at the end of that chain;
 * LateUpdate picks a queue, ServeQueue starts the request, and Serve opens the window and
 * completes the caller's task. Opens into the manager's own container and closes hold a
 * PendingUpdate, whose flag keeps LateUpdate idle meanwhile. A manager on a window raises OnClosed
 * when that window resets, which makes the outer manager drop its link and take requests itself
 * again.
 */
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "packages/ui/Runtime/WindowsSystem/BaseWindow.h"
#include "packages/ui/Runtime/WindowsSystem/WindowContainer.h"

#include <algorithm>

namespace Kelmora::UI::WindowsSystem {

WindowManager::WindowRequest::WindowRequest(Engine::Ref<WindowManager> manager, bool modal, WindowType type,
                                            std::shared_ptr<const WindowData> data, Engine::CompletionSource<> served)
    : manager(manager), modal(modal), type(std::move(type)), data(std::move(data)), served(std::move(served)) {}

Engine::Task<void> WindowManager::WindowRequest::operator()() const {
    // Serve is static and takes its arguments by value, so the running coroutine owns copies and
    // can outlive this request, which ServeQueue destroys right after starting it.
    return Serve(manager, modal, type, data, served);
}

std::string WindowManager::WindowOpenRequest::ToString() const {
    return Engine::Format("WindowOpenRequest {{ Priority = {0}, Request = {1} }}", Priority,
                          Request.Type().ToString());
}

WindowManager::PendingUpdate::PendingUpdate(WindowManager& owner) : manager(&owner) {
    owner.pending = true;
}

void WindowManager::PendingUpdate::Dispose() {
    if (WindowManager* owner = manager.Get())
        owner->pending = false;
    // Forgetting the manager makes a second Dispose, such as the destructor's, do nothing, so it
    // cannot clear a flag that a later guard has set.
    manager = nullptr;
}

void WindowManager::Describe(Engine::TypeDescription<WindowManager>& type) {
    (void)type;
}

void WindowManager::Construct(std::shared_ptr<IWindowManagerObserver> windowManagerObserver) {
    observer = std::move(windowManagerObserver);
}

void WindowManager::Awake() {
    container = GetComponent<WindowContainer>();
    baseWindow = GetComponent<BaseWindow>();
    if (BaseWindow* window = baseWindow.Get())
        resetSubscription = window->SubscribeOnReset([this] { OnClosed.Invoke(); });
}

void WindowManager::OnDestroy() {
    // Both handlers capture this, so they must be detached before the manager goes away.
    resetSubscription.Dispose();
    nestedClosedSubscription.Dispose();
}

void WindowManager::OnEnable() {
    if (observer)
        observer->Register(*this);
}

void WindowManager::OnDisable() {
    if (observer)
        observer->Unregister(*this);
}

// Awake fills the Ref, so this throws before Awake as well as when the component is missing.
WindowContainer& WindowManager::Container() const {
    WindowContainer* own = container.Get();
    if (own == nullptr)
        throw Engine::InvalidOperationException("The window manager on '" + gameObject().name() +
                                                "' has no WindowContainer on its object.");
    return *own;
}

Engine::Transform* WindowManager::InstanceRoot() const {
    return Container().Root();
}

// With A linked to B and B to C, a call on A returns C. A destroyed manager reads as null and ends
// the walk above it.
WindowManager& WindowManager::Taker() {
    WindowManager* taker = this;
    while (WindowManager* nested = taker->nestedWindowManager.Get())
        taker = nested;
    return *taker;
}

Engine::Task<void> WindowManager::QueueMain(WindowType type, std::shared_ptr<const WindowData> data,
                                            std::int32_t priority) {
    WindowManager& taker = Taker();
    Engine::CompletionSource<> served;
    Engine::Task<void> awaitable = served.Task();
    taker.mainRequests.push_back(
        {priority, WindowRequest(Engine::Ref<WindowManager>(&taker), false, std::move(type), std::move(data), served)});
    return awaitable;
}

Engine::Task<void> WindowManager::QueueModal(WindowType type, std::shared_ptr<const WindowData> data,
                                             std::int32_t priority) {
    WindowManager& taker = Taker();
    // A modal handed down to a nested manager loses its priority: queued with 5 here, it waits
    // there at 0, behind a modal given 1 directly. QueueMain keeps the number.
    if (&taker != this)
        priority = 0;
    Engine::CompletionSource<> served;
    Engine::Task<void> awaitable = served.Task();
    taker.modalRequests.push_back(
        {priority, WindowRequest(Engine::Ref<WindowManager>(&taker), true, std::move(type), std::move(data), served)});
    return awaitable;
}

Engine::Task<void> WindowManager::Serve(Engine::Ref<WindowManager> manager, bool modal, WindowType type,
                                        std::shared_ptr<const WindowData> data, Engine::CompletionSource<> served) {
    WindowManager* self = manager.Get();
    if (self == nullptr)
        throw Engine::ObjectDisposedException("WindowManager");
    if (!modal || self->Container().IsEmpty()) {
        BaseWindow* opened = co_await self->OpenSubwindowWithPending(std::move(type), std::move(data));
        (void)opened;
    } else {
        BaseWindow* top = self->Container().CurrentWindow();
        if (top == nullptr)
            throw Engine::InvalidOperationException("No window to open a modal window in.");
        BaseWindow* opened = co_await top->Container().OpenSubwindow(std::move(type), std::move(data));
        (void)opened;
    }
    served.TrySetResult();
}

Engine::Task<BaseWindow*> WindowManager::OpenSubwindowWithPending(WindowType type,
                                                                  std::shared_ptr<const WindowData> data) {
    // The guard lives in the coroutine frame, so pending stays set across the await and is cleared
    // on return and on an exception alike.
    PendingUpdate guard(*this);
    Engine::Ref<WindowManager> self(this);
    BaseWindow* window = co_await Container().OpenSubwindow(std::move(type), std::move(data));
    // The manager may be destroyed during the await, so the Ref is tested before a member is
    // touched; window is null when a newer operation took over.
    if (window != nullptr && self)
        LinkNestedManager(*window);
    co_return window;
}

void WindowManager::LinkNestedManager(BaseWindow& window) {
    auto* nested = window.GetComponent<WindowManager>();
    // A link to itself would make Taker loop forever.
    if (nested == nullptr || nested == this)
        return;
    nestedClosedSubscription = nested->SubscribeOnClosed([this] { OnNestedWindowManagerClosed(); });
    nestedWindowManager = nested;
}

void WindowManager::OnNestedWindowManagerClosed() {
    nestedClosedSubscription.Dispose();
    nestedWindowManager = nullptr;
}

void WindowManager::LateUpdate() {
    // Without its container (a manager added on its own) there is nothing to open into.
    if (pending || !container)
        return;
    if (!modalRequests.empty())
        ServeQueue(modalRequests);
    else if (!mainRequests.empty() && container->IsEmpty())
        ServeQueue(mainRequests);
}

void WindowManager::ServeQueue(std::vector<WindowOpenRequest>& queue) {
    // Compared, not subtracted: any two 32-bit priorities order correctly. Stable, so equal priorities
    // keep their order of arrival.
    std::stable_sort(queue.begin(), queue.end(),
                     [](const WindowOpenRequest& a, const WindowOpenRequest& b) { return a.Priority > b.Priority; });
    // With priorities 1, 5, 5 the front is now the earlier 5. It leaves the queue before it runs,
    // so an open that fails is not tried again.
    WindowRequest request = std::move(queue.front().Request);
    queue.erase(queue.begin());
    request().Forget();
}

Engine::Task<void> WindowManager::CloseSubwindow(WindowType windowType, bool animated) {
    WindowManager* target = this;
    while (WindowManager* nested = target->nestedWindowManager.Get()) {
        // The walk goes down only while the next manager's container holds the type. With A linked
        // to B and B to C, a type found in B but not in C is closed by B.
        if (!nested->Container().Has(windowType))
            break;
        target = nested;
    }
    return target->CloseSubwindowWithPending(std::move(windowType), animated);
}

Engine::Task<void> WindowManager::CloseSubwindowWithPending(WindowType windowType, bool animated) {
    PendingUpdate guard(*this);
    co_await Container().CloseSubwindow(std::move(windowType), animated);
}

bool WindowManager::Has(const WindowType& windowType) const {
    return Container().Has(windowType);
}

void WindowManager::CloseStackImmediate() {
    if (WindowManager* nested = nestedWindowManager.Get()) {
        // The inner stack goes first, before the container that holds its owner is closed.
        nested->CloseStackImmediate();
        nestedWindowManager = nullptr;
    }
    Container().CloseStackImmediate();
}

bool WindowManager::IsEmpty() const {
    // A waiting request or a running guarded operation counts as not empty, even while no window
    // is visible.
    return modalRequests.empty() && mainRequests.empty() && !pending && Container().IsEmpty();
}

bool WindowManager::IsAnyFullscreen() const {
    return Container().IsAnyFullscreen();
}

bool WindowManager::ShouldShowHud() const {
    return Container().ShouldShowHud();
}

} // namespace Kelmora::UI::WindowsSystem
