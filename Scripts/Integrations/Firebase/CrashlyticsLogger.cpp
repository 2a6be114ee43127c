/*
 * Sits in a chain of log handlers and copies log lines and exceptions to crash reporting before
 * passing them on. Forwarding starts off and is switched on by a coroutine that waits for the
 * initializer, sets the custom keys and then raises the flag. Both log methods share one gate,
 * which tests this flag and the service's own collection switch on each call.
 */
#include "Scripts/Integrations/Firebase/CrashlyticsLogger.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/sdk/AppServicesSdk.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionSettings.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/IFirebaseInitializer.h"

#include <utility>

namespace Game::Integrations::Firebase {

namespace {

Engine::Sdk::AppServicesCrashReporting& Crashlytics() {
    return Engine::Sdk::AppServicesSdk::Current().Crashlytics();
}

std::string FilledOrRaw(std::string_view format, const std::vector<Engine::FormatArg>& args) {
    try {
        return Engine::FormatArgs(format, args);
    } catch (const Engine::FormatException&) {
        return std::string(format);
    }
}

} // namespace

CrashlyticsLogger::CrashlyticsLogger(
    std::shared_ptr<Kelmora::Integrations::Adapters::Firebase::IFirebaseInitializer> initializer,
    std::shared_ptr<Kelmora::DataStorage::Versioning::DataVersionSettings> dataVersionSettings,
    std::shared_ptr<Engine::ILogHandler> wrapped)
    : initializer(std::move(initializer)), dataVersionSettings(std::move(dataVersionSettings)),
      wrapped(std::move(wrapped)) {
    // The checks read the members through this->, since the parameters of the same names have been
    // moved from and are empty by now.
    if (!this->initializer)
        throw Engine::ArgumentNullException("initializer");
    if (!this->dataVersionSettings)
        throw Engine::ArgumentNullException("dataVersionSettings");
    if (!this->wrapped)
        throw Engine::ArgumentNullException("wrapped");
}

void CrashlyticsLogger::LogFormat(Engine::LogType logType, const Engine::Object* context, std::string_view format,
                                  const std::vector<Engine::FormatArg>& args) {
    if (Forwarding())
        Crashlytics().Log(FilledOrRaw(format, args));
    wrapped->LogFormat(logType, context, format, args);
}

void CrashlyticsLogger::LogException(std::exception_ptr exception, const Engine::Object* context) {
    if (Forwarding())
        Crashlytics().LogException(exception);
    wrapped->LogException(exception, context);
}

Engine::Task<void> CrashlyticsLogger::EnableCrashlyticsLogging(Engine::CancellationToken token) {
    // The coroutine gets a weak pointer, so a pending check does not keep the logger alive; the
    // initializer is passed as a shared pointer since it must last through the wait.
    return Enable(weak_from_this(), initializer, std::move(token));
}

Engine::Task<void> CrashlyticsLogger::Enable(
    std::weak_ptr<CrashlyticsLogger> self,
    std::shared_ptr<Kelmora::Integrations::Adapters::Firebase::IFirebaseInitializer> initializer,
    Engine::CancellationToken token) {
    co_await initializer->InitializeAsync(token);
    // The chain may have been torn down while the check ran.
    if (std::shared_ptr<CrashlyticsLogger> logger = self.lock()) {
        // The keys go first, so they are set before this logger forwards its first line.
        logger->SetCustomKeys();
        logger->isEnabled = true;
    }
}

void CrashlyticsLogger::SetCustomKeys() {
    Crashlytics().SetCustomKey("build_type", "prod");
    Crashlytics().SetCustomKey("data_version", dataVersionSettings->DataVersion());
}

bool CrashlyticsLogger::Forwarding() const {
    // The flag is tested first, so this gate does not touch the crash service before enabling has
    // finished.
    return isEnabled && Crashlytics().IsCrashlyticsCollectionEnabled();
}

} // namespace Game::Integrations::Firebase
