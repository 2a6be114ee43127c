#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/MonoInstaller.h"
#include "engine/ui/Canvas.h"

namespace Game::Gameplay {

// The gameplay scene's installer: the round's state, the scene components others ask for, the factories
// of everything created during a round, and the scene's root canvas, under which the leader labels put
// themselves. Field "rootCanvas".
//
// Binds, in order: the round's GameStateController (to its hooks and itself, created when the container
// starts), the scene's DangerZoneController and CrowdLeaderPlayer (found in the scene, inactive objects
// included), Boosters::Booster::Factory, CrowdUnit::Factory, CrowdLeaderBot::Factory and
// UI::LeaderUI::Factory (each instantiates the template it is given through the container and returns
// the new object's component, injected), the canvas, and the on-screen joystick found in the scene
// (inactive objects included). The gameplay settings, the skin selection, the haptic controller, the
// window manager, the game's analytics sender, the session token and the other application-wide
// services come from the first scene's container.
class GameplayInstaller : public Engine::DI::MonoInstaller {
public:
    static void Describe(Engine::TypeDescription<GameplayInstaller>& type);

    // Throws InvalidOperationException when rootCanvas is not set.
    void InstallBindings() override;

    void SetRootCanvas(Engine::UI::Canvas* canvas) { rootCanvas = canvas; }

private:
    Engine::Ref<Engine::UI::Canvas> rootCanvas;
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::GameplayInstaller, "Game.Gameplay.GameplayInstaller")
