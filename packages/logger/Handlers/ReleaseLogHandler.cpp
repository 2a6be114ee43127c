/*
 * Ends formatted lines here and forwards exceptions to the wrapped handler.
 */
#include "packages/logger/Handlers/ReleaseLogHandler.h"

#include "engine/core/Exceptions.h"

#include <utility>

namespace Kelmora::Logger::Handlers {

ReleaseLogHandler::ReleaseLogHandler(std::shared_ptr<Engine::ILogHandler> wrapped)
    : wrapped(std::move(wrapped)) {
    if (!this->wrapped)
        throw Engine::ArgumentNullException("wrapped");
}

// The empty body applies to errors too: ClientLogger's "[ERROR]" lines stop here when this handler
// is in its chain.
void ReleaseLogHandler::LogFormat(Engine::LogType, const Engine::Object*, std::string_view,
                                  const std::vector<Engine::FormatArg>&) {}

void ReleaseLogHandler::LogException(std::exception_ptr exception, const Engine::Object* context) {
    wrapped->LogException(std::move(exception), context);
}

} // namespace Kelmora::Logger::Handlers
