/*
 * Forwards log calls to the wrapped handler and reports exceptions to the notifier as well.
 */
#include "packages/logger/Handlers/ExceptionNotifiableHandler.h"

#include "engine/core/Exceptions.h"
#include "packages/logger/ExceptionNotifier.h"

#include <utility>

namespace Kelmora::Logger::Handlers {

ExceptionNotifiableHandler::ExceptionNotifiableHandler(std::shared_ptr<Engine::ILogHandler> wrapped,
                                                       std::shared_ptr<ExceptionNotifier> notifier)
    : wrapped(std::move(wrapped)), notifier(std::move(notifier)) {
    // The checks use this-> because the parameters of the same names have been moved from and
    // would be null.
    if (!this->wrapped)
        throw Engine::ArgumentNullException("wrapped");
    if (!this->notifier)
        throw Engine::ArgumentNullException("notifier");
}

void ExceptionNotifiableHandler::LogFormat(Engine::LogType logType, const Engine::Object* context,
                                           std::string_view format,
                                           const std::vector<Engine::FormatArg>& args) {
    wrapped->LogFormat(logType, context, format, args);
}

void ExceptionNotifiableHandler::LogException(std::exception_ptr exception, const Engine::Object* context) {
    // Logging comes first, so listeners run after the exception is written; if the wrapped handler
    // throws, no event is raised. The pointer is copied, not moved, because the next line still
    // needs it.
    wrapped->LogException(exception, context);
    notifier->NotifyExceptionLogged(exception);
}

} // namespace Kelmora::Logger::Handlers
