/*
 * Links the loss of application focus to the analytics commit; the handler captures `this`, so its
 * subscription must not outlive the object.
 */
#include "Scripts/Gameplay/State/SaveSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"

namespace Game::Gameplay::State {

SaveSystem::SaveSystem(std::shared_ptr<Kelmora::Analytics::IAnalyticsService> service)
    : analyticsService(std::move(service)) {
    // Tests the member because `service` has been moved from and is null by now.
    if (!analyticsService)
        throw Engine::ArgumentNullException("analyticsService");
}

void SaveSystem::Initialize() {
    focusChanged =
        Engine::Application::focusChanged().Subscribe([this](bool hasFocus) { HandleFocusChange(hasFocus); });
}

void SaveSystem::Dispose() {
    focusChanged.Dispose();
}

void SaveSystem::HandleFocusChange(bool hasFocus) {
    if (!hasFocus)
        SaveAll();
}

void SaveSystem::SaveAll() {
    analyticsService->OnStateCommit();
}

} // namespace Game::Gameplay::State
