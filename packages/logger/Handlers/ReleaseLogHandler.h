#pragma once

#include "engine/core/ILogHandler.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"

#include <memory>

namespace Kelmora::Logger::Handlers {

// Drops every formatted line, whatever its level, and lets exceptions through to the next handler.
class ReleaseLogHandler : public Engine::ILogHandler {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Engine::ILogHandler>>;

    // Throws ArgumentNullException for a null handler.
    explicit ReleaseLogHandler(std::shared_ptr<Engine::ILogHandler> wrapped);

    void LogFormat(Engine::LogType logType, const Engine::Object* context, std::string_view format,
                   const std::vector<Engine::FormatArg>& args) override;
    void LogException(std::exception_ptr exception, const Engine::Object* context) override;

private:
    std::shared_ptr<Engine::ILogHandler> wrapped;
};

} // namespace Kelmora::Logger::Handlers

ENGINE_TYPE_NAME(Kelmora::Logger::Handlers::ReleaseLogHandler, "Kelmora.Logger.Handlers.ReleaseLogHandler")
