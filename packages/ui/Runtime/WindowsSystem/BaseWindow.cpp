/*
 * Runs the life of one window. Awake() caches the components and hides the window; opening enables
 * the canvas, raises onOpen and plays the show animation. OnClose() only plays the hide animation,
 * and CloseStackImmediate() then does the actual reset and hiding. The canvas's enabled flag is
 * the record of whether the window is open. Close, suspend and resume requests go to the parent
 * container, whereas the container on the window's own object handles the stack nested in it.
 */
#include "packages/ui/Runtime/WindowsSystem/BaseWindow.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PersistentMethods.h"
#include "packages/ui/Runtime/WindowsSystem/WindowContainer.h"

#include <exception>

namespace Kelmora::UI::WindowsSystem {

int BaseWindow::ShowTrigger() {
    // The local static computes the hash once, at the first call and not during static
    // initialization.
    static const int hash = Engine::Animator::StringToHash("OpenWindow");
    return hash;
}

int BaseWindow::HideTrigger() {
    static const int hash = Engine::Animator::StringToHash("CloseWindow");
    return hash;
}

void BaseWindow::Describe(Engine::TypeDescription<BaseWindow>& type) {
    type.Field("onOpen", &BaseWindow::onOpen)
        .Field("onReset", &BaseWindow::onReset)
        .Field("isFullscreen", &BaseWindow::isFullscreen)
        .Field("shouldShowHud", &BaseWindow::shouldShowHud);
}

void BaseWindow::RegisterPersistentMethods() {
    using Engine::UI::PersistentMethods;
    // Persistent calls in asset files name their method by these strings, so renaming one breaks
    // the saved calls.
    PersistentMethods::Register<BaseWindow>("Close", &BaseWindow::Close);
    PersistentMethods::Register<BaseWindow>("CloseImmediate", &BaseWindow::CloseImmediate);
    PersistentMethods::Register<BaseWindow>("Suspend", &BaseWindow::Suspend);
    PersistentMethods::Register<BaseWindow>("Resume", &BaseWindow::Resume);
    PersistentMethods::Register<BaseWindow>("ResetAnimationTriggers", &BaseWindow::ResetAnimationTriggers);
}

void BaseWindow::Awake() {
    // The animator is optional: without it the awaiter stays empty and Animate() finishes without
    // waiting.
    if (auto* found = GetComponent<Engine::Animator>()) {
        animator = found;
        animatorAwaiter.emplace(animator, GetCancellationTokenOnDestroy());
    }
    canvas = GetComponent<Engine::UI::Canvas>();
    windowContainer = GetComponent<WindowContainer>();
    if (!canvas || !windowContainer)
        throw Engine::InvalidOperationException("The window '" + gameObject().name() +
                                                "' needs a Canvas and a WindowContainer on its object.");
    // The authored order becomes an offset. With 5 authored, BringToFront(20) sets the canvas to
    // 25 and SortingOrder() reports 20 again.
    originalSortingOrder = canvas->sortingOrder();
    canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    onDestroyToken = GetCancellationTokenOnDestroy();
    // Comes last because it works on the references cached above.
    SetWindowState(false);
}

void BaseWindow::SetWindowState(bool shouldActivate) {
    Engine::UI::Canvas* own = canvas.Get();
    // A call that changes nothing ends here, so the supplements are switched only on a real change
    // of state.
    if (own == nullptr || own->enabled() == shouldActivate)
        return;
    own->SetEnabled(shouldActivate);
    if (Engine::Animator* playing = animator.Get())
        playing->SetEnabled(shouldActivate);
    SetSupplementsActive(shouldActivate);
    if (Engine::UI::CanvasGroup* group = canvasGroup.Get())
        group->SetBlocksRaycasts(shouldActivate);
}

void BaseWindow::SetSupplementsActive(bool isActive) {
    if (!isActive) {
        // Collected anew at each hide, so additions created while the window was open are
        // included. The component reference is kept beside the interface pointer because the raw
        // pointer cannot tell whether its object still exists.
        additions.clear();
        for (IWindowAddition* addition : GetComponentsInChildren<IWindowAddition>())
            additions.emplace_back(dynamic_cast<Engine::Component*>(addition), addition);
        for (const auto& [component, addition] : additions)
            if (component)
                addition->SetActive(false);
        return;
    }
    for (const auto& [component, addition] : additions) {
        if (!component) {
            Engine::Debug::LogWarning("Пропускаем задестроенный addition объект");
            continue;
        }
        addition->SetActive(true);
    }
    additions.clear();
}

void BaseWindow::Initialize(WindowContainer& container) {
    // Until this is set, Close(), CloseImmediate(), Suspend() and Resume() do nothing.
    parent = &container;
}

void BaseWindow::HandleData(std::shared_ptr<const WindowData> data) {
    (void)data;
}

void BaseWindow::Dispose() {
    onReset.Invoke();
}

Engine::Task<void> BaseWindow::OnOpen(Engine::CancellationToken cancellationToken) {
    // A window that is already open neither raises onOpen again nor replays its animation.
    if (IsWindowActive())
        co_return;
    // Must precede Animate(), since this is what enables the animator.
    SetWindowState(true);
    onOpen.Invoke();
    co_await Animate(ShowTrigger(), cancellationToken);
}

void BaseWindow::OpenImmediate() {
    if (IsWindowActive())
        return;
    SetWindowState(true);
    onOpen.Invoke();
}

Engine::Task<void> BaseWindow::OnClose(Engine::CancellationToken cancellationToken) {
    // A second close during the animation returns at once and does not wait for the first to
    // finish.
    if (isBeingClosed || !IsWindowActive())
        co_return;
    isBeingClosed = true;
    // The exception is held back so that the flag and triggers are reset after a failed or
    // cancelled animation too, and is then rethrown. The canvas is still enabled on return.
    std::exception_ptr failure;
    try {
        co_await Animate(HideTrigger(), cancellationToken);
    } catch (...) {
        failure = std::current_exception();
    }
    isBeingClosed = false;
    ResetAnimationTriggers();
    if (failure)
        std::rethrow_exception(failure);
}

Engine::Task<void> BaseWindow::Animate(int trigger, Engine::CancellationToken token) {
    if (!animatorAwaiter) {
        // With nothing to wait for, a cancelled token must still surface as an exception and not
        // pass for a finished animation.
        if (token.IsCancellationRequested())
            throw Engine::OperationCanceledException();
        co_return;
    }
    bool played = co_await animatorAwaiter->WaitForComplete(trigger, token);
    (void)played;
}

void BaseWindow::CloseStackImmediate() {
    // Stops before any component is touched when the window is already being torn down.
    if (onDestroyToken.IsCancellationRequested() || !IsAlive() || !gameObject().IsAlive())
        return;
    ResetAnimationTriggers();
    // The nested stack closes first, then onReset is raised while this window still counts as
    // active, and only then is the canvas disabled.
    if (WindowContainer* own = windowContainer.Get())
        own->CloseStackImmediate();
    Dispose();
    SetWindowState(false);
    // Clears the mark of an animated close that may still be waiting; left set, it would make
    // later OnClose() calls return early.
    isBeingClosed = false;
}

void BaseWindow::OnDestroy() {
    // A window destroyed while open still gets its reset. After CloseStackImmediate() the canvas
    // is off, so onReset is not raised twice.
    if (IsWindowActive())
        Dispose();
    if (animatorAwaiter)
        animatorAwaiter->Dispose();
}

bool BaseWindow::IsWindowActive() const {
    const Engine::UI::Canvas* own = canvas.Get();
    return own != nullptr && own->enabled();
}

bool BaseWindow::IsContainerEmpty() const {
    return Container().IsEmpty();
}

int BaseWindow::SortingOrder() const {
    const Engine::UI::Canvas* own = canvas.Get();
    return own != nullptr ? own->sortingOrder() - originalSortingOrder : 0;
}

WindowContainer& BaseWindow::Container() const {
    WindowContainer* own = windowContainer.Get();
    if (own == nullptr)
        throw Engine::InvalidOperationException("The window '" + gameObject().name() + "' has no WindowContainer.");
    return *own;
}

Engine::EventSubscription BaseWindow::SubscribeOnOpen(std::function<void()> action) {
    return onOpen.Subscribe(std::move(action));
}

Engine::EventSubscription BaseWindow::SubscribeOnReset(std::function<void()> action) {
    return onReset.Subscribe(std::move(action));
}

// Adapts an open task to one without a result; awaiting it here still passes on a failure of the
// open.
Engine::Task<void> BaseWindow::Discard(Engine::Task<BaseWindow*> open) {
    BaseWindow* window = co_await std::move(open);
    (void)window;
}

void BaseWindow::CloseSelf(bool animated) {
    WindowContainer* container = parent.Get();
    if (container == nullptr)
        return;
    // The container is asked by the window's runtime type, not by instance.
    container->CloseSubwindow(WindowType::Of(*this, WindowType{}), animated).Forget();
}

void BaseWindow::Close() {
    CloseSelf(true);
}

void BaseWindow::CloseImmediate() {
    CloseSelf(false);
}

void BaseWindow::Suspend() {
    // Only a visible window is suspended, and Resume() acts only on a hidden one, so a request
    // that does not fit the state is ignored.
    if (WindowContainer* container = parent.Get(); container != nullptr && IsWindowActive())
        container->SuspendStack(true);
}

void BaseWindow::Resume() {
    if (WindowContainer* container = parent.Get(); container != nullptr && !IsWindowActive())
        container->ResumeStack();
}

void BaseWindow::BringToFront(int sortingOrder) {
    transform().SetAsLastSibling();
    if (Engine::UI::Canvas* own = canvas.Get())
        own->SetSortingOrder(sortingOrder + originalSortingOrder);
    // The nested container gets the order without the authored offset, which belongs to this
    // canvas alone.
    Container().SetOrder(sortingOrder);
}

void BaseWindow::ResetAnimationTriggers() {
    Engine::Animator* playing = animator.Get();
    if (playing == nullptr || !playing->runtimeAnimatorController())
        return;
    // A trigger stays set until a transition consumes it, so one left over could start an
    // animation at the next opening.
    for (const Engine::AnimatorControllerParameter& parameter : playing->runtimeAnimatorController()->parameters)
        if (parameter.type == Engine::AnimatorControllerParameterType::Trigger)
            playing->ResetTrigger(parameter.name);
}

WindowType WindowType::Of(const BaseWindow& window, const WindowType& fallback) {
    WindowType type = fallback;
    // typeid on the reference yields the most derived type. The names are replaced only for a
    // registered type; otherwise the fallback's names remain.
    type.id = typeid(window);
    if (const Engine::TypeInfo* info = Engine::TypeRegistry::FindFor(window)) {
        type.fullName = info->FullName();
        type.shortName = std::string(Engine::ShortTypeName(type.fullName));
    }
    return type;
}

} // namespace Kelmora::UI::WindowsSystem
