#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/ILogHandler.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"

#include <memory>

namespace Kelmora::DataStorage::Versioning {
class DataVersionSettings;
}
namespace Kelmora::Integrations::Adapters::Firebase {
class IFirebaseInitializer;
}

namespace Game::Integrations::Firebase {

// The outermost log handler: once enabled, and while crash collection is on, sends each line (filled
// in) and each exception to crash reporting; every call then goes on, unchanged, to the next handler.
// Enabling waits for the app-services dependency check, so what is written before it completes reaches
// only the engine's console path. Must be owned by a std::shared_ptr.
class CrashlyticsLogger : public Engine::ILogHandler, public std::enable_shared_from_this<CrashlyticsLogger> {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Kelmora::Integrations::Adapters::Firebase::IFirebaseInitializer>,
                                      std::shared_ptr<Kelmora::DataStorage::Versioning::DataVersionSettings>,
                                      std::shared_ptr<Engine::ILogHandler>>;

    // Throws ArgumentNullException for a null argument.
    CrashlyticsLogger(std::shared_ptr<Kelmora::Integrations::Adapters::Firebase::IFirebaseInitializer> initializer,
                      std::shared_ptr<Kelmora::DataStorage::Versioning::DataVersionSettings> dataVersionSettings,
                      std::shared_ptr<Engine::ILogHandler> wrapped);

    // A format that cannot be filled is sent as its raw text: forwarding never throws into the caller.
    void LogFormat(Engine::LogType logType, const Engine::Object* context, std::string_view format,
                   const std::vector<Engine::FormatArg>& args) override;
    void LogException(std::exception_ptr exception, const Engine::Object* context) override;

    // Awaits the dependency check (its result is not examined), sets the custom keys and enables
    // forwarding. A cancelled or failed check leaves forwarding off.
    Engine::Task<void> EnableCrashlyticsLogging(Engine::CancellationToken token);
    void SetCustomKeys();

    bool IsEnabled() const { return isEnabled; }

private:
    static Engine::Task<void> Enable(std::weak_ptr<CrashlyticsLogger> self,
                                     std::shared_ptr<Kelmora::Integrations::Adapters::Firebase::IFirebaseInitializer> initializer,
                                     Engine::CancellationToken token);
    bool Forwarding() const;

    std::shared_ptr<Kelmora::Integrations::Adapters::Firebase::IFirebaseInitializer> initializer;
    std::shared_ptr<Kelmora::DataStorage::Versioning::DataVersionSettings> dataVersionSettings;
    std::shared_ptr<Engine::ILogHandler> wrapped;
    bool isEnabled = false;
};

} // namespace Game::Integrations::Firebase

ENGINE_TYPE_NAME(Game::Integrations::Firebase::CrashlyticsLogger, "Game.Integrations.Firebase.CrashlyticsLogger")
