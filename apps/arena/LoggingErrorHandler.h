#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/di/Id.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/common/Runtime/CancellationTokenIds.h"
#include "packages/logger/IClientLogger.h"
#include "packages/ping-service/IErrorHandler.h"

#include <memory>

namespace Arena {

// The app's error handler until the game's connection error handling takes over: it waits, frame by
// frame, while it is locked (quietly ending if the Session token ends), then logs "Отключение геймплея
// по причине отсутствия интернета" and writes the unreachable-internet failure to the exception log.
class LoggingErrorHandler final : public Kelmora::PingService::IErrorHandler {
public:
    using Interfaces = Engine::DI::Interfaces<Kelmora::PingService::IErrorHandler>;
    using Inject = Engine::DI::Inject<std::shared_ptr<Kelmora::Logger::IClientLogger>,
                                      Engine::DI::Id<Engine::CancellationToken, Kelmora::Common::CancellationTokenIds::Session>>;

    LoggingErrorHandler(std::shared_ptr<Kelmora::Logger::IClientLogger> logger, Engine::CancellationToken sessionToken);

    void Lock() override { *isLocked = true; }
    void Unlock() override { *isLocked = false; }
    Engine::Task<void> HandleError() override;

private:
    static Engine::Task<void> Handle(std::shared_ptr<Kelmora::Logger::IClientLogger> logger,
                                     std::shared_ptr<bool> locked, Engine::CancellationToken token);

    std::shared_ptr<Kelmora::Logger::IClientLogger> logger;
    Engine::CancellationToken sessionToken;
    std::shared_ptr<bool> isLocked = std::make_shared<bool>(false);
};

} // namespace Arena

ENGINE_TYPE_NAME(Arena::LoggingErrorHandler, "Arena.LoggingErrorHandler")
