#pragma once

#include "engine/core/FormatArg.h"
#include "engine/core/IDisposable.h"
#include "engine/core/ILogHandler.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/logger/IClientLogger.h"

#include <memory>
#include <string>
#include <vector>

namespace Kelmora::Logger {

class MessageSerializer;

// Installs the log-handler chain `wrapped` as the engine log's handler for as long as it lives, and
// writes its own lines straight into that chain (not through Engine::Debug) as
// LogFormat(level, null, "{0} {1}", {"[LOG]" or "[ERROR]", message}).
//
// Dispose (also run by the destructor) puts back the handler that was installed at construction, which
// need not be the engine's default one, then writes "[LOG] Default logger restored to <handler type>"
// through the engine log at information level, so the line reaches the restored handler unfiltered.
class ClientLogger : public IClientLogger, public Engine::IDisposable {
public:
    using Inject =
        Engine::DI::Inject<std::shared_ptr<MessageSerializer>, std::shared_ptr<Engine::ILogHandler>>;
    using Interfaces = Engine::DI::Interfaces<IClientLogger>;

    // Throws ArgumentNullException for a null chain.
    ClientLogger(std::shared_ptr<MessageSerializer> messageSerializer,
                 std::shared_ptr<Engine::ILogHandler> wrapped);
    ~ClientLogger() override;
    ClientLogger(const ClientLogger&) = delete;
    ClientLogger& operator=(const ClientLogger&) = delete;

    void Log(const std::string& message) override;
    void LogError(const std::string& message) override;
    void Dispose() override;

    // The short type name the restore line gives for `handler`.
    static std::string HandlerTypeName(const Engine::ILogHandler& handler);

private:
    void Write(Engine::LogType logType, const char* label, const std::string& message);

    std::shared_ptr<MessageSerializer> messageSerializer;
    std::shared_ptr<Engine::ILogHandler> wrapped;
    std::shared_ptr<Engine::ILogHandler> origin;
    // Reused by every line; main thread only.
    std::vector<Engine::FormatArg> buffer;
    bool disposed = false;
};

} // namespace Kelmora::Logger

ENGINE_TYPE_NAME(Kelmora::Logger::ClientLogger, "Kelmora.Logger.ClientLogger")
