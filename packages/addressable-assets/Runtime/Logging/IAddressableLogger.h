#pragma once

#include "engine/core/TypeName.h"

#include <string>

namespace Kelmora::AddressableAssets::Logging {

class AddressableDownloadStatistic;

// The content package's log lines; the shell implements it over the client logger.
class IAddressableLogger {
public:
    virtual ~IAddressableLogger() = default;
    virtual void LogDownloadStatistic(const std::string& message, const AddressableDownloadStatistic& statistic) = 0;
    // Information line.
    virtual void Log(const std::string& message) { (void)message; }
    // Error line.
    virtual void LogError(const std::string& message) { (void)message; }
};

} // namespace Kelmora::AddressableAssets::Logging

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Logging::IAddressableLogger,
                 "Kelmora.AddressableAssets.Logging.IAddressableLogger")
