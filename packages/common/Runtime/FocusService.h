#pragma once

#include "engine/core/Event.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/IDisposable.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "engine/di/Optional.h"
#include "packages/common/Runtime/AppLifecycleDispatcher.h"
#include "packages/common/Runtime/AppReloading/IAppReloader.h"
#include "packages/common/Runtime/IFocusService.h"
#include "packages/logger/IClientLogger.h"

#include <cstdint>
#include <memory>

namespace Kelmora::Common {

// Turns the dispatcher's paused state into focus lost and focus regained (with the seconds of real time
// spent away). Once AllowApplicationReload() has been called, a return after MaxOutOfFocusTimeInSeconds
// or more reloads the application and reports nothing. Subscribes in Initialize(), unsubscribes in
// Dispose(); the logger is optional.
class FocusService : public IFocusService, public Engine::DI::IInitializable, public Engine::IDisposable {
public:
    static constexpr std::int64_t MaxOutOfFocusTimeInSeconds = 900;

    using Interfaces = Engine::DI::Interfaces<IFocusService>;
    using Inject =
        Engine::DI::Inject<Engine::Ref<AppLifecycleDispatcher>, std::shared_ptr<AppReloading::IAppReloader>,
                           Engine::DI::Optional<std::shared_ptr<Logger::IClientLogger>>>;

    FocusService(Engine::Ref<AppLifecycleDispatcher> lifecycleDispatcher,
                 std::shared_ptr<AppReloading::IAppReloader> appReloader,
                 std::shared_ptr<Logger::IClientLogger> clientLogger);

    Engine::Event<float>& OnFocusRegained() override { return onFocusRegained; }
    Engine::Event<>& OnFocusLost() override { return onFocusLost; }
    void AllowApplicationReload() override;

    void Initialize() override;
    void Dispose() override;

private:
    void HandlePause(bool isPaused);

    Engine::Event<float> onFocusRegained;
    Engine::Event<> onFocusLost;
    Engine::Ref<AppLifecycleDispatcher> lifecycleDispatcher;
    std::shared_ptr<AppReloading::IAppReloader> appReloader;
    std::shared_ptr<Logger::IClientLogger> clientLogger;
    Engine::EventSubscription pauseSubscription;
    float timeSincePaused = 0.0f;
    bool reloadAllowed = false;
};

} // namespace Kelmora::Common

ENGINE_TYPE_NAME(Kelmora::Common::FocusService, "Kelmora.Common.FocusService")
