/*
 * Freezes game time while the player's place is shown and lets it run again when the window
 * closes. Initialize takes the placement from the window's data; OnClose waits for the base close
 * before it starts the menu load. The label, loader and analytics sender are each checked for
 * null, so a missing one skips only its own step.
 */
#include "Scripts/UI/EndRoundWindow.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Time.h"

namespace Game::UI {

void EndRoundWindow::Describe(Engine::TypeDescription<EndRoundWindow>& type) {
    type.Base<Kelmora::UI::WindowsSystem::BaseWindow>()
        .Field("text", &EndRoundWindow::text)
        .Field("format", &EndRoundWindow::format);
}

void EndRoundWindow::Construct(std::shared_ptr<Loading::SceneLoader> loader,
                               std::shared_ptr<Analytics::IMainAnalyticEventsSender> sender) {
    sceneLoader = std::move(loader);
    mainAnalyticEventsSender = std::move(sender);
}

void EndRoundWindow::Initialize(const Data& data) {
    Engine::Time::SetTimeScale(0.0f);
    placement = data.Placement;
    // With the default format "{0}" and placement 3 the label reads "3".
    if (Engine::UI::TextLabel* label = text.Get())
        label->SetText(Engine::Format(format, placement));
    if (mainAnalyticEventsSender)
        mainAnalyticEventsSender->SendWindowOpen(WindowId, Analytics::WindowTrigger::Auto);
}

Engine::Task<void> EndRoundWindow::OnClose(Engine::CancellationToken cancellationToken) {
    co_await BaseDataWindow::OnClose(cancellationToken);
    // Forget detaches the load, so the lines below run without waiting for the menu.
    if (sceneLoader)
        sceneLoader->LoadMainMenu().Forget();
    Engine::Time::SetTimeScale(1.0f);
    if (mainAnalyticEventsSender)
        mainAnalyticEventsSender->SendWindowClose(WindowId, Analytics::WindowTrigger::CloseButton);
}

} // namespace Game::UI
