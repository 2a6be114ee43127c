/*
 * Turns a hold request into a door keeper lock on the error handler; the constructor rejects null
 * dependencies, so Lock() dereferences both without a test.
 */
#include "packages/ping-service/ReloadingLocker.h"

#include "engine/core/Exceptions.h"

namespace Kelmora::PingService {

ReloadingLocker::ReloadingLocker(std::shared_ptr<Common::Lockable::DoorKeeper> doorKeeper,
                                 std::shared_ptr<IErrorHandler> errorHandler)
    : doorKeeper(std::move(doorKeeper)), errorHandler(std::move(errorHandler)) {
    if (!this->doorKeeper)
        throw Engine::ArgumentNullException("doorKeeper");
    if (!this->errorHandler)
        throw Engine::ArgumentNullException("errorHandler");
}

std::unique_ptr<Engine::IDisposable> ReloadingLocker::Lock() {
    // The door keeper gets a plain reference here, while the errorHandler member shares ownership.
    return doorKeeper->Lock(*errorHandler);
}

} // namespace Kelmora::PingService
