/*
 * Registers with the scene's container the objects and factories a round needs. Nothing is bound
 * until the root canvas has been checked, so a missing canvas throws before the container holds a
 * partial set of bindings. Some objects are looked up in the scene's hierarchy, others are made on
 * demand by factories, and the canvas and the stage token go in as ready instances.
 */
#include "Scripts/Gameplay/GameplayInstaller.h"

#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/Gameplay/Boosters/Booster.h"
#include "Scripts/Gameplay/ComponentPrefabFactory.h"
#include "Scripts/Gameplay/CrowdLeaderBot.h"
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/State/GameStateController.h"
#include "Scripts/Gameplay/UI/LeaderUI.h"

#include "packages/common/Runtime/CancellationTokenIds.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Joystick.h"

namespace Game::Gameplay {

void GameplayInstaller::Describe(Engine::TypeDescription<GameplayInstaller>& type) {
    type.Base<Engine::DI::MonoInstaller>().Field("rootCanvas", &GameplayInstaller::rootCanvas);
}

void GameplayInstaller::InstallBindings() {
    Engine::UI::Canvas* canvas = rootCanvas.Get();
    if (canvas == nullptr)
        throw Engine::InvalidOperationException("The gameplay installer on '" + gameObject().name() +
                                                "' has no root canvas.");

    // NonLazy creates the controller even when nothing asks for it; without it the single instance
    // would wait for its first request.
    Container().BindInterfacesAndSelfTo<GameStateController>().AsSingle().NonLazy();
    Container().Bind<DangerZone::DangerZoneController>().FromComponentInHierarchy().AsSingle();
    Container().Bind<CrowdLeaderPlayer>().FromComponentInHierarchy().AsSingle();

    // Each of the four factory bindings pairs a type's own Factory with its
    // PrefabFactory::Method(), so another kind of run-time object needs both names.
    Container().BindFactory<Boosters::Booster, Boosters::Booster::Factory>().FromMethod(
        Boosters::Booster::PrefabFactory::Method());
    Container().BindFactory<CrowdUnit, CrowdUnit::Factory>().FromMethod(CrowdUnit::PrefabFactory::Method());
    Container().BindFactory<CrowdLeaderBot, CrowdLeaderBot::Factory>().FromMethod(
        CrowdLeaderBot::PrefabFactory::Method());
    Container().BindFactory<UI::LeaderUI, UI::LeaderUI::Factory>().FromMethod(
        UI::LeaderUI::PrefabFactory::Method());
    // Bound as the very instance checked above, so no search can pick a different canvas of the
    // scene.
    Container().Bind<Engine::UI::Canvas>().FromInstance(canvas).AsSingle();
    Container().Bind<Engine::Joystick>().FromComponentInHierarchy().AsSingle();
    // The scene's music zones pop their themes with a token that ends with this scene's context.
    Container()
        .Bind<Engine::CancellationToken>()
        .WithId(Kelmora::Common::CancellationTokenIds::Stage)
        .FromInstance(GetCancellationTokenOnDestroy())
        .AsSingle();
}

} // namespace Game::Gameplay
