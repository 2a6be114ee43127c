#pragma once

#include "packages/analytics/IAnalyticsService.h"

#include "engine/core/EventSubscription.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"

#include <memory>

namespace Game::Gameplay::State {

// Has analytics commit its state (profile and event queue on disk) whenever the application loses
// focus. Bound by the first scene's installer; listens from Initialize until Dispose.
class SaveSystem : public Engine::DI::IInitializable, public Engine::IDisposable {
public:
    using Interfaces = Engine::DI::Interfaces<Engine::DI::IInitializable, Engine::IDisposable>;
    using Inject = Engine::DI::Inject<std::shared_ptr<Kelmora::Analytics::IAnalyticsService>>;

    // Throws ArgumentNullException for a null service.
    explicit SaveSystem(std::shared_ptr<Kelmora::Analytics::IAnalyticsService> analyticsService);

    void Initialize() override;
    void Dispose() override;

    // Focus lost: SaveAll. Focus regained: nothing.
    void HandleFocusChange(bool hasFocus);
    void SaveAll();

private:
    std::shared_ptr<Kelmora::Analytics::IAnalyticsService> analyticsService;
    Engine::EventSubscription focusChanged;
};

} // namespace Game::Gameplay::State

ENGINE_TYPE_NAME(Game::Gameplay::State::SaveSystem, "Game.Gameplay.State.SaveSystem")
