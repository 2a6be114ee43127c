/*
 * Declares a link of the log-handler chain that sits between an outer caller and the handler it
 * wraps. Formatted lines only pass through, while exceptions also reach the shared notifier.
 */
#pragma once

#include "engine/core/ILogHandler.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"

#include <memory>

namespace Kelmora::Logger {
// A forward declaration is enough here, as the class is used only through shared_ptr; the source
// file includes the full type to call it.
class ExceptionNotifier;
}

namespace Kelmora::Logger::Handlers {

// Passes everything on unchanged; after passing an exception on, raises the notifier's ExceptionLogged.
class ExceptionNotifiableHandler : public Engine::ILogHandler {
public:
    using Inject =
        Engine::DI::Inject<std::shared_ptr<Engine::ILogHandler>, std::shared_ptr<ExceptionNotifier>>;

    // Throws ArgumentNullException for a null handler or notifier.
    ExceptionNotifiableHandler(std::shared_ptr<Engine::ILogHandler> wrapped,
                               std::shared_ptr<ExceptionNotifier> notifier);

    void LogFormat(Engine::LogType logType, const Engine::Object* context, std::string_view format,
                   const std::vector<Engine::FormatArg>& args) override;
    void LogException(std::exception_ptr exception, const Engine::Object* context) override;

private:
    // Neither pointer is null once the constructor has finished, so the log calls use both
    // unchecked.
    std::shared_ptr<Engine::ILogHandler> wrapped;
    std::shared_ptr<ExceptionNotifier> notifier;
};

} // namespace Kelmora::Logger::Handlers

ENGINE_TYPE_NAME(Kelmora::Logger::Handlers::ExceptionNotifiableHandler,
                 "Kelmora.Logger.Handlers.ExceptionNotifiableHandler")
