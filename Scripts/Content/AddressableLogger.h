#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "packages/addressable-assets/Runtime/Logging/IAddressableLogger.h"

#include <memory>

namespace Kelmora::Logger {
class IClientLogger;
}

namespace Game::Content {

// The content system's lines, written through the client logger. A download statistic is one line:
// the message, a blank, then the statistic as compact JSON.
class AddressableLogger : public Kelmora::AddressableAssets::Logging::IAddressableLogger {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Kelmora::Logger::IClientLogger>>;

    // Throws ArgumentNullException for a null logger.
    explicit AddressableLogger(std::shared_ptr<Kelmora::Logger::IClientLogger> clientLogger);

    void LogDownloadStatistic(const std::string& message,
                              const Kelmora::AddressableAssets::Logging::AddressableDownloadStatistic& statistic) override;
    void Log(const std::string& message) override;
    void LogError(const std::string& message) override;

private:
    std::shared_ptr<Kelmora::Logger::IClientLogger> clientLogger;
};

} // namespace Game::Content

ENGINE_TYPE_NAME(Game::Content::AddressableLogger, "Game.Content.AddressableLogger")
