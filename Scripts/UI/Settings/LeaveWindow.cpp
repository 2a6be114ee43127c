/*
 * Asks for confirmation before a round is left and carries out the answer. Initialize keeps the
 * round's controller from the window's data for LeaveMatch to use. LeaveMatch and Cancel both go
 * through Close and then report a different trigger, while the time scale is reset in OnClose and
 * so needs no handling in either.
 */
#include "Scripts/UI/Settings/LeaveWindow.h"

#include "Scripts/Gameplay/State/GameStateController.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Time.h"
#include "engine/ui/PersistentMethods.h"

namespace Game::UI::Settings {

// Prints a fixed type name for a set controller and nothing in its place for a null one.
std::string LeaveWindowData::ToString() const {
    return std::string("Data { GameStateController = ") +
           (GameStateController ? "Game.Gameplay.GameStateController" : "") + " }";
}

void LeaveWindow::Describe(Engine::TypeDescription<LeaveWindow>& type) {
    type.Base<Kelmora::UI::WindowsSystem::BaseWindow>();
}

void LeaveWindow::RegisterPersistentMethods() {
    using Engine::UI::PersistentMethods;
    PersistentMethods::Register<LeaveWindow>("LeaveMatch", &LeaveWindow::LeaveMatch);
    PersistentMethods::Register<LeaveWindow>("Cancel", &LeaveWindow::Cancel);
}

void LeaveWindow::Construct(std::shared_ptr<Analytics::IMainAnalyticEventsSender> sender,
                            std::shared_ptr<Loading::SceneLoader> loader) {
    analyticEventsSender = std::move(sender);
    sceneLoader = std::move(loader);
}

void LeaveWindow::Initialize(const Data& data) {
    // The shared pointer keeps the controller alive for as long as the window holds it.
    gameStateController = data.GameStateController;
    if (analyticEventsSender)
        analyticEventsSender->SendWindowOpen(WindowId, Analytics::WindowTrigger::OpenButton);
}

void LeaveWindow::LeaveMatch() {
    // The load is started but not awaited, so the window closes and the round is told to end
    // without waiting for the menu scene.
    if (sceneLoader)
        sceneLoader->LoadMainMenu().Forget();
    Close();
    if (analyticEventsSender)
        analyticEventsSender->SendWindowClose(WindowId, Analytics::WindowTrigger::Auto);
    // With a null controller the menu still loads and the window still closes; only this step is
    // skipped.
    if (gameStateController)
        gameStateController->LeaveMatch();
}

void LeaveWindow::Cancel() {
    Close();
    if (analyticEventsSender)
        analyticEventsSender->SendWindowClose(WindowId, Analytics::WindowTrigger::CloseButton);
}

Engine::Task<void> LeaveWindow::OnClose(Engine::CancellationToken cancellationToken) {
    Engine::Time::SetTimeScale(1.0f);
    co_await BaseDataWindow::OnClose(cancellationToken);
}

} // namespace Game::UI::Settings
