/*
 * Declares the component that opens the in-round settings window from a button. It implements
 * IInjectable itself with its own injected flag, and holds the window manager and the round's
 * controller from injection until a press needs them.
 */
#pragma once

#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/IInjectable.h"

#include <memory>

namespace Game::Gameplay {
// A forward declaration is enough for the shared_ptr member and parameter here.
class GameStateController;
}

namespace Game::UI::Settings {

// The round's settings button: "OpenWindow" queues the in-round settings window (main, priority 0) for
// this round.
class SettingsPlayscreenButton : public Engine::MonoBehaviour, public Engine::DI::IInjectable {
public:
    static void Describe(Engine::TypeDescription<SettingsPlayscreenButton>& type);
    static void RegisterPersistentMethods();

    void Construct(Kelmora::UI::WindowsSystem::WindowManager* windowManager,
                   std::shared_ptr<Gameplay::GameStateController> gameStateController);

    void OpenWindow();

    // A call after the first returns without touching the members, so the first manager and
    // controller stay in place.
    void InjectDependencies(Engine::DI::DiContainer& container, Engine::DI::ExtraArguments* arguments) override;
    bool DependenciesInjected() const override { return injected; }

private:
    Engine::Ref<Kelmora::UI::WindowsSystem::WindowManager> windowManager;
    // Handed to the window's data as it is, even when null.
    std::shared_ptr<Gameplay::GameStateController> gameStateController;
    // Turns true when injection begins, before Construct has run.
    bool injected = false;
};

} // namespace Game::UI::Settings

ENGINE_TYPE_NAME(Game::UI::Settings::SettingsPlayscreenButton, "Game.UI.Settings.SettingsPlayscreenButton")
