/*
 * Runs a stack of windows, the last entry on top, through two coroutines that open and close a
 * window by type. Opening reuses the type's entry or has the factory create a window, moves it to
 * the top, takes it over from any running operation and shows it; a fullscreen window then hides
 * those below. Closing takes the entry over, removes it, re-shows what lay below and then hides
 * the window. Both share the stack, the sorting order and each entry's cancellation source,
 * through which a newer call interrupts an older one.
 */
#include "packages/ui/Runtime/WindowsSystem/WindowContainer.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "packages/ui/Runtime/WindowsSystem/BaseWindow.h"
#include "packages/ui/Runtime/WindowsSystem/WindowFactory.h"

#include <algorithm>
#include <exception>

namespace Kelmora::UI::WindowsSystem {

namespace {

// Cancels the entry's running operation and starts the caller's. When one was running, waits a frame so
// that its final cancel lands first; true when a newer operation took the entry over during that wait.
Engine::Task<bool> TakeOver(std::shared_ptr<WindowContainer::StackEntry> entry) {
    // Has to be read before the reload, which replaces the source whose state tells whether an
    // operation was running.
    const bool inFlight = entry->CancellationSource.IsValid();
    entry->CancellationSource.CancelAndReload();
    bool superseded = false;
    if (inFlight) {
        try {
            co_await Engine::Yield(entry->CancellationSource.Token());
        } catch (const Engine::OperationCanceledException&) {
            superseded = true;
        }
    }
    co_return superseded;
}

} // namespace

std::shared_ptr<WindowContainer::StackEntry> WindowContainer::StackEntry::Create(
    BaseWindow& subWindow, const WindowsSystem::WindowType& requested) {
    auto entry = std::make_shared<StackEntry>();
    entry->Window = &subWindow;
    // This type is the key by which TryFetchEntry and Has later find the entry.
    entry->WindowType = WindowsSystem::WindowType::Of(subWindow, requested);
    return entry;
}

std::string WindowContainer::StackEntry::ToString() const {
    const BaseWindow* window = Window.Get();
    return Engine::Format("StackEntry {{ Window = {0}, WindowType = {1}, CancellationSource = {2} }}",
                          window != nullptr ? window->gameObject().name() : std::string("null"),
                          WindowType.ToString(), CancellationSource.IsValid() ? "valid" : "none");
}

bool WindowContainer::StackEntry::operator==(const StackEntry& other) const {
    // Comparing the addresses of the sources means that an entry equals only itself, even if
    // another has the same window and type.
    return Window == other.Window && WindowType == other.WindowType &&
           &CancellationSource == &other.CancellationSource;
}

void WindowContainer::Describe(Engine::TypeDescription<WindowContainer>& type) {
    type.Field("sortingOrder", &WindowContainer::sortingOrder).Field("root", &WindowContainer::root);
}

void WindowContainer::Construct(std::shared_ptr<WindowFactory> factory,
                                std::shared_ptr<Kelmora::Common::Lockable::IInputLocker> locker,
                                std::shared_ptr<IWindowsEventBus> bus) {
    windowFactory = std::move(factory);
    inputLocker = std::move(locker);
    // May stay null: the four notification methods test it, whereas LockInput insists on the other
    // two.
    eventBus = std::move(bus);
}

void WindowContainer::Awake() {
    mainWindow = GetComponent<BaseWindow>();
}

bool WindowContainer::IsAnyFullscreen() const {
    return std::any_of(openStack.begin(), openStack.end(), [](const std::shared_ptr<StackEntry>& entry) {
        return entry->Window && entry->Window->IsFullscreen();
    });
}

bool WindowContainer::ShouldShowHud() const {
    // With no windows the HUD shows; otherwise one non-fullscreen window asking for it is enough.
    // A lone fullscreen window gives false whatever its own flag says.
    if (openStack.empty())
        return true;
    return std::any_of(openStack.begin(), openStack.end(), [](const std::shared_ptr<StackEntry>& entry) {
        return entry->Window && !entry->Window->IsFullscreen() && entry->Window->ShouldShowHud();
    });
}

// Judges by visibility, not by stack size: a stack of hidden windows counts as empty unless one of
// them has a non-empty container.
bool WindowContainer::IsEmpty() const {
    return std::none_of(openStack.begin(), openStack.end(), [](const std::shared_ptr<StackEntry>& entry) {
        const BaseWindow* window = entry->Window.Get();
        return window != nullptr && (window->IsWindowActive() || !window->IsContainerEmpty());
    });
}

Engine::Transform* WindowContainer::Root() const {
    Engine::Transform* set = root.Get();
    return set != nullptr ? set : &transform();
}

BaseWindow* WindowContainer::CurrentWindow() const {
    return openStack.empty() ? nullptr : openStack.back()->Window.Get();
}

// Searches nested containers too, and counts a matching window only while it is active. A hidden
// parent can still lead to a match inside it.
bool WindowContainer::Has(const WindowType& windowType) const {
    return std::any_of(openStack.begin(), openStack.end(), [&windowType](const std::shared_ptr<StackEntry>& entry) {
        const BaseWindow* window = entry->Window.Get();
        if (window == nullptr)
            return false;
        if (window->IsWindowActive() && entry->WindowType == windowType)
            return true;
        return !window->IsContainerEmpty() && window->Container().Has(windowType);
    });
}

// Looks from the top down in this stack only and, unlike Has, also returns entries whose window is
// hidden or gone.
std::shared_ptr<WindowContainer::StackEntry> WindowContainer::TryFetchEntry(const WindowType& windowType) const {
    for (auto at = openStack.rbegin(); at != openStack.rend(); ++at)
        if ((*at)->WindowType == windowType)
            return *at;
    return nullptr;
}

void WindowContainer::Remove(const std::shared_ptr<StackEntry>& entry) {
    openStack.erase(std::remove(openStack.begin(), openStack.end(), entry), openStack.end());
}

void WindowContainer::Push(const std::shared_ptr<StackEntry>& entry) {
    // Takes out the earlier position first, so reopening a window moves it to the top and never
    // lists it twice.
    Remove(entry);
    openStack.push_back(entry);
    IncrementSortingOrder();
    if (BaseWindow* window = entry->Window.Get())
        window->BringToFront(sortingOrder);
}

std::unique_ptr<Engine::IDisposable> WindowContainer::LockInput() {
    // Both flows call this before touching the stack, so a container without its dependencies
    // fails with nothing changed.
    if (!inputLocker || !windowFactory)
        throw Engine::InvalidOperationException("The window container on '" + gameObject().name() +
                                                "' was not injected (no input locker or window factory).");
    return inputLocker->LockInput();
}

// Both flows check `self` after each wait: a container destroyed meanwhile (its scene unloading) is
// not touched again.
Engine::Task<BaseWindow*> WindowContainer::OpenSubwindow(WindowType type, std::shared_ptr<const WindowData> data) {
    const Engine::Ref<WindowContainer> self(this);
    std::unique_ptr<Engine::IDisposable> inputLock = LockInput();
    std::shared_ptr<StackEntry> entry = TryFetchEntry(type);
    if (entry) {
        Push(entry);
    } else {
        // The local copy keeps the factory alive during the wait even if this container is
        // destroyed.
        std::shared_ptr<WindowFactory> factory = windowFactory;
        BaseWindow* created = co_await factory->Create(type, self);
        if (!self)
            co_return nullptr;
        entry = StackEntry::Create(*created, type);
        Push(entry);
    }
    bool superseded = co_await TakeOver(entry);
    // Taken after TakeOver, since the reload there replaces the source and an earlier token would
    // belong to the cancelled operation.
    const Engine::CancellationToken token = entry->CancellationSource.Token();
    BaseWindow* window = entry->Window.Get();
    if (superseded || window == nullptr || !self)
        co_return nullptr;
    OnBeforeSubwindowOpened(*window);
    window->HandleData(data);
    try {
        co_await window->OnOpen(token);
    } catch (const Engine::OperationCanceledException&) {
        superseded = true;
    }
    // The wait may have outlived the container or the window, so both are checked before either is
    // used again.
    if (superseded || !self || !entry->Window)
        co_return nullptr;
    // Hides the lower windows only once the opening has finished, so they remain visible behind
    // its animation.
    if (window->IsFullscreen())
        SuspendStack(false);
    OnAfterSubwindowOpened(*window);
    // Marks the operation as finished; otherwise the next TakeOver would take it for one still
    // running.
    entry->CancellationSource.Cancel();
    co_return window;
}

Engine::Task<void> WindowContainer::CloseSubwindow(WindowType windowType, bool animated) {
    const Engine::Ref<WindowContainer> self(this);
    std::unique_ptr<Engine::IDisposable> inputLock = LockInput();
    std::shared_ptr<StackEntry> entry = TryFetchEntry(windowType);
    if (!entry)
        co_return;
    bool superseded = co_await TakeOver(entry);
    const Engine::CancellationToken token = entry->CancellationSource.Token();
    BaseWindow* window = entry->Window.Get();
    if (superseded || window == nullptr || !self)
        co_return;
    // Has to come before ResumeStack, which would otherwise re-show the window being closed, or
    // stop at it if it is fullscreen.
    Remove(entry);
    OnBeforeSubwindowClosed(*window);
    ResumeStack();
    if (animated) {
        std::exception_ptr failure;
        try {
            co_await window->OnClose(token);
        } catch (const Engine::OperationCanceledException&) {
            superseded = true;
        } catch (...) {
            // Holds the error back so that the source is cancelled before the caller sees it.
            failure = std::current_exception();
        }
        entry->CancellationSource.Cancel();
        if (failure)
            std::rethrow_exception(failure);
        if (superseded || !self || !entry->Window)
            co_return;
    }
    // An immediate close comes straight here; an animated one arrives after OnClose, which leaves
    // the hiding to this call.
    window->CloseStackImmediate();
    OnAfterSubwindowClosed(*window);
    DecrementSortingOrder();
}

void WindowContainer::CloseStackImmediate() {
    while (!openStack.empty()) {
        std::shared_ptr<StackEntry> entry = openStack.back();
        // Popped before any callback runs, so the entry is already off the stack during the
        // notifications, and the loop ends even if a window is gone.
        openStack.pop_back();
        try {
            if (BaseWindow* window = entry->Window.Get()) {
                OnBeforeSubwindowClosed(*window);
                window->CloseStackImmediate();
                OnAfterSubwindowClosed(*window);
            }
            DecrementSortingOrder();
        } catch (...) {
            entry->Dispose();
            throw;
        }
        entry->Dispose();
    }
}

void WindowContainer::SuspendStack(bool completly) {
    const std::size_t count = openStack.size();
    for (std::size_t index = 0; index < count; ++index) {
        // With three entries and false, the first two are hidden and the last stays; with true all
        // three are hidden.
        if (index + 1 == count && !completly)
            break;
        if (BaseWindow* window = openStack[index]->Window.Get())
            window->SetWindowState(false);
    }
    if (BaseWindow* owner = mainWindow.Get())
        owner->Suspend();
}

// Re-shows windows from the top down to the first fullscreen one and returns whether it met one.
// For A, fullscreen B and C, it opens C and B and leaves A hidden.
bool WindowContainer::ResumeWalk() {
    for (auto at = openStack.rbegin(); at != openStack.rend(); ++at) {
        BaseWindow* window = (*at)->Window.Get();
        if (window == nullptr)
            continue;
        // Subwindows lie above their parent, so they go first; a fullscreen one among them covers
        // the parent, which then stays hidden.
        if (!window->IsContainerEmpty() && window->Container().ResumeWalk())
            return true;
        window->OpenImmediate();
        if (window->IsFullscreen())
            return true;
    }
    return false;
}

void WindowContainer::ResumeStack() {
    // A fullscreen window in the stack covers the owner too, so the owner resumes only when the
    // walk found none.
    if (ResumeWalk())
        return;
    if (BaseWindow* owner = mainWindow.Get())
        owner->Resume();
}

void WindowContainer::OnBeforeSubwindowOpened(BaseWindow& window) {
    if (eventBus)
        eventBus->OnBeforeSubwindowOpened(window);
}

void WindowContainer::OnAfterSubwindowOpened(BaseWindow& window) {
    if (eventBus)
        eventBus->OnAfterSubwindowOpened(window);
}

void WindowContainer::OnBeforeSubwindowClosed(BaseWindow& window) {
    if (eventBus)
        eventBus->OnBeforeSubwindowClosed(window);
}

void WindowContainer::OnAfterSubwindowClosed(BaseWindow& window) {
    if (eventBus)
        eventBus->OnAfterSubwindowClosed(window);
}

} // namespace Kelmora::UI::WindowsSystem
