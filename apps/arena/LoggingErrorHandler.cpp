/*
 * Turns a connection error into a log line and a logged exception, after waiting out a lock shared
 * between the handler and its pending tasks.
 */
#include "apps/arena/LoggingErrorHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/tasks/Waits.h"
#include "packages/ping-service/InternetUnreachableException.h"

namespace Arena {

LoggingErrorHandler::LoggingErrorHandler(std::shared_ptr<Kelmora::Logger::IClientLogger> logger,
                                         Engine::CancellationToken sessionToken)
    : logger(std::move(logger)), sessionToken(std::move(sessionToken)) {
    // The parameter of the same name has been moved from, so the member is tested.
    if (!this->logger)
        throw Engine::ArgumentNullException("logger");
}

Engine::Task<void> LoggingErrorHandler::HandleError() {
    // The static coroutine receives copies, including the shared lock flag, so a pending wait
    // doesn't depend on this handler staying alive.
    return Handle(logger, isLocked, sessionToken);
}

Engine::Task<void> LoggingErrorHandler::Handle(std::shared_ptr<Kelmora::Logger::IClientLogger> logger,
                                               std::shared_ptr<bool> locked, Engine::CancellationToken token) {
    if (*locked) {
        Engine::FrameWait unlocked = Engine::WaitWhile([locked] { return *locked; }, token);
        co_await std::move(unlocked);
    }
    logger->Log("Отключение геймплея по причине отсутствия интернета");
    Engine::Debug::LogException(Kelmora::PingService::InternetUnreachableException());
}

} // namespace Arena
