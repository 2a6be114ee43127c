/*
 * Forwards the content system's log lines to the client logger, keeping errors on the error
 * channel and flattening download statistics into ordinary log lines.
 */
#include "Scripts/Content/AddressableLogger.h"

#include "engine/core/Exceptions.h"
#include "packages/addressable-assets/Runtime/Logging/AddressableDownloadStatistic.h"
#include "packages/logger/IClientLogger.h"

#include <utility>

namespace Game::Content {

AddressableLogger::AddressableLogger(std::shared_ptr<Kelmora::Logger::IClientLogger> clientLogger)
    : clientLogger(std::move(clientLogger)) {
    // Checked once here, on the member because the parameter was moved from, so the logging
    // methods can use the pointer without testing it.
    if (!this->clientLogger)
        throw Engine::ArgumentNullException("clientLogger");
}

void AddressableLogger::LogDownloadStatistic(
    const std::string& message, const Kelmora::AddressableAssets::Logging::AddressableDownloadStatistic& statistic) {
    clientLogger->Log(message + " " + statistic.ToJson());
}

void AddressableLogger::Log(const std::string& message) {
    clientLogger->Log(message);
}

void AddressableLogger::LogError(const std::string& message) {
    clientLogger->LogError(message);
}

} // namespace Game::Content
