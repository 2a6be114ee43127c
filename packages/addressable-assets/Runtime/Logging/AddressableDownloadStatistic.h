#pragma once

#include "engine/content/ResourceLocation.h"
#include "engine/core/Stopwatch.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kelmora::AddressableAssets::Logging {

// One download attempt's figures, written to the log as one compact JSON object:
//   {"keys":["MainMenu"],"downloaded_size":"1.0 MB","total_size":"5.0 MB","retry":1,
//    "operation_percent":20,"bundles_count":2,"speed":"512.0 KB/s","time":"00:00:02","progress":"20%"}
// "downloaded_size", "speed", "time" and "progress" are left out when they have no value.
class AddressableDownloadStatistic {
public:
    using Locations = std::vector<std::shared_ptr<const Engine::Content::ResourceLocation>>;

    AddressableDownloadStatistic(std::vector<std::string> keys, std::vector<std::string> bundles,
                                 std::int64_t totalBytes, int retry);

    // The statistic of a download of `resolved`: `flatLocations` is emptied and filled with what they
    // depend on (depth first, each location once, so a cycle ends); each of those with size data adds
    // its download size (0 when on the device), and those with more than 0 bytes are the bundles.
    static std::shared_ptr<AddressableDownloadStatistic> FromLocations(const std::vector<std::string>& keys,
                                                                       const Locations& resolved,
                                                                       Locations& flatLocations, int retry);

    void Start();
    void Stop();
    void SetDownloadedBytes(std::int64_t bytes) { downloadedBytes = bytes; }
    void SetOperationPercentComplete(float fraction);

    int BundlesCount() const { return static_cast<int>(bundles.size()); }
    std::optional<std::string> Speed() const;
    std::optional<std::string> Time() const;
    std::optional<std::string> Progress() const;

    std::string ToJson() const;

private:
    std::vector<std::string> keys;
    std::vector<std::string> bundles;
    std::int64_t downloadedBytes = 0;
    std::int64_t totalBytes = 0;
    int retry = 0;
    std::optional<Engine::Stopwatch> stopwatch;
    int operationPercent = 0;
};

} // namespace Kelmora::AddressableAssets::Logging

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Logging::AddressableDownloadStatistic,
                 "Kelmora.AddressableAssets.Logging.AddressableDownloadStatistic")
