#pragma once

// Kelmora::UI::WindowsSystem::BaseWindow: the life cycle of one pop-up window. The window's object
// carries a Canvas (its enabled flag is the window's visibility), a WindowContainer (the windows opened
// from inside this one) and, optionally, an Animator playing "OpenWindow" and "CloseWindow" and a
// CanvasGroup. A window starts hidden; its parent container shows it with OnOpen, hides it after OnClose
// with CloseStackImmediate and re-shows it with OpenImmediate after a fullscreen window above it closed.
// Windows are never destroyed by the window system: a closed window stays hidden and is reused.
//
// In asset files: "onOpen", "onReset" (persistent events), "isFullscreen", "shouldShowHud". Files may
// call "Close", "CloseImmediate", "Suspend", "Resume" and "ResetAnimationTriggers" on a window.

#include "engine/animation/Animator.h"
#include "engine/assets/Fwd.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PersistentEvent.h"
#include "packages/common/Runtime/Animations/AnimatorStateAwaiter.h"
#include "packages/ui/Runtime/WindowsSystem/IWindowAddition.h"
#include "packages/ui/Runtime/WindowsSystem/WindowData.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Kelmora::UI::WindowsSystem {

class WindowContainer;

class BaseWindow : public Engine::MonoBehaviour {
public:
    static int ShowTrigger();
    static int HideTrigger();

    static void Describe(Engine::TypeDescription<BaseWindow>& type);
    // Registers the methods files may call on windows; RegisterUiTypes calls it.
    static void RegisterPersistentMethods();

    virtual void SetWindowState(bool shouldActivate);
    // The creation step. Throws InvalidOperationException without a Canvas or WindowContainer.
    void Awake() override;
    virtual void Initialize(WindowContainer& parent);
    virtual void HandleData(std::shared_ptr<const WindowData> data);
    virtual void Dispose();
    virtual Engine::Task<void> OnOpen(Engine::CancellationToken cancellationToken);
    virtual void OpenImmediate();
    virtual Engine::Task<void> OnClose(Engine::CancellationToken cancellationToken);
    virtual void CloseStackImmediate();
    void OnDestroy() override;

    bool IsWindowActive() const;
    bool IsFullscreen() const { return isFullscreen; }
    bool ShouldShowHud() const { return shouldShowHud; }
    bool IsContainerEmpty() const;
    // The order the stack gave the window: the canvas order minus the template's own.
    int SortingOrder() const;
    WindowContainer& Container() const;
    Engine::UI::Canvas* WindowCanvas() const { return canvas.Get(); }
    bool IsBeingClosed() const { return isBeingClosed; }

    [[nodiscard]] Engine::EventSubscription SubscribeOnOpen(std::function<void()> action);
    void UnsubscribeOnOpen(Engine::EventSubscription& subscription) { subscription.Dispose(); }
    [[nodiscard]] Engine::EventSubscription SubscribeOnReset(std::function<void()> action);
    void UnsubscribeOnReset(Engine::EventSubscription& subscription) { subscription.Dispose(); }

    // Opens window type T in this window's own container.
    template <class T, class D>
    Engine::Task<void> OpenSubwindow(D data);
    template <class T>
    Engine::Task<void> OpenSubwindow();

    void Close();
    void CloseImmediate();
    void Suspend();
    void Resume();
    void BringToFront(int sortingOrder);
    void ResetAnimationTriggers();

    void SetFullscreen(bool fullscreen) { isFullscreen = fullscreen; }
    void SetShouldShowHud(bool show) { shouldShowHud = show; }

protected:
    BaseWindow() = default;

    Engine::Task<void> Animate(int trigger, Engine::CancellationToken token);

private:
    void SetSupplementsActive(bool isActive);
    void CloseSelf(bool animated);
    static Engine::Task<void> Discard(Engine::Task<BaseWindow*> open);

    Engine::UI::PersistentEvent onOpen;
    Engine::UI::PersistentEvent onReset;
    bool isFullscreen = false;
    bool shouldShowHud = false;
    std::vector<std::pair<Engine::Ref<Engine::Component>, IWindowAddition*>> additions;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<WindowContainer> windowContainer;
    Engine::CancellationToken onDestroyToken;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    std::optional<Kelmora::Common::Animations::AnimatorStateAwaiter> animatorAwaiter;
    Engine::Ref<WindowContainer> parent;
    int originalSortingOrder = 0;
    bool isBeingClosed = false;
};

} // namespace Kelmora::UI::WindowsSystem

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::BaseWindow, "Kelmora.UI.WindowsSystem.BaseWindow")

#include "packages/ui/Runtime/WindowsSystem/WindowContainer.h"

namespace Kelmora::UI::WindowsSystem {

template <class T, class D>
Engine::Task<void> BaseWindow::OpenSubwindow(D data) {
    return Discard(Container().OpenSubwindow(WindowType::Of<T>(), std::make_shared<const D>(std::move(data))));
}

template <class T>
Engine::Task<void> BaseWindow::OpenSubwindow() {
    return Discard(Container().OpenSubwindow(WindowType::Of<T>(), nullptr));
}

} // namespace Kelmora::UI::WindowsSystem
